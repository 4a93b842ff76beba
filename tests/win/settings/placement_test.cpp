/*
 * Checks how CSettings moves a window to the stored rectangle and how it takes the rectangle back
 * from the window. The tests set m_layout in memory, call the method on a real window and compare
 * what Windows reports afterwards, so no stored record takes part.
 */
#include "settings/settings_store.h"
#include "settings_fixture.h"

namespace {

// A plain top-level window stands in for the main frame.
struct TopWindow {
    // STATIC is a class Windows predefines, so no window class has to be registered. The
    // destructor destroys the window, also when an assertion leaves the test early.
    TopWindow() {
        m_hWnd = CreateWindowExA(0, "STATIC", "placement", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 300, 200, nullptr, nullptr, nullptr, nullptr);
    }
    ~TopWindow() { DestroyWindow(m_hWnd); }
    RECT Rect() const {
        RECT rc{};
        GetWindowRect(m_hWnd, &rc);
        return rc;
    }
    bool Topmost() const { return (GetWindowLongA(m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
    HWND m_hWnd;
};

TEST_F(SettingsTest, MainWindowGoesToTheStoredRectangleTopmostWhenSoStored) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    TopWindow w;
    ASSERT_NE(w.m_hWnd, nullptr);
    // The four numbers are edges, not a size: the window becomes 600 wide and 450 high, unlike the
    // 300 by 200 it was created with.
    s.m_layout.m_rcMainFrame = {40, 30, 640, 480};
    s.m_layout.m_bAlwaysOnTop = true;
    s.PlaceMainWindow(w.m_hWnd);
    const RECT rc = w.Rect();
    EXPECT_EQ(rc.left, 40);
    EXPECT_EQ(rc.top, 30);
    EXPECT_EQ(rc.right, 640);
    EXPECT_EQ(rc.bottom, 480);
    EXPECT_TRUE(w.Topmost());
}

TEST_F(SettingsTest, MainWindowKeepsItsPlaceWhenNoRectangleIsStored) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    TopWindow w;
    const RECT before = w.Rect();
    s.PlaceMainWindow(w.m_hWnd); // the all-zero default layout
    const RECT after = w.Rect();
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_FALSE(w.Topmost());

    s.m_layout.m_rcMainFrame = {500, 500, 100, 100}; // inverted: damage, not a place
    s.PlaceMainWindow(w.m_hWnd);
    const RECT still = w.Rect();
    EXPECT_TRUE(EqualRect(&before, &still));
}

TEST_F(SettingsTest, OnlyANormalWindowsRectangleIsRemembered) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    TopWindow w;
    ShowWindow(w.m_hWnd, SW_SHOWNOACTIVATE);
    // SetWindowPos takes width and height, while the layout keeps edges: 11 + 333 = 344 and 22 +
    // 244 = 266.
    SetWindowPos(w.m_hWnd, nullptr, 11, 22, 333, 244, SWP_NOZORDER | SWP_NOACTIVATE);
    s.RememberMainWindowRect(w.m_hWnd);
    EXPECT_EQ(s.m_layout.m_rcMainFrame, (curvio::LayoutRect{11, 22, 344, 266}));

    ShowWindow(w.m_hWnd, SW_MAXIMIZE);
    s.RememberMainWindowRect(w.m_hWnd);
    // The maximized window covers other coordinates, but the rectangle remembered before must
    // survive for a later restore.
    EXPECT_EQ(s.m_layout.m_rcMainFrame, (curvio::LayoutRect{11, 22, 344, 266}));
    ShowWindow(w.m_hWnd, SW_HIDE);
}

} // namespace
