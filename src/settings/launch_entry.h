#pragma once
// The launch entry: a machine-wide registry key that records how to start the program with
// its start switch. It is kept while the general option asks for it and removed otherwise.
#include <windows.h>

#include <cstdint>
#include <string>

struct LaunchEntryTexts {
    std::string command;     // short path of the program file, " /", the start switch
    std::string displayText; // the program title and the resource module's version
    std::string category;    // the category text of the resource module
    std::string helpFile;
};

// The texts for the program file and help file given, from the current resource module;
// `resourceVersion` is the module's file version (major high word, minor low word).
LaunchEntryTexts BuildLaunchEntryTexts(const std::string& exePath, const std::string& helpFile,
                                       std::uint32_t resourceVersion);

enum class LaunchEntryResult { Written, Deleted, NoAccess };

// Writes the entry below `root` when `keep`, else deletes it with all its subkeys. When the key
// cannot be created (no write access to the machine-wide hive) nothing is written and the
// result says so; callers do not report it.
LaunchEntryResult UpdateLaunchEntry(bool keep, const LaunchEntryTexts& texts,
                                    HKEY root = HKEY_LOCAL_MACHINE);
