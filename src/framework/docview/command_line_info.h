#pragma once
// The command line as shell commands: a file to open, the shell's DDE form, or nothing.
// Derived parsers extend ParseParam for their own switches.
#include <string>

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing, FileDDE };

    virtual ~CCommandLineInfo() = default;

    // One argument; `flag` when it was a switch (the leading slash or hyphen is removed),
    // `last` for the final argument.
    virtual void ParseParam(const char* param, bool flag, bool last);

    // Parses every argument of the command line after the program name.
    void ParseCommandLine(const char* commandLine);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
};
