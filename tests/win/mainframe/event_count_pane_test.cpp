// The event count pane of the main frame's status bar: the count, form and tolerance for an
// opened document under each output setting, and a count that follows a point while it is being
// dragged (inside the view's own drag loop, before the button is released).
#include "core/document/curve_ops.h"
#include "core/midi/event_count.h"
#include "core/midi/template_format.h"
#include "docframe/child_frame.h"
#include "document/canvas.h"
#include "document/curvio_doc.h"
#include "editor/curvio_view.h"
#include "framework/docview/doc_template.h"
#include "framework/bars/status_bar.h"
#include "main_frame_fixture.h"
#include "mainframe/event_count_pane.h"
#include "host/curve_sender.h"
#include "resources/cal_template_ids.h"
#include "win/support/descendant_window.h"
#include "win_test_support.h"

#include <optional>

namespace {

class EventCountPaneTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_frame = MakeCurveFrame<CChildFrame, CCurvioView>();
        ASSERT_NE(m_frame, nullptr);
        MoveWindow(m_frame->m_hWnd, 0, 0, 900, 640, TRUE);
        ShowWindow(m_frame->m_hWnd, SW_SHOW);
        SetForegroundWindow(m_frame->m_hWnd);
        SetActiveWindow(m_frame->m_hWnd);
    }
    void TearDown() override {
        m_app.GetFirstDocTemplate()->CloseAllDocuments();
        DestroyWindow(m_frame->m_hWnd);
        Pump();
        MainFrameTest::TearDown();
    }

    // The pane after the idle update that follows every input message.
    std::string Pane() {
        Pump();
        m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return m_frame->Bars().StatusBar().GetPaneText(CEventCountPane::kPane);
    }

    static std::string Expected(std::int64_t events, UINT form, std::uint32_t tolerance) {
        const std::string formText = LoadResString(form);
        if (tolerance == 0)
            return curvio::FormatTemplate(LoadResString(IDS_PANE_EVENTS_TEXT),
                                          {std::int32_t(events), formText});
        return curvio::FormatTemplate(LoadResString(IDS_PANE_EVENTS_THINNED_TEXT),
                                      {std::int32_t(events), formText, std::int32_t(tolerance)});
    }

    CMainFrame* m_frame = nullptr;
};

// line.cvd emits 30 events, 19 with tolerance 10 and its two ends beyond the controller range
// (the curvio-cli goldens of the same document).
TEST_F(EventCountPaneTest, ShowsCountFormAndToleranceOfTheOpenedDocument) {
    EXPECT_EQ(Pane(), "") << "no document";
    const std::string path = curvio::test::WindowsPath(CURVIO_TEST_DATA) + "\\line.cvd";
    ASSERT_NE(m_app.OpenDocumentFile(path.c_str()), nullptr);
    const struct {
        bool smf, tempFile, lengthCheck;
        std::uint16_t limit;
        std::uint32_t tolerance;
        std::int64_t events;
        UINT form;
    } cases[] = {
        {true, true, true, 8192, 0, 30, IDS_SEND_FORM_SMF_MERGE_FILE}, // the defaults
        {true, false, true, 8192, 10, 19, IDS_SEND_FORM_SMF_CLIPBOARD},
        {false, true, true, 8192, 0, 30, IDS_SEND_FORM_CAL_EVENT_LIST},
        {false, true, true, 100, 0, 30, IDS_SEND_FORM_CAL_LIST_BOX},
        {false, true, false, 100, 200, 2, IDS_SEND_FORM_CAL_EVENT_LIST},
        {false, true, true, 100, 10, 19, IDS_SEND_FORM_CAL_LIST_BOX},
    };
    for (const auto& c : cases) {
        CSettings& settings = m_frame->m_settings;
        settings.m_delivery.m_bOutputSmf = c.smf;
        settings.m_delivery.m_bSmfTempFile = c.tempFile;
        settings.m_delivery.m_bCalLengthCheck = c.lengthCheck;
        settings.m_delivery.m_nCalLengthLimit = c.limit;
        settings.m_nThinTolerance = c.tolerance;
        EXPECT_EQ(Pane(), Expected(c.events, c.form, c.tolerance))
            << "smf " << c.smf << " limit " << c.limit << " tolerance " << c.tolerance;
    }
    // A controller number the send would refuse: no count.
    HWND box = test::FindDescendant(m_frame->m_hWnd, IDC_PARAMETER);
    ASSERT_NE(box, nullptr);
    SetWindowTextA(box, "200");
    EXPECT_EQ(Pane(), LoadResString(IDS_PANE_EVENTS_PARAMETER_RANGE));
    SetWindowTextA(box, "7");
    EXPECT_EQ(Pane(), Expected(19, IDS_SEND_FORM_CAL_LIST_BOX, 10));
}

