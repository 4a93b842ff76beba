// The curve editor view in its child frame inside an MDI main frame, driven by synthesised
// mouse and key messages: dragging a point, cancelling, the rubber band, stretching and
// mirroring the selection, the context menu and the keys. Screenshots of each event kind's
// line and Bezier curves are saved under the build tree for a person to look at.
#include "core/document/curve_ops.h"
#include "core/editor/status_text.h"
#include "core/settings/canvas_geometry.h"
#include "docframe/child_frame.h"
#include "document/canvas.h"
#include "document/curvio_doc.h"
#include "editor/curvio_view.h"
#include "framework/bars/control_bar.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"
#include "win/support/resource_fixture.h"
#include "win_test_support.h"
#include "services/program_services.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using curvio::CCurvioDocData;

// Answers message boxes raised through DoMessageBox with IDOK at once, so a test never stops at a
// modal box waiting for a person.
class RecordingApp : public CProgramApp {
public:
    int DoMessageBox(const char*, UINT, UINT) override { return IDOK; }
};

// Records the commands and popup menus that reach the main window.
class CRecordingFrame : public CMDIFrameWnd {
public:
    std::vector<UINT> m_commands;
    int m_popups = 0;

protected:
    // Popup openings are counted and still passed on, so menus work as usual. Commands are
    // recorded and swallowed when the id is at least ID_POINT_FIRST or lParam is 0, which means a
    // menu or accelerator rather than a control. The tests thus see which command was asked for
    // without it being carried out; other control notifications reach the base class.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_INITMENUPOPUP)
            ++m_popups;
        if (msg == WM_COMMAND && (LOWORD(wParam) >= ID_POINT_FIRST || lParam == 0)) {
            m_commands.push_back(LOWORD(wParam));
            return 0;
        }
        return CMDIFrameWnd::WindowProc(msg, wParam, lParam);
    }
};

// Timer callback that ends the thread's open menu. A popup menu runs its own message loop, and
// that loop still dispatches timers, so this is what lets the loop return when nobody clicks.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

class CurvioViewTest : public curvio::test::ResourceModuleTest {
protected:
    void SetUp() override {
        // The canvas size is set before the document is opened; the tests' fixed canvas positions
        // and the expected total height of 1024 rest on it.
        m_app.m_canvas = curvio::ComputeCanvasGeometry(1280, 1024, 1, 1);
        m_app.AddDocTemplate(MakeDocTemplate<CCurvioDoc, CChildFrame, CCurvioView>(IDR_CURVETYPE));
        m_frame = new CRecordingFrame;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
        m_app.m_pMainWnd = m_frame;
        // The window is smaller than the 1280 x 1024 canvas, so the view has room to scroll, which
        // the key, wheel and centring tests need.
        MoveWindow(m_frame->m_hWnd, 0, 0, 900, 640, TRUE);
        ShowWindow(m_frame->m_hWnd, SW_SHOW);
        SetForegroundWindow(m_frame->m_hWnd);
        SetActiveWindow(m_frame->m_hWnd);
        m_doc = dynamic_cast<CCurvioDoc*>(m_app.GetFirstDocTemplate()->OpenDocumentFile(nullptr));
        ASSERT_NE(m_doc, nullptr);
        ASSERT_FALSE(CCurvioView::Views().empty());
        // The newest view is taken to be the one just opened; the check against the document below
        // confirms it.
        m_view = CCurvioView::Views().back();
        ASSERT_EQ(m_view->GetDocument(), m_doc);
        // A menu bar with the item the context menu is taken from.
        m_menu = CreateMenu();
        HMENU curve = CreatePopupMenu();
        AppendMenuA(curve, MF_STRING, 40001, "Item");
        // The popup is found by its caption, so it must carry the resource text. The bar is not
        // attached to the frame here; a test that wants the context menu calls SetMenu itself.
        AppendMenuA(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(curve),
                    LoadResString(IDS_VIEW_CONTEXT_MENU).c_str());
        Pump();
    }

