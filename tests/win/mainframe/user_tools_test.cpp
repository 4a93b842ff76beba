// The user tools in the main frame: read from the profile's user tools key at window creation,
// listed at the end of the Tools menu each time it opens, shown by their command line in the
// status bar, and started through the shell when chosen.
#include "main_frame_fixture.h"

#include "support/menu_reading.h"
#include "wait_until.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace curvio::test;

struct StoredTool {
    std::string name;
    std::string commandLine;
};

// Each item's id as the menu keeps it, separators included.
std::vector<UINT> ItemIds(HMENU menu) {
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        ids.push_back(info.hSubMenu ? 0 : info.wID);
    }
    return ids;
}

// `prefix` followed by `count` times `c`.
std::string Padded(const char* prefix, size_t count, char c) {
    std::string text(prefix);
    text.append(count, c);
    return text;
}

bool IsSeparator(HMENU menu, int position) {
    return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR) != 0;
}

class UserToolsTest : public MainFrameTest {
protected:
    void TearDown() override {
        if (!m_folder.empty()) {
            std::error_code ignored;
            fs::remove_all(m_folder, ignored);
        }
        MainFrameTest::TearDown();
    }

    // Writes the values in this order, as the options page writes them.
    void StoreTools(const std::vector<StoredTool>& tools) {
        CSettings settings(m_app.Profile());
        CRegKey key = settings.OpenUserToolsKey(true);
        ASSERT_TRUE(key);
        for (const StoredTool& tool : tools)
            ASSERT_EQ(RegSetValueExA(key.Get(), tool.name.c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(tool.commandLine.c_str()),
                                     static_cast<DWORD>(tool.commandLine.size() + 1)),
                      ERROR_SUCCESS);
    }

    HMENU OpenToolsMenu(CMainFrame* frame) {
        HMENU tools = PopupWith(GetMenu(frame->m_hWnd), ID_INSTRUMENT_SETUP);
        if (tools)
            frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(tools), 0);
        return tools;
    }

    std::string Highlight(CMainFrame* frame, UINT id, UINT flags, HMENU menu) {
        frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(menu));
        return frame->Bars().StatusBar().GetPaneText(0);
    }

    // A folder of the test's own whose name holds blanks, with the probe tool in it under a
    // name with a blank.
    fs::path CopyProbe() {
        m_folder = fs::temp_directory_path() / (m_company + " tools");
        fs::create_directories(m_folder);
        const fs::path probe = m_folder / "tool probe.exe";
        fs::copy_file(WindowsPath(TOOL_PROBE_EXE), probe);
        return probe;
    }

    // What the probe wrote when it ran, or nothing when it did not run within the time. The
    // probe renames its file into place once written, so the file is whole when it appears.
    std::optional<std::string> WaitForProbe() {
        const fs::path ran = m_folder / "ran.txt";
        if (!WaitUntil(15000, [&] { return fs::exists(ran); }))
            return std::nullopt;
        std::ifstream in(ran, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_folder;
};

TEST_F(UserToolsTest, TheToolsFollowTheToolsMenusOwnItemsInTheOrderOfTheirPositions) {
    StoreTools({{"10-&Ten", "ten.exe /x"},
                {"2-Two", "\"C:\\Program Files\\two.exe\" two"},
                {"3--", ""},
                {"7-", "without a title"},
                {"0-First", "first.exe"}});
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->UserTools().Tools().size(), 4u);
    HMENU tools = OpenToolsMenu(frame);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(ItemIds(tools),
              (std::vector<UINT>{ID_INSTRUMENT_SETUP, 0, 14000, 14001, 14002, 14003, 14004}));
    const std::vector<std::string> texts = MenuTexts(tools);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[3], "First");
    EXPECT_EQ(texts[4], "Two");
    EXPECT_EQ(texts[6], "&Ten");
    EXPECT_TRUE(IsSeparator(tools, 2));
    EXPECT_TRUE(IsSeparator(tools, 5));
    EXPECT_FALSE(IsSeparator(tools, 4));
    EXPECT_TRUE(Enabled(tools, 6));

    // Opening the menu again makes the same items, not a second set.
    OpenToolsMenu(frame);
    EXPECT_EQ(GetMenuItemCount(tools), 7);

    // A highlighted tool shows its command line; the separators and other items do not.
    EXPECT_EQ(Highlight(frame, 14002, MF_HILITE, tools), "\"C:\\Program Files\\two.exe\" two");
    EXPECT_EQ(Highlight(frame, 14004, MF_HILITE, tools), "ten.exe /x");
    EXPECT_EQ(Highlight(frame, 14000, MF_SEPARATOR | MF_HILITE, tools), "");
    EXPECT_EQ(frame->UserTools().ToolStatusText(14005), std::nullopt);
    EXPECT_EQ(frame->UserTools().ToolStatusText(14000), std::nullopt);
    CloseFrame(frame);
}

