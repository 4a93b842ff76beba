#include "framework/docview/command_line_info.h"

#include "core/app/command_line.h"

#include <strings.h>

void CCommandLineInfo::ParseParam(const char* param, bool flag, bool last) {
    if (flag) {
        if (strcasecmp(param, "dde") == 0)
            m_nShellCommand = FileDDE;
    } else if (m_strFileName.empty()) {
        m_strFileName = param;
    }
    if (last && m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseCommandLine(const char* commandLine) {
    auto arguments = curvio::SplitCommandLineArguments(commandLine ? commandLine : "");
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool flag = !argument.empty() && (argument[0] == '/' || argument[0] == '-');
        ParseParam(flag ? argument.c_str() + 1 : argument.c_str(), flag, i + 1 == arguments.size());
    }
}