    void TearDown() override {
        m_app.GetFirstDocTemplate()->CloseAllDocuments();
        // GoogleTest runs TearDown even when an ASSERT has ended SetUp early, so the frame, its
        // window and the menu may not exist yet.
        if (m_frame && m_frame->m_hWnd)
            DestroyWindow(m_frame->m_hWnd);
        // A menu that was never attached to a window is not destroyed along with one, so the test
        // has to free it.
        if (m_menu)
            DestroyMenu(m_menu);
        Pump();
    }

    // Dispatches what is queued now and returns once the queue is empty; it does not wait for
    // messages that come later.
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    int BandTop() const { return CurrentCanvas().bandTop; }

    // Line points at these canvas positions after the first point; recorded as one state.
    void MakeLineCurve(const std::vector<curvio::ScreenPoint>& points) {
        // A new document already holds point 0, so the first position given becomes point 1, the
        // second point 2, and so on.
        for (const auto& p : points)
            curvio::AddLinePoint(m_doc->Data(), p, BandTop());
        // The curve becomes the state that a later Undo returns to. With false the document still
        // counts as unmodified, which the cancelled-drag test relies on.
        m_doc->Checkpoint(false);
        m_doc->UpdateAllViews(nullptr);
        Pump();
    }

    // Subtracts the scroll position: at scroll (0, 300) the canvas point (100, 500) is at client
    // (100, 200). The result holds only until the view scrolls again.
    POINT Client(curvio::ScreenPoint canvas) const {
        const POINT scroll = m_view->GetScrollPosition();
        return {canvas.x - scroll.x, canvas.y - scroll.y};
    }
    // Returns a copy, so a position taken before a drag does not follow later changes to the
    // document.
    curvio::ScreenPoint PointAt(int i) const {
        return m_doc->Data().m_points.m_screen[static_cast<size_t>(i)];
    }

    void Post(UINT msg, POINT p, WPARAM wParam = 0) {
        PostMessageA(m_view->m_hWnd, msg, wParam, MAKELPARAM(p.x, p.y));
    }
    // A left press at `at`; what follows it must be posted first, since the press runs a loop.
    void Press(POINT at) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Pump();
    }
    // The move and the release wait in the queue until the press handler's loop fetches them. Sent
    // the other way round, the loop would wait for a release that nobody posts. The move carries
    // MK_LBUTTON because the button is still down; the release carries no button.
    void DragTo(POINT from, POINT to) {
        Post(WM_MOUSEMOVE, to, MK_LBUTTON);
        Post(WM_LBUTTONUP, to);
        Press(from);
    }

    RecordingApp m_app;
    CRecordingFrame* m_frame = nullptr;
    CCurvioDoc* m_doc = nullptr;
    CCurvioView* m_view = nullptr;
    HMENU m_menu = nullptr;
};

// Point 2 goes from (200, 470) to (160, 520), which keeps it between its neighbours at x 100 and
// 300. The state count and the full comparison after one Undo show that the whole drag is a single
// step.
TEST_F(CurvioViewTest, DraggingAPointAndReleasingItRecomputesTickAndValueAsOneUndoStep) {
    MakeLineCurve({{100, 500}, {200, 470}, {300, 540}});
    const CCurvioDocData before = m_doc->Data();
    const std::size_t states = m_doc->History().Size();
    const curvio::ScreenPoint target{160, 520};
    DragTo(Client(PointAt(2)), Client(target));

    EXPECT_EQ(PointAt(2), target);
    const curvio::PointTime expected = curvio::PixelToMusic(m_doc->Data(), target, BandTop());
    EXPECT_EQ(m_doc->Data().m_times[2], expected);
    // A pixel is worth 128 value units, and the value is 0 at 128 pixels below the band top,
    // growing upwards. With a band top of 448, y 520 gives (448 - 520 + 128) * 128 = 7168.
    EXPECT_EQ(m_doc->Data().m_times[2].value, (BandTop() - 520 + 128) * 128);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->History().Size(), states + 1);
    EXPECT_EQ(m_view->CurrentPoint(), 2);
    m_doc->Undo();
    EXPECT_EQ(m_doc->Data(), before);
}

