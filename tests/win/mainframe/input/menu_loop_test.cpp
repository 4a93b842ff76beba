// A real menu of the program's main frame, opened as the editor view opens its context menu:
// while it is open its Points item is enabled for a curve with points and the document's panes
// are empty; when it closes they show the document's texts again.
#include "main_frame_fixture.h"

#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/view.h"
#include "mainframe/menus/edit_menu_layout.h"
#include "support/loop_step.h"

#include <string>
#include <vector>

namespace {

class MenuLoopTest : public MainFrameTest {};

std::vector<std::string> Panes(CStatusBarEx& bar) {
    return {bar.GetPaneText(1), bar.GetPaneText(2), bar.GetPaneText(3), bar.GetPaneText(4)};
}

TEST_F(MenuLoopTest, TheDocumentsPanesAreEmptyWhileTheEditMenuIsOpen) {
    CMainFrame* frame = MakeCurveFrame<CMDIChildWnd, CView>();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    auto* doc = dynamic_cast<CCurvioDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    SetWindowPos(frame->m_hWnd, HWND_TOPMOST, 20, 20, 900, 600, SWP_SHOWWINDOW);
    SetForegroundWindow(frame->m_hWnd);
    frame->SyncBarsToDocument(doc);
    Pump();
    CStatusBarEx& bar = frame->Bars().StatusBar();
    bar.SetPaneText(1, "1:01:000  0");
    const std::vector<std::string> before = Panes(bar);
    ASSERT_FALSE(before[1].empty());

    HMENU edit = GetSubMenu(m_app.GetFirstDocTemplate()->m_hMenuShared, kEditMenuIndex);
    std::vector<std::string> inside;
    bool pointsEnabled = false;
    test::RunFromNextLoop(
        [&] {
            inside = Panes(bar);
            pointsEnabled = (GetMenuState(edit, kEditPointsPosition, MF_BYPOSITION) &
                             (MF_GRAYED | MF_DISABLED)) == 0;
            EndMenu();
        },
        100);
    TrackPopupMenu(edit, TPM_RIGHTBUTTON, 100, 100, 0, frame->m_hWnd, nullptr);
    Pump();
    EXPECT_EQ(inside, (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(pointsEnabled, doc->Data().m_points.m_count > 0);
    const std::vector<std::string> after = Panes(bar);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[3], before[3]);
    m_app.GetFirstDocTemplate()->CloseAllDocuments();
    frame->SendMessage(WM_CLOSE);
    Pump();
}

} // namespace
