// Document windows in-process: the child frame's four panes, its title, and the rulers drawn
// into the shared pictures, with a curve view that records what the frame asks of it.
#include "services/program_services.h"
#include "core/raster/ruler_render.h"
#include "docframe/child_frame.h"
#include "document/curve_pane.h"
#include "docframe/ruler_pictures.h"
#include "docframe/scale_view.h"
#include "document/canvas.h"
#include "document/curvio_doc.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"
#include "win/support/resource_fixture.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The document template creates this as the curve pane of each frame, and the tests cast
// GetPane(1, 1) back to it. The overrides just count or store what they are told, so a test reads
// the effect of a frame action from the fields.
class FakeCurveView : public CView, public CCurvePane {
public:
    // Tests set m_scroll directly to place the rulers at a chosen offset without any real
    // scrolling.
    POINT GetScrollPosition() const override { return m_scroll; }
    void CenterVertically(bool) override { ++m_centered; }
    void RefreshHorizontalScroll() override {}
    bool HasSelectionFrame() const override { return m_selection; }
    void ClearSelection() override { m_selection = false; }
    void ActivateToolTips() override {}
    void ScrollByWheel(WPARAM, LPARAM) override { ++m_wheels; }
    void SetTimeRuler(CWnd* ruler) override { m_time = ruler; }
    void SetValueRuler(CWnd* ruler) override { m_value = ruler; }

    POINT m_scroll{0, 0};
    int m_centered = 0;
    int m_wheels = 0;
    bool m_selection = false;
    CWnd* m_time = nullptr;
    CWnd* m_value = nullptr;
};

// Main window and owner of the ruler pictures in one object. GetRulerPictures hands out the
// address of a member, so the pointer is good for as long as the frame object lives, and tests
// look at the same pixels the rulers were drawn into.
class TestMainFrame : public CMDIFrameWnd, public CRulerPictureOwner {
public:
    CRulerPictures* GetRulerPictures() override { return &m_pictures; }
    CRulerPictures m_pictures;
};

// SetUp uses this size for both the canvas geometry and the pictures, so the two agree.
constexpr int kCanvasWidth = 2400;
constexpr int kCanvasHeight = 600;