TEST_F(CurvioViewTest, EscapeOrARightClickCancelsADragAndOpensNoContextMenu) {
    MakeLineCurve({{100, 500}, {200, 470}, {300, 540}});
    // With the menu attached a right click is able to open the context menu, as the last part of
    // the test shows. Without it, a popup count of 0 after the cancelled drags would prove
    // nothing.
    SetMenu(m_frame->m_hWnd, m_menu);
    const CCurvioDocData before = m_doc->Data();
    const std::size_t states = m_doc->History().Size();
    // Fires every 200 ms until killed and closes any menu that opens, wanted or not, so the test
    // cannot hang in a menu loop. With no window given, the returned id is the one KillTimer
    // needs.
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, CloseMenu);
    struct Case {
        const char* name;
        bool escape;
    } const cases[] = {{"escape", true}, {"right click", false}};
    for (const Case& c : cases) {
        // Worked out anew for each case; the first cancellation must have put the point back for
        // the second to hit it.
        const POINT from = Client(PointAt(1));
        const POINT to{from.x + 40, from.y + 30};
        Post(WM_MOUSEMOVE, to, MK_LBUTTON);
        if (c.escape) {
            PostMessageA(m_view->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        } else {
            // The left button is still held during the right click, hence both flags. No left
            // release is posted, so the right click alone has to end the drag loop.
            Post(WM_RBUTTONDOWN, to, MK_RBUTTON | MK_LBUTTON);
            Post(WM_RBUTTONUP, to, MK_LBUTTON);
        }
        Press(from);
        EXPECT_EQ(m_doc->Data(), before) << c.name;
        EXPECT_EQ(m_doc->History().Size(), states) << c.name;
        EXPECT_FALSE(m_doc->IsModified()) << c.name;
    }
    EXPECT_EQ(m_frame->m_popups, 0);
    EXPECT_TRUE(m_frame->m_commands.empty());

    // The same right click while idle, over point 2: its command, then the context menu.
    const POINT over = Client(PointAt(2));
    Post(WM_LBUTTONUP, over); // the release of the cancelled drag's button
    Post(WM_RBUTTONDOWN, over, MK_RBUTTON);
    Post(WM_RBUTTONUP, over);
    Pump();
    // Killed only after Pump, because the menu opened inside Pump is closed by this timer.
    KillTimer(nullptr, timer);
    EXPECT_EQ(m_frame->m_popups, 1);
    // The menu is closed without a choice, so the point's own command is the only one recorded.
    ASSERT_EQ(m_frame->m_commands.size(), 1u);
    EXPECT_EQ(m_frame->m_commands[0], static_cast<UINT>(ID_POINT_FIRST + 2));
}

TEST_F(CurvioViewTest, ARubberBandAroundOnePointSelectsNothingAndAroundThreeGivesAFrame) {
    MakeLineCurve({{100, 500}, {200, 470}, {300, 540}});
    const POINT p1 = Client(PointAt(1));
    // The press is 20 pixels off the point in both directions, so it starts a band and not a point
    // drag. The band covers canvas x 80 to 120 and y 480 to 520, which leaves out point 2 at (200,
    // 470).
    DragTo({p1.x - 20, p1.y - 20}, {p1.x + 20, p1.y + 20});
    EXPECT_TRUE(m_view->Selection().empty());
    EXPECT_FALSE(m_view->HasSelectionFrame());

    const POINT p3 = Client(PointAt(3));
    // Covers canvas x 80 to 320 and y 460 to 550, which takes in points 1 to 3. The selection
    // lists them by rising index.
    DragTo({p1.x - 20, Client({0, 460}).y}, {p3.x + 20, Client({0, 550}).y});
    ASSERT_EQ(m_view->Selection().size(), 3u);
    EXPECT_EQ(m_view->Selection()[0].index, 1);
    EXPECT_EQ(m_view->Selection()[2].index, 3);
    ASSERT_TRUE(m_view->HasSelectionFrame());
    // The frame is the bounding box of the points with no margin: left from point 1, top from
    // point 2, right and bottom from point 3, so 200 wide and 70 high.
    const RECT frame = m_view->Tracker().m_rect;
    EXPECT_EQ(frame.left, p1.x);
    EXPECT_EQ(frame.right, p3.x);
    EXPECT_EQ(frame.top, Client(PointAt(2)).y);
    EXPECT_EQ(frame.bottom, p3.y);
}