// What the pane showed while the drag was still running, and the curve at that moment.
struct DragObservation {
    CMainFrame* frame = nullptr;
    HWND view = nullptr;
    std::string before;
    DWORD deadline = 0;
    std::optional<std::string> pane;
    std::optional<curvio::CCurvioDocData> data;
    CCurvioDoc* doc = nullptr;
    POINT release{};
};
DragObservation g_drag;

// Runs inside the drag loop: once the pane differs from what it showed before the press (or
// the time is up), notes it with the curve and ends the drag.
void CALLBACK ObserveDrag(HWND, UINT, UINT_PTR, DWORD) {
    if (g_drag.pane)
        return;
    const std::string text = g_drag.frame->Bars().StatusBar().GetPaneText(CEventCountPane::kPane);
    if (text == g_drag.before && GetTickCount() < g_drag.deadline)
        return;
    g_drag.pane = text;
    g_drag.data = g_drag.doc->Data();
    PostMessageA(g_drag.view, WM_LBUTTONUP, 0, MAKELPARAM(g_drag.release.x, g_drag.release.y));
}

TEST_F(EventCountPaneTest, FollowsAPointWhileItIsDragged) {
    auto* doc = dynamic_cast<CCurvioDoc*>(m_app.OpenDocumentFile(nullptr));
    ASSERT_NE(doc, nullptr);
    ASSERT_FALSE(CCurvioView::Views().empty());
    CCurvioView* view = CCurvioView::Views().back();
    // A flat line: one event, whatever the step.
    const int bandTop = CurrentCanvas().bandTop;
    const int y = doc->Data().m_points.m_screen[0].y;
    for (int x : {120, 240})
        curvio::AddLinePoint(doc->Data(), {x, y}, bandTop);
    doc->Checkpoint(false);
    doc->UpdateAllViews(nullptr);
    m_frame->m_settings.m_nThinTolerance = 0;
    const std::string before = Pane();
    ASSERT_EQ(before, Expected(1, IDS_SEND_FORM_SMF_MERGE_FILE, 0));

    const POINT scroll = view->GetScrollPosition();
    const curvio::ScreenPoint grab = doc->Data().m_points.m_screen[1];
    const POINT from{grab.x - scroll.x, grab.y - scroll.y};
    const POINT to{from.x, from.y - 60};
    g_drag = {m_frame, view->m_hWnd, before, GetTickCount() + 10000, {}, {}, doc, to};
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ObserveDrag);
    PostMessageA(view->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    KillTimer(nullptr, timer);

    ASSERT_TRUE(g_drag.pane) << "the drag ended before the pane was looked at";
    EXPECT_NE(*g_drag.pane, before) << "the pane did not change during the drag";
    const curvio::CalTemplates templates =
        curvio::LoadCalTemplates([](unsigned id) { return LoadResString(id); });
    const curvio::EventCount during = curvio::CountEvents(
        *g_drag.data, 0, SendChoiceOf(CurrentSendSettings(m_frame->m_settings)), templates);
    EXPECT_GT(during.events, 1);
    EXPECT_EQ(*g_drag.pane, Expected(during.events, IDS_SEND_FORM_SMF_MERGE_FILE, 0));
}

} // namespace
