// The icons of the user tools for menus drawn with icons: each tool's program is found on the
// executable search path, by the whole command line or else by its program part, and named by
// its index in the system's small-icon list; a tool whose program is not found, and a
// separator, have none. The main frame looks the icons up at start when menus show icons.
#include "main_frame_fixture.h"

#include <string>
#include <vector>

namespace {

class ToolIconsTest : public MainFrameTest {};

TEST_F(ToolIconsTest, ToolsWhoseProgramIsFoundGetTheirSmallSystemIcon) {
    CSettings settings(m_app.Profile());
    CUserTools tools;
    const std::vector<curvio::UserTool> list{
        {"Probe", std::string("\"") + TOOL_PROBE_EXE + "\" -x \"a b\""},
        {"Notepad", "notepad.exe readme.txt"},
        {"Missing", "C:\\nowhere\\missing.exe -q"},
        {"-", ""},
    };
    ASSERT_EQ(tools.StoreUserTools(settings, list), ERROR_SUCCESS);
    EXPECT_EQ(tools.ToolIcon(0), -1); // not looked up yet
    tools.LookUpToolIcons();
    ASSERT_NE(tools.SystemIcons(), nullptr);
    EXPECT_GE(tools.ToolIcon(0), 0);
    EXPECT_LT(tools.ToolIcon(0), ImageList_GetImageCount(tools.SystemIcons()));
    EXPECT_GE(tools.ToolIcon(1), 0);
    EXPECT_EQ(tools.ToolIcon(2), -1);
    EXPECT_EQ(tools.ToolIcon(3), -1);
    EXPECT_EQ(tools.ToolIcon(4), -1); // beyond the list
    // Reading the tools again forgets the icons of the old list.
    tools.LoadUserTools(settings);
    EXPECT_EQ(tools.ToolIcon(0), -1);
}

TEST_F(ToolIconsTest, TheMainFrameLooksTheIconsUpAtStartOnlyWhenMenusShowIcons) {
    CSettings settings(m_app.Profile());
    CUserTools stored;
    ASSERT_EQ(stored.StoreUserTools(settings, {{"Notepad", "notepad.exe"}}), ERROR_SUCCESS);
    for (bool iconMenus : {false, true}) {
        // As start-up does: the general options are read before the window is made.
        auto* frame = new CTestMainFrame;
        frame->m_settings.m_general.m_bIconMenus = iconMenus;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
        m_app.m_pMainWnd = frame;
        EXPECT_EQ(frame->UserTools().ToolIcon(0) >= 0, iconMenus) << iconMenus;
        CloseFrame(frame);
    }
}

} // namespace