class CurvioViewFrameTest : public CurvioViewTest {
protected:
    // Selects points 1 to 3 with a rubber band.
    void SelectThree() {
        MakeLineCurve({{100, 500}, {200, 470}, {300, 540}});
        DragTo(Client({80, 460}), Client({320, 550}));
        ASSERT_EQ(m_view->Selection().size(), 3u);
    }
    // The middle of a handle of the selection frame in client coordinates, ready to be pressed.
    // The frame must exist, so SelectThree comes first.
    POINT HandleCentre(int hit) const {
        const curvio::PixelRect h = m_view->Tracker().Geometry().HandleRect(hit);
        return {(h.left + h.right) / 2, (h.top + h.bottom) / 2};
    }
};

TEST_F(CurvioViewFrameTest, StretchingTheFrameToZeroWidthPutsThePointsOnOneTick) {
    SelectThree();
    const CCurvioDocData before = m_doc->Data();
    const RECT frame = m_view->Tracker().m_rect;
    const POINT from = HandleCentre(curvio::tracker::kHitRight);
    // Moves the right edge left by the full width of 200 pixels, onto the left edge. The left edge
    // is the fixed side, so all three points end on the tick of point 1 while their values stay as
    // they were.
    DragTo(from, {from.x - (frame.right - frame.left), from.y});

    const auto& times = m_doc->Data().m_times;
    EXPECT_EQ(times[1].tick, times[2].tick);
    EXPECT_EQ(times[2].tick, times[3].tick);
    EXPECT_EQ(times[1].tick, before.m_times[1].tick);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(times[i].value, before.m_times[i].value) << i;
    EXPECT_EQ(m_doc->Data().m_points.m_screen[3].x, m_doc->Data().m_points.m_screen[1].x);
    // A collapsed frame has lost the spacing between the points, so only the recorded state can
    // bring them back.
    m_doc->Undo();
    EXPECT_EQ(m_doc->Data(), before);
}

TEST_F(CurvioViewFrameTest, DraggingTheBottomAboveTheTopMirrorsTheValues) {
    SelectThree();
    const CCurvioDocData before = m_doc->Data();
    const RECT frame = m_view->Tracker().m_rect;
    const POINT from = HandleCentre(curvio::tracker::kHitBottom);
    // Twice the height takes the bottom edge as far above the top edge as it was below: with a
    // height of 70 it goes from canvas y 540 to 400, while the top stays at 470.
    DragTo(from, {from.x, from.y - 2 * (frame.bottom - frame.top)});

    // The top edge stays; each point lands as far above it as it was below.
    const std::int32_t top = before.m_times[2].value;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(m_doc->Data().m_times[i].tick, before.m_times[i].tick) << i;
        // Mirroring about the top value gives 2 * top - old: point 1 was 30 pixels, or 3840, below
        // the top and ends 3840 above it. The tolerance of 128 is one pixel.
        EXPECT_NEAR(m_doc->Data().m_times[i].value, 2 * top - before.m_times[i].value, 128) << i;
    }
    // Point 3 was the lowest and is now above point 1, so the order is really reversed.
    EXPECT_GT(m_doc->Data().m_times[3].value, m_doc->Data().m_times[1].value);
}

