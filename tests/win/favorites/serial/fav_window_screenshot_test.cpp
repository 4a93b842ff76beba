// The favorites window as a person sees it: the folder tree, the thumbnails of the selected
// folder's documents and the information bar of the selected one. The picture is taken from the
// screen and saved under the build tree, so this case runs alone.
#include "fav_window_fixture.h"

#include "win/support/dialog_driver.h"
#include "win_test_support.h"

#include "resources/resource_ids.h"

#include <gtest/gtest.h>

namespace curvio::test {
namespace {

TEST_F(FavWindowTest, ScreenshotOfTheWindowWithTreeThumbnailsAndInformationBar) {
    for (const char* folder : {"Bass", "Leads", "Pads", "Pads\\Warm", "Strings"})
        m_program.MakeFolder(std::string("favorite\\") + folder);
    const char* documents[] = {"Filter sweep", "Wobble", "Slow rise"};
    for (int i = 0; i < 3; ++i)
        WriteDocument(m_program, std::string("favorite\\Bass\\") + documents[i] + ".cvd",
                      SwingCurve(i + 2));
    m_host->layout.m_rcFavorites = {20, 20, 820, 620};
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Pads", "Warm"}));
    TreeView_Expand(TreeWnd(), FindTreeItem(TreeWnd(), {"Pads"}), TVE_EXPAND);
    ASSERT_TRUE(SelectFolder({"Bass"}));
    ASSERT_TRUE(WaitForList(3));
    SendMessageA(ListWnd(), LB_SETCURSEL, 1, 0);
    // Above every other window of the session, so that the screen shows the window's pixels.
    SetWindowPos(m_host->frame->m_hWnd, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(m_host->frame->m_hWnd);
    SetFocus(ListWnd());
    EXPECT_FALSE(::test::ItemText(m_host->frame->InfoBar().m_hWnd, IDC_FAV_INFO_TPQN).empty());
    EXPECT_TRUE(WaitUntil(5000, [&] {
        RedrawWindow(m_host->frame->m_hWnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME);
        return RootLabelShows(TreeWnd());
    }));
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    EXPECT_TRUE(SaveScreenshot(m_host->frame->m_hWnd,
                               std::string(CURVIO_TEST_OUTPUT) + "\\favorites_window.bmp"));
}

} // namespace
} // namespace curvio::test