TEST_F(UserToolsTest, ValuesOfAnyLengthAreReadAndOnlyAnUnusableOneIsLeftOut) {
    struct Case {
        const char* what;
        StoredTool middle;
        bool usable;
    };
    const std::string longName = Padded("1-", 3000, 'n');
    const Case cases[] = {
        {"command line of 256 characters", {"1-Long", std::string(256, 'x')}, true},
        {"command line of 20000 characters", {"1-Long", std::string(20000, 'x')}, true},
        {"name of 3002 characters", {longName, "long.exe"}, true},
        {"name without a title", {"1-", "untitled.exe"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSettings settings(m_app.Profile());
        DelRegTree(HKEY_CURRENT_USER, settings.UserToolsKeyPath());
        StoreTools({{"0-Before", "before.exe"}, c.middle, {"2-After", "after.exe"}});
        {
            // A value that holds no text, between the others in registry order.
            CRegKey key = settings.OpenUserToolsKey(true);
            const DWORD number = 7;
            ASSERT_EQ(RegSetValueExA(key.Get(), "1-Number", 0, REG_DWORD,
                                     reinterpret_cast<const BYTE*>(&number), sizeof number),
                      ERROR_SUCCESS);
        }
        CTestMainFrame* frame = MakeFrame();
        ASSERT_NE(frame, nullptr);
        std::vector<curvio::UserTool> expected{{"Before", "before.exe"}};
        if (c.usable)
            expected.push_back({c.middle.name.substr(2), c.middle.commandLine});
        expected.push_back({"After", "after.exe"});
        EXPECT_EQ(frame->UserTools().Tools(), expected);
        // The status bar names what was left out, once.
        std::vector<std::string> leftOut{"1-Number"};
        if (!c.usable)
            leftOut.push_back(c.middle.name);
        EXPECT_EQ(frame->UserTools().LeftOut(), leftOut);
        const std::string status = frame->Bars().StatusBar().GetPaneText(0);
        for (const std::string& name : leftOut)
            EXPECT_NE(status.find("\"" + name + "\""), std::string::npos) << status;
        EXPECT_EQ(status.find("Before"), std::string::npos) << status;
        CloseFrame(frame);
    }
}

TEST_F(UserToolsTest, WithoutToolsTheMenuHasNoHeadingAndTheKeyIsCreated) {
    CSettings settings(m_app.Profile());
    EXPECT_FALSE(CRegKey::Open(HKEY_CURRENT_USER, settings.UserToolsKeyPath()));
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(CRegKey::Open(HKEY_CURRENT_USER, settings.UserToolsKeyPath()));
    HMENU tools = OpenToolsMenu(frame);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(ItemIds(tools), (std::vector<UINT>{ID_INSTRUMENT_SETUP, 0}));
    CloseFrame(frame);
}

TEST_F(UserToolsTest, ChoosingAToolStartsItsCommandLine) {
    struct Case {
        const char* what;
        std::string commandLine;
        std::string parameters;
    };
    const fs::path probe = CopyProbe();
    std::string quoted = "\"";
    quoted += probe.string();
    quoted += "\" one \"two three\"";
    const Case cases[] = {
        // The shell cannot open the whole line: the quoted program starts with the rest.
        {"quoted program with parameters", quoted, "one \"two three\""},
        // The whole line names the program, blanks and all.
        {"program path alone", probe.string(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        fs::remove(m_folder / "ran.txt", ignored);
        DelRegTree(HKEY_CURRENT_USER, CSettings(m_app.Profile()).UserToolsKeyPath());
        StoreTools({{"0--", ""}, {"1-Probe", c.commandLine}});
        CTestMainFrame* frame = MakeFrame();
        ASSERT_NE(frame, nullptr);
        frame->SendMessage(WM_COMMAND, ID_TOOL_FIRST + 1);
        EXPECT_EQ(WaitForProbe(), c.parameters);
        CloseFrame(frame);
    }
}

} // namespace