TEST_F(CurvioViewFrameTest, EscapeDuringStretchingRestoresThePoints) {
    SelectThree();
    const CCurvioDocData before = m_doc->Data();
    const std::size_t states = m_doc->History().Size();
    const POINT from = HandleCentre(curvio::tracker::kHitTopLeft);
    // The corner handle moves two edges at once. No release is posted, so Escape alone has to end
    // the tracking loop and let Press return.
    Post(WM_MOUSEMOVE, {from.x + 30, from.y + 10}, MK_LBUTTON);
    PostMessageA(m_view->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    Press(from);
    EXPECT_EQ(m_doc->Data(), before);
    EXPECT_EQ(m_doc->History().Size(), states);
}

TEST_F(CurvioViewTest, KeysScrollThroughTheSharedBarsAndTAsksForTheTrackNumber) {
    const POINT start = m_view->GetScrollPosition();
    m_view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(m_view->GetScrollPosition().y, start.y + m_view->GetLineSize().cy);
    m_view->SendMessage(WM_KEYDOWN, 'E', 0);
    const POINT right = m_view->GetScrollPosition();
    EXPECT_GT(right.x, 0);
    // The position is kept in a bar that belongs to another window, so it is read from the bar's
    // owner and must agree with the view.
    EXPECT_EQ(GetScrollPos(m_view->GetScrollBarOwner(SB_HORZ), SB_HORZ), right.x);
    EXPECT_NE(m_view->GetScrollBarOwner(SB_HORZ), m_view->m_hWnd); // the splitter's bar
    m_view->SendMessage(WM_KEYDOWN, 'W', 0);
    EXPECT_EQ(m_view->GetScrollPosition().x, 0);
    m_view->SendMessage(WM_KEYDOWN, 'T', 0);
    // One command in total also shows that the scroll keys before it sent none to the frame.
    ASSERT_EQ(m_frame->m_commands.size(), 1u);
    EXPECT_EQ(m_frame->m_commands[0], static_cast<UINT>(ID_HOST_SELECTTRACK));

    // The wheel goes on to the splitter, which scrolls the view vertically.
    UINT lines = 3;
    // The distance per wheel notch is a user setting, so the expected step is derived from it; 3
    // stands if the query fails. The step is capped at a page: with lines of 20 and a page of 400,
    // 3 lines give 60 and 30 lines give 400.
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const LONG page = m_view->GetPageSize().cy;
    const LONG step =
        lines == WHEEL_PAGESCROLL
            ? page
            : std::min<LONG>(static_cast<LONG>(lines) * m_view->GetLineSize().cy, page);
    const LONG y = m_view->GetScrollPosition().y;
    // A negative delta turns the wheel towards the user, which scrolls down. The cast to WORD
    // keeps its sign bits within the high half of wParam.
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(m_view->GetScrollPosition().y, y + step);
}

TEST_F(CurvioViewTest, RealizingAPaletteThatChangesNothingDoesNotRepaint) {
    MakeLineCurve({{100, 500}});
    // Paints whatever is still pending, so an update region found below can only come from the
    // realize message.
    UpdateWindow(m_view->m_hWnd);
    // Tried both with the view itself as the initiator and with none.
    for (WPARAM initiator : {reinterpret_cast<WPARAM>(m_view->m_hWnd), WPARAM{0}}) {
        m_view->SendMessage(WM_CANVAS_REALIZE, initiator, 0);
        RECT update{};
        EXPECT_FALSE(GetUpdateRect(m_view->m_hWnd, &update, FALSE)) << initiator;
    }
}

TEST_F(CurvioViewTest, EachPointHasATooltipWithItsPositionValueAndIndex) {
    MakeLineCurve({{100, 500}, {200, 470}});
    ASSERT_NE(m_view->ToolTip(), nullptr);
    // Three tools for points 0, 1 and 2. Tool ids are the point index plus one, so id 3 below is
    // point 2.
    EXPECT_EQ(SendMessageA(m_view->ToolTip(), TTM_GETTOOLCOUNT, 0, 0), 3);
    NMTTDISPINFOA info{};
    info.hdr.hwndFrom = m_view->ToolTip();
    info.hdr.idFrom = 3; // point 2
    info.hdr.code = TTN_GETDISPINFOA;
    EXPECT_TRUE(m_view->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)));
    const auto expected =
        curvio::PointTooltipText(m_doc->Data(), 2, LoadResString(IDS_POINT_TOOLTIP));
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(std::string(info.lpszText), *expected);
    EXPECT_NE(expected->find("(point 2)"), std::string::npos);
}

