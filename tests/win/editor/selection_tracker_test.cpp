// Tracking the selection frame and the rubber band with mouse and key messages posted to the
// view's queue before tracking starts, as the user's input would arrive.
#include "editor/selection_tracker.h"

#include "resources/window_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

struct TrackLog {
    CSelectionTracker* tracker = nullptr;
    std::vector<RECT> reported; // the tracker's rectangle at each WM_SELFRAME_TRACK
    int otherKeys = 0;          // keys other than Escape reach the window
};

TrackLog* g_log = nullptr;

LRESULT CALLBACK ViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SELFRAME_TRACK && g_log != nullptr) {
        g_log->reported.push_back(g_log->tracker->m_rect);
        return 0;
    }
    if (msg == WM_KEYDOWN && g_log != nullptr) {
        ++g_log->otherKeys;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class SelectionTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ViewProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "CurvioTrackerTestView";
        RegisterClassA(&wc);
        m_view = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 400, 300, nullptr,
                                 nullptr, wc.hInstance, nullptr);
        ASSERT_NE(m_view, nullptr);
        m_log.tracker = &m_tracker;
        g_log = &m_log;
        m_tracker.m_nStyle = tracker::kHatchedBorder | tracker::kResizeOutside;
        m_tracker.m_rect = {100, 100, 160, 140};
    }
    void TearDown() override {
        g_log = nullptr;
        DestroyWindow(m_view);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void Post(UINT msg, int x, int y) { PostMessageA(m_view, msg, 0, MAKELPARAM(x, y)); }
    void PostKey(WPARAM key) { PostMessageA(m_view, WM_KEYDOWN, key, 0); }

    HWND m_view = nullptr;
    CSelectionTracker m_tracker;
    TrackLog m_log;
};

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(SelectionTrackerTest, LiveDragReportsEveryChangeAndKeepsTheResult) {
    Post(WM_MOUSEMOVE, 170, 150);
    Post(WM_MOUSEMOVE, 170, 150); // no change: no report
    Post(WM_MOUSEMOVE, 60, 150);  // past the left edge: the frame inverts
    Post(WM_LBUTTONUP, 60, 160);
    bool released = false;
    EXPECT_TRUE(m_tracker.Track(m_view, {160, 140}, tracker::kHitBottomRight, &released, true));
    EXPECT_TRUE(released);
    ASSERT_EQ(m_log.reported.size(), 3u);
    EXPECT_TRUE(Same(m_log.reported[0], {100, 100, 170, 150}));
    EXPECT_TRUE(Same(m_log.reported[1], {100, 100, 60, 150}));
    EXPECT_TRUE(Same(m_tracker.m_rect, {100, 100, 60, 160}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SelectionTrackerTest, EscapeAndTheRightButtonCancelAndRestoreTheFrame) {
    const UINT cancels[] = {WM_KEYDOWN, WM_RBUTTONDOWN};
    for (UINT cancel : cancels) {
        m_log.reported.clear();
        Post(WM_MOUSEMOVE, 130, 125);
        PostKey('A'); // other keys go to the window and do not end tracking
        if (cancel == WM_KEYDOWN) {
            PostKey(VK_ESCAPE);
        } else {
            Post(WM_RBUTTONDOWN, 130, 125);
        }
        Post(WM_LBUTTONUP, 130, 125); // left in the queue: tracking has ended
        bool released = true;
        EXPECT_FALSE(m_tracker.Track(m_view, {120, 110}, tracker::kHitMiddle, &released, true));
        EXPECT_FALSE(released);
        EXPECT_TRUE(Same(m_tracker.m_rect, {100, 100, 160, 140}));
        EXPECT_EQ(m_log.reported.size(), 1u);
        MSG msg;
        EXPECT_TRUE(PeekMessageA(&msg, m_view, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE));
    }
    EXPECT_EQ(m_log.otherKeys, 2);
}

TEST_F(SelectionTrackerTest, TrackingDoesNotStartWhileTheMouseIsCaptured) {
    SetCapture(m_view);
    Post(WM_MOUSEMOVE, 10, 10);
    bool released = true;
    EXPECT_FALSE(m_tracker.Track(m_view, {100, 100}, tracker::kHitTopLeft, &released, true));
    EXPECT_TRUE(released); // untouched
    EXPECT_TRUE(Same(m_tracker.m_rect, {100, 100, 160, 140}));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, m_view, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    ReleaseCapture();
}

TEST_F(SelectionTrackerTest, RubberBandFollowsTheMouseWithoutReports) {
    m_tracker.m_nStyle = tracker::kDottedLine;
    Post(WM_MOUSEMOVE, 250, 90);
    Post(WM_LBUTTONUP, 240, 80); // up and to the left of where the band started
    bool released = false;
    EXPECT_TRUE(m_tracker.TrackRubberBand(m_view, {200, 120}, &released));
    EXPECT_TRUE(released);
    EXPECT_TRUE(m_log.reported.empty());
    EXPECT_TRUE(Same(m_tracker.m_rect, {200, 120, 240, 80}));
    // A click without moving leaves the band unchanged.
    Post(WM_LBUTTONUP, 30, 30);
    EXPECT_FALSE(m_tracker.TrackRubberBand(m_view, {30, 30}, &released));
}

TEST(SelectionTrackerDraw, DrawingTwiceLeavesThePictureAsItWas) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 64, 64); // monochrome is enough for XOR
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 64, 64, WHITENESS);
    CSelectionTracker t;
    t.m_nStyle = tracker::kHatchedBorder | tracker::kResizeOutside;
    t.m_rect = {40, 40, 20, 20}; // inverted: drawn around the normalised rectangle
    t.Draw(dc);
    int changed = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool black = GetPixel(dc, x, y) == RGB(0, 0, 0);
            const bool inFrame =
                x >= 17 && x < 43 && y >= 17 && y < 43 && !(x >= 20 && x < 40 && y >= 20 && y < 40);
            EXPECT_FALSE(black && !inFrame) << x << "," << y;
            changed += black;
        }
    }
    EXPECT_GT(changed, 100); // the half-tone inverts every other pixel of the 3-pixel band
    t.Draw(dc);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            EXPECT_EQ(GetPixel(dc, x, y), RGB(255, 255, 255)) << x << "," << y;
        }
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace
} // namespace curvio