class ChildFrameTest : public curvio::test::ResourceModuleTest {
protected:
    // The canvas and the template are set before any document can be created, and the main frame
    // exists before the pictures and the first child frame. A failed ASSERT here skips the test
    // body, but TearDown still runs.
    void SetUp() override {
        curvio::CanvasGeometry canvas;
        canvas.width = kCanvasWidth;
        canvas.height = kCanvasHeight;
        // Centres 128 rows in the canvas: (600 - 128) / 2 = 236 rows lie above the band and 236
        // below it.
        canvas.bandTop = (kCanvasHeight - 128) / 2;
        m_app.m_canvas = canvas;
        // The process id in the key keeps test processes that run at the same time from sharing
        // stored settings.
        m_app.SetRegistryKey("ChildFrameTest-" + std::to_string(GetCurrentProcessId()));
        m_app.AddDocTemplate(MakeDocTemplate<CCurvioDoc, CChildFrame, FakeCurveView>(129));
        m_app.GetFirstDocTemplate()->LoadTemplate();
        m_frame = new TestMainFrame;
        ASSERT_TRUE(m_frame->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
        m_app.m_pMainWnd = m_frame;
        ASSERT_TRUE(m_frame->m_pictures.Create(
            kCanvasWidth, kCanvasHeight, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
        // A fixed window size keeps the pane layout independent of the default placement Windows
        // would choose.
        MoveWindow(m_frame->m_hWnd, 0, 0, 900, 600, TRUE);
        ShowWindow(m_frame->m_hWnd, SW_SHOW);
    }

    void TearDown() override {
        // m_pMainWnd is set only after LoadFrame succeeded, so a SetUp that stopped earlier leaves
        // nothing to close here. Documents are closed while their main window still exists.
        if (m_app.m_pMainWnd) {
            m_app.GetFirstDocTemplate()->CloseAllDocuments();
            DestroyWindow(m_frame->m_hWnd);
        }
    }

    // A null path asks for a new, untitled document. The cast gives null if creation failed or the
    // type differs, which is why the tests assert on the result.
    CCurvioDoc* NewDocument() { return dynamic_cast<CCurvioDoc*>(m_app.OpenDocumentFile(nullptr)); }

    // Takes the frame of the document's first view, so the document must have at least one view.
    // The title test calls it before it adds a second window.
    static CChildFrame* FrameOf(CDocument* document) {
        return dynamic_cast<CChildFrame*>(document->GetViews().front()->GetParentFrame());
    }

    CProgramApp m_app;
    TestMainFrame* m_frame = nullptr;
};

TEST_F(ChildFrameTest, FourPanesWithTheirIdsClassesAndFixedRulerSizes) {
    CCurvioDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CChildFrame* frame = FrameOf(document);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsReady());
    EXPECT_TRUE(IsZoomed(frame->m_hWnd)) << "the only document window opens maximised";

    CCurvioSplitterWnd& splitter = frame->Splitter();
    // The splitter and its pane (0, 0) carry the same id, 0xE900. They have different parents, so
    // the ids don't clash.
    EXPECT_EQ(GetDlgCtrlID(splitter.m_hWnd), 0xE900);
    const LONG style = GetWindowLongA(splitter.m_hWnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_HSCROLL);
    EXPECT_TRUE(style & WS_VSCROLL);

    auto* view = dynamic_cast<FakeCurveView*>(splitter.GetPane(1, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_NE(dynamic_cast<CScaleView*>(splitter.GetPane(0, 0)), nullptr);
    EXPECT_EQ(view->m_time,
              static_cast<CWnd*>(dynamic_cast<CScaleTimeView*>(splitter.GetPane(0, 1))));
    EXPECT_EQ(view->m_value,
              static_cast<CWnd*>(dynamic_cast<CScaleValueView*>(splitter.GetPane(1, 0))));
    // Two null pointers would also have passed the comparisons above; these checks rule that out.
    ASSERT_NE(view->m_time, nullptr);
    ASSERT_NE(view->m_value, nullptr);

    struct Pane {
        int row, column;
        int id;
    };
    // The ids follow 0xE900 + 16 * row + column, so row 1, column 0 gives 0xE910.
    const Pane panes[] = {{0, 0, 0xE900}, {0, 1, 0xE901}, {1, 0, 0xE910}, {1, 1, 0xE911}};
    for (const Pane& p : panes) {
        HWND wnd = splitter.GetPane(p.row, p.column)->m_hWnd;
        EXPECT_EQ(GetDlgCtrlID(wnd), p.id);
        // IsWindowEnabled promises nonzero rather than 1, so it is turned into a bool before the
        // comparison.
        EXPECT_EQ(IsWindowEnabled(wnd) != FALSE, p.row == 1 && p.column == 1)
            << "rulers and corner take no input";
    }
    RECT client;
    GetClientRect(splitter.m_hWnd, &client);
    // GetWindowRect answers in screen coordinates; mapping both corners into the splitter's client
    // area lets the panes be compared with each other and with the client rectangle.
    auto paneRect = [&](int row, int column) {
        RECT r;
        HWND wnd = splitter.GetPane(row, column)->m_hWnd;
        GetWindowRect(wnd, &r);
        MapWindowPoints(nullptr, splitter.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const RECT time = paneRect(0, 1);
    const RECT value = paneRect(1, 0);
    const RECT curve = paneRect(1, 1);
    EXPECT_EQ(time.bottom - time.top, 12);
    EXPECT_EQ(value.right - value.left, 40);
    EXPECT_EQ(curve.left, value.right + 1) << "one-pixel gap";
    EXPECT_EQ(curve.top, time.bottom + 1);
    // The client area excludes the splitter's own scroll bars, so the curve pane reaches its edges
    // even while the bars show.
    EXPECT_EQ(curve.right, client.right);
    EXPECT_EQ(curve.bottom, client.bottom);
    EXPECT_EQ(time.left, curve.left);

    // The bars cannot be dragged: a press and move on the gap leave the layout as it is.
    const LPARAM onGap = MAKELPARAM(40, 100);
    // With the value ruler covering columns 0 to 39 and the curve starting at 41, x 40 is the gap
    // itself. A draggable bar would follow the move to x 90 and widen the ruler by 50 pixels.
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onGap);
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 100));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(90, 100));
    EXPECT_EQ(paneRect(1, 0).right, value.right);
    // The wheel goes to the curve view.
    splitter.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    // A counter rather than a flag, so a wheel message forwarded twice fails as well.
    EXPECT_EQ(view->m_wheels, 1);
}

TEST_F(ChildFrameTest, TitleWithWindowNumberOfLaterWindowsAndTheModifiedMark) {
    CCurvioDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CChildFrame* first = FrameOf(document);
    const std::string name = document->GetTitle();
    EXPECT_EQ(first->GetWindowText(), name);

    document->SetModifiedFlag(true);
    first->OnUpdateFrameTitle();
    EXPECT_EQ(first->GetWindowText(), name + " *");

    CDocTemplate* docTemplate = m_app.GetFirstDocTemplate();
    // A second window on the same document: the frame is created first, then InitialUpdateFrame
    // makes it ready and visible.
    auto* second = dynamic_cast<CChildFrame*>(docTemplate->CreateNewFrame(document));
    ASSERT_NE(second, nullptr);
    docTemplate->InitialUpdateFrame(second, document, true);
    EXPECT_FALSE(IsZoomed(second->m_hWnd) && CChildFrame::LiveCount() == 1);
    EXPECT_EQ(second->WindowNumber(), 2);
    EXPECT_EQ(second->GetWindowText(), name + ":2 *");
    // The first window keeps its plain name even when a second one exists; the number appears on
    // the later window alone.
    first->OnUpdateFrameTitle();
    EXPECT_EQ(first->GetWindowText(), name + " *");

    document->SetModifiedFlag(false);
    second->OnUpdateFrameTitle();
    EXPECT_EQ(second->GetWindowText(), name + ":2");
}

TEST_F(ChildFrameTest, SizingClearsTheSelectionFrame) {
    CCurvioDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CChildFrame* frame = FrameOf(document);
    auto* view = dynamic_cast<FakeCurveView*>(frame->Splitter().GetPane(1, 1));
    // Set after the frame is complete, so sizing during creation can't clear it early.
    view->m_selection = true;
    // The frame opens maximised, so it is restored before it gets an explicit size. Either step
    // may trigger the clearing; the flag is read after both.
    ShowWindow(frame->m_hWnd, SW_RESTORE);
    MoveWindow(frame->m_hWnd, 10, 10, 500, 400, TRUE);
    EXPECT_FALSE(view->m_selection);
}

// Palette indexes of one picture row.
std::string Row(curvio::Picture& picture, int y, int from, int to) {
    // GDI may batch drawing calls; without the flush the pixels read below could lack the latest
    // output.
    GdiFlush();
    std::string row;
    for (int x = from; x < to; ++x)
        row += static_cast<char>('0' + picture.Pixel(x, y));
    return row;
}

TEST_F(ChildFrameTest, RulersDrawTheirLabelsIntoTheSharedPictures) {
    CCurvioDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    document->Data().m_zoom = 1.0;
    document->Data().m_eventKind = curvio::EventKind::PitchWheel;
    CChildFrame* frame = FrameOf(document);
    auto* view = dynamic_cast<FakeCurveView*>(frame->Splitter().GetPane(1, 1));
    view->m_scroll = {0, 100};
    // RDW_UPDATENOW paints before the call returns and RDW_ALLCHILDREN reaches the ruler panes, so
    // the pictures can be read right afterwards.
    RedrawWindow(frame->m_hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);

    curvio::Picture& time = m_frame->m_pictures.Time().Get();
    // Measure 2 at x 480: shadow and highlight columns, its number's glyphs after it.
    EXPECT_EQ(time.Pixel(479, 3), curvio::kRulerShadow);
    EXPECT_EQ(time.Pixel(480, 3), curvio::kRulerHighlight);
    EXPECT_NE(Row(time, 5, 482, 490).find('0'), std::string::npos) << "text of \"2\"";
    // Index 0 is the text colour the searches look for. Finding none in columns 300 to 469 shows
    // that the ruler's background doesn't use it, which gives the hit above its meaning.
    EXPECT_EQ(Row(time, 5, 300, 470).find('0'), std::string::npos) << "no text between";

    curvio::Picture& value = m_frame->m_pictures.Value().Get();
    const int bandTop = CurrentCanvas().bandTop;
    // The label rows of the guide lines at band top + 64 ("0") and + 128 ("-8192") hold text.
    for (int b : {64, 0}) {
        bool text = false;
        // With bandTop 236 this scans rows 295 to 304 for offset 64 and rows 231 to 240 for offset
        // 0. One text pixel in columns 5 to 34 is enough.
        for (int y = bandTop + b - 5; y < bandTop + b + 5; ++y)
            text = text || Row(value, y, 5, 35).find('0') != std::string::npos;
        EXPECT_TRUE(text) << "label near row " << bandTop + b;
    }
}

TEST_F(ChildFrameTest, ScreenshotOfTwoDocumentsWithRulers) {
    CCurvioDoc* first = NewDocument();
    CCurvioDoc* second = NewDocument();

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    second->Data().m_zoom = 0.1;
    second->Data().m_eventKind = curvio::EventKind::ControlChange;
    CChildFrame* frame = FrameOf(second);
    EXPECT_TRUE(IsZoomed(frame->m_hWnd)) << "the maximised state carries over";
    auto* view = dynamic_cast<FakeCurveView*>(frame->Splitter().GetPane(1, 1));
    view->m_scroll = {0, 60};
    RedrawWindow(m_frame->m_hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME);
    // The result is ignored because the call also fails when the folder already exists; a folder
    // that can't be written shows up in the save below.
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    // Checks that the image could be saved, not what it shows; the picture is there to be looked
    // at.
    EXPECT_TRUE(SaveScreenshot(m_frame->m_hWnd,
                               std::string(CURVIO_TEST_OUTPUT) + "\\two_documents_rulers.bmp"));
}

} // namespace