TEST_F(CurvioViewTest, TheParameterBoxTipNamesTheParameterOfTheEventKind) {
    const std::string plain = CommandTip(IDC_PARAMETER);
    ASSERT_FALSE(plain.empty());
    const std::string number = LoadResString(IDS_PARAMETER_TIP);
    // Puts the kind's name in place of the two characters "%s" in the resource text: "Set %s" with
    // "X" gives "Set X".
    auto named = [&](UINT kindName) {
        const std::string name = LoadResString(kindName);
        return number.substr(0, number.find("%s")) + name + number.substr(number.find("%s") + 2);
    };
    struct Case {
        curvio::EventKind kind;
        UINT id;
        // Kinds without a parameter number keep the plain tip. The last row shows that the kind
        // affects the parameter box only and leaves another command's tip alone.
        std::string expected;
    } const cases[] = {
        {curvio::EventKind::PitchWheel, IDC_PARAMETER, plain},
        {curvio::EventKind::ChannelPressure, IDC_PARAMETER, plain},
        {curvio::EventKind::ControlChange, IDC_PARAMETER, named(IDS_KIND_CONTROLLER)},
        {curvio::EventKind::Rpn, IDC_PARAMETER, named(IDS_KIND_RPN)},
        {curvio::EventKind::Nrpn, IDC_PARAMETER, named(IDS_KIND_NRPN)},
        {curvio::EventKind::Nrpn, ID_FILE_NEW, CommandTip(ID_FILE_NEW)},
    };
    for (const Case& c : cases) {
        m_doc->Data().m_eventKind = c.kind;
        // A tooltip control may ask in ANSI or in Unicode, and the view has to answer each in its
        // own form.
        for (UINT code : {TTN_GETDISPINFOA, TTN_GETDISPINFOW}) {
            NMTTDISPINFOW info{};                // the larger of the two
            info.hdr.hwndFrom = m_frame->m_hWnd; // some toolbar's tooltip, not the view's
            info.hdr.idFrom = c.id;
            info.hdr.code = code;
            EXPECT_TRUE(m_view->SendMessage(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&info)));
            std::string text;
            if (code == TTN_GETDISPINFOA) {
                // Both structures begin with the same header followed by the text pointer, so the
                // ANSI view of the larger structure reads the right field.
                text = reinterpret_cast<NMTTDISPINFOA*>(&info)->lpszText;
            } else {
                char narrow[100] = {};
                // The length -1 converts up to and including the terminating zero, so the result
                // is a complete string.
                WideCharToMultiByte(CP_ACP, 0, info.lpszText, -1, narrow, sizeof narrow, nullptr,
                                    nullptr);
                text = narrow;
            }
            EXPECT_EQ(text, c.expected) << static_cast<int>(c.kind) << " " << code;
        }
    }
}

TEST_F(CurvioViewTest, NoDragOrBandStartsWhileTheMouseIsCaptured) {
    MakeLineCurve({{100, 500}, {200, 470}, {300, 540}});
    const CCurvioDocData before = m_doc->Data();
    const POINT p1 = Client(PointAt(1));
    struct Case {
        const char* name;
        POINT from;
        POINT to;
    } const cases[] = {{"point drag", p1, {p1.x + 30, p1.y + 30}},
                       {"rubber band", Client({80, 460}), Client({320, 550})}};
    for (const Case& c : cases) {
        // Another window holds the capture. Messages posted or sent straight to the view still
        // arrive there, so it is the view that has to decline the press. The band is the one that
        // selects three points in the frame tests, so an empty selection here is due to the
        // capture.
        SetCapture(m_frame->m_hWnd);
        DragTo(c.from, c.to);
        ReleaseCapture();
        EXPECT_EQ(m_doc->Data(), before) << c.name;
        EXPECT_TRUE(m_view->Selection().empty()) << c.name;
        EXPECT_FALSE(m_view->HasSelectionFrame()) << c.name;
    }
}

