// The program's command line: shell commands, the file to open and the start switch.
#include "app/curvio_command_line_info.h"
#include "framework/system/resource_module.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(CurvioCommandLineInfo, FindsTheFileTheShellCommandAndTheStartSwitch) {
    HMODULE resources =
        LoadLibraryExA(WinePath(CURVIO_RESOURCES).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(resources, nullptr);
    // Set before any parsing, and cleared at the end before the library is freed, so that the
    // handle is not left pointing at an unloaded module.
    SetResourceHandle(resources);
    struct Case {
        const char* line;
        CCommandLineInfo::ShellCommand command;
        const char* file;
        bool startSwitch;
    };
    // The switch counts with "/" or "-" and in any case, but only as a whole word: "/startups" is
    // ignored like other unknown switches, and a bare "startup" is a file name. Of two files the
    // first is kept, and a file and the switch can stand together.
    const Case cases[] = {
        {"curvio.exe", CCommandLineInfo::FileNew, "", false},
        {"curvio.exe /startup", CCommandLineInfo::FileNew, "", true},
        {"curvio.exe -StartUp", CCommandLineInfo::FileNew, "", true},
        {"curvio.exe /startups", CCommandLineInfo::FileNew, "", false},
        {"curvio.exe startup", CCommandLineInfo::FileOpen, "startup", false},
        {"\"C:\\Program Files\\curvio.exe\" \"C:\\My Songs\\a.cvd\"", CCommandLineInfo::FileOpen,
         "C:\\My Songs\\a.cvd", false},
        {"curvio.exe /startup C:\\a.cvd", CCommandLineInfo::FileOpen, "C:\\a.cvd", true},
        {"curvio.exe C:\\a.cvd C:\\b.cvd", CCommandLineInfo::FileOpen, "C:\\a.cvd", false},
        {"C:\\PROGRA~1\\curvio.exe /dde", CCommandLineInfo::FileDDE, "", false},
        {"curvio.exe /unknown", CCommandLineInfo::FileNew, "", false},
    };
    for (const Case& c : cases) {
        // A new object for each line, so no file or switch carries over from the case before.
        CCurvioCommandLineInfo info;
        // The line includes the program's own name, quoted or not, which must not be taken for the
        // file.
        info.ParseCommandLine(c.line);
        EXPECT_EQ(info.m_nShellCommand, c.command) << c.line;
        EXPECT_EQ(info.m_strFileName, c.file) << c.line;
        EXPECT_EQ(info.m_bStartSwitch, c.startSwitch) << c.line;
    }
    SetResourceHandle(nullptr);
    FreeLibrary(resources);
}

} // namespace