TEST_F(CurvioViewTest, CentringAndANewCanvasSizeThatMakesThePictureAgain) {
    MakeLineCurve({{100, 500}});
    // Starts from the top, so centring that did nothing would fail the check.
    m_view->ScrollToPosition({0, 0});
    m_view->CenterVertically(true);
    RECT client;
    GetClientRect(m_view->m_hWnd, &client);
    // Half of the hidden height lies above the view: a client height of 500 gives (1024 - 500) / 2
    // = 262.
    EXPECT_EQ(m_view->GetScrollPosition().y, (CurrentCanvas().height - client.bottom) / 2);
    EXPECT_EQ(m_view->GetTotalSize().cy, 1024);

    const curvio::CanvasGeometry larger = curvio::ComputeCanvasGeometry(1280, 1024, 3, 2);
    // Setting the geometry does not resize the picture by itself; RecreateCanvas below brings the
    // picture, the scroll size and the screen points into line with it.
    m_app.m_canvas = larger;
    const curvio::PointTime time = m_doc->Data().m_times[1];
    m_view->RecreateCanvas();
    EXPECT_EQ(m_view->Painter().Picture().Get().Width(), larger.width);
    EXPECT_EQ(m_view->Painter().Picture().Get().Height(), larger.height);
    EXPECT_EQ(m_view->GetTotalSize().cx, larger.width);
    EXPECT_EQ(m_view->GetTotalSize().cy, larger.height);
    // The point keeps its musical position and moves with the value band.
    EXPECT_EQ(m_doc->Data().m_times[1], time);
    // The distance from the band top is kept, since the value depends on it. With band tops of 448
    // before and 704 after, y 500 becomes 756.
    EXPECT_EQ(PointAt(1).y, 500 - curvio::BandTopForCanvasHeight(1024) + larger.bandTop);
}

TEST_F(CurvioViewTest, ScreenshotsOfALineAndABezierCurveForEachKind) {
    const int top = BandTop();
    std::filesystem::create_directories(CURVIO_TEST_OUTPUT);
    for (int kind = 0; kind <= 4; ++kind) {
        for (bool bezier : {false, true}) {
            CCurvioDocData& d = m_doc->Data();
            // Points and times are parallel lists, where entry i of both describes point i, so
            // they are emptied together before the curve is built anew.
            d.m_points = {};
            d.m_times.clear();
            d.m_eventKind = static_cast<curvio::EventKind>(kind);
            curvio::AddFirstPoint(d, top);
            if (bezier) {
                // Each segment adds two handles and an end point. Both curve forms end at the
                // middle of the 128 pixel band, at top + 64.
                curvio::AddBezierSegment(d, {60, top + 10}, {180, top + 120}, {240, top + 40}, top);
                curvio::AddBezierSegment(d, {300, top - 20}, {380, top + 100}, {460, top + 64},
                                         top);
            } else {
                curvio::AddLinePoint(d, {120, top + 20}, top);
                curvio::AddLinePoint(d, {260, top + 100}, top);
                curvio::AddLinePoint(d, {420, top + 64}, top);
            }
            m_doc->UpdateAllViews(nullptr);
            // The view sits in a splitter inside the child frame, hence two steps up.
            HWND child = GetParent(GetParent(m_view->m_hWnd));
            // RDW_UPDATENOW paints before the call returns, so the screenshot and the pixel read
            // below show this curve and not the previous one.
            RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            Pump();
            const std::string path = std::string(CURVIO_TEST_OUTPUT) + "/view_kind" +
                                     std::to_string(kind) + (bezier ? "_bezier" : "_line") + ".bmp";
            EXPECT_TRUE(SaveScreenshot(child, path)) << path;
            // What the view shows is the canvas picture.
            const POINT scroll = m_view->GetScrollPosition();
            const curvio::ScreenPoint last = d.m_points.m_screen.back();
            HDC dc = GetDC(m_view->m_hWnd);
            // Compares the same canvas spot on the window and in the picture, hence the scroll
            // offset on one side only. The last point has to be within the visible client area,
            // because GetPixel returns CLR_INVALID outside it.
            const COLORREF onScreen = GetPixel(dc, last.x - scroll.x, last.y - scroll.y);
            ReleaseDC(m_view->m_hWnd, dc);
            EXPECT_EQ(onScreen, GetPixel(m_view->Painter().Picture().Dc(), last.x, last.y));
        }
    }
}

} // namespace
