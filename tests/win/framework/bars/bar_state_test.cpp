/*
 * Plays a program restart inside one process: toolbars are arranged in one frame, their layout is
 * saved to a registry profile, and a newly built frame loads it back. The shared struct builds the
 * same frame with the same three bar ids every time, since the id is what ties a stored record to
 * a bar. In the restart tests the first frame has to be gone before the second is built, so that
 * the registry alone carries the state over. One test writes records by hand instead, to see how
 * loading copes with values that do not fit.
 */
#include "bar_test_frame.h"

#include "framework/bars/bar_state.h"
#include "framework/system/registry_key.h"
#include "win/support/per_test_names.h"

#include <gtest/gtest.h>

namespace {

// The profile key is made anew for each test and deleted in TearDown, which gtest also runs after
// a failed ASSERT, so one test's records cannot reach the next.
class BarStateTest : public ::testing::Test {
protected:
    void SetUp() override { m_company = curvio::test::PerTestName("CurvioTest"); }
    void TearDown() override { curvio::test::DeleteCompanyKey(m_company); }
    std::string m_company;
};

// Members are destroyed in reverse order, so the bars go before the frame whose site they point
// to. Keep the frame first.
struct Bars {
    CBarTestFrame frame;
    std::unique_ptr<CToolBarEx> a;
    std::unique_ptr<CToolBarEx> b;
    std::unique_ptr<CToolBarEx> c;
    // Docking must be enabled before the first MakeToolBar, which uses the window of the site's
    // dock bar as the parent. A bar that cannot be created stays null.
    Bars() {
        frame.m_site->EnableDocking();
        a = MakeToolBar(frame, 0xE800);
        b = MakeToolBar(frame, 120);
        c = MakeToolBar(frame, 121);
        frame.SetClientSize(700, 300);
    }
};

TEST_F(BarStateTest, FloatingHiddenAndRowOrderComeBackAfterARestart) {
    CRegistryProfile profile(m_company, "app");
    POINT floatedAt{};
    int mruWidth = 0;
    {
        Bars before;
        ASSERT_TRUE(before.a && before.b && before.c);
        CDockBar* top = before.frame.m_site->GetDockBar(CBRS_ALIGN_TOP);
        // This is the reverse of the order in which the bars were created, so a frame that loaded
        // nothing would be unlikely to meet the row check below by itself.
        top->SetRows({{before.c.get(), before.a.get()}});
        before.frame.Layout();
        before.frame.m_site->FloatControlBar(before.b.get(), POINT{310, 260});
        // A width of 60 holds two buttons of 23 with borders of 4 in all (50) but not three (73),
        // so the layout committed by the next line narrows it to 50.
        before.b->m_nMRUWidth = 60;
        before.frame.m_site->GetMiniFrame(before.b.get())->RecalcLayout();
        // Hidden but not undocked: the bar keeps its slot in the row, and the row check after
        // loading still expects it in first place.
        before.frame.m_site->ShowControlBar(before.c.get(), false);
        RECT mini{};
        // The position is read from the window itself, so the comparison after loading is with
        // where the mini frame really stood.
        GetWindowRect(before.frame.m_site->GetMiniFrame(before.b.get())->m_hWnd, &mini);
        floatedAt = POINT{mini.left, mini.top};
        // The committed floating layout keeps the narrowest width with the same rows.
        mruWidth = before.b->m_nMRUWidth;
        EXPECT_EQ(mruWidth, 2 * 23 + 4);
        SaveBarState(*before.frame.m_site, profile, "Options\\BarState");
    }
    // The stored count takes in four entries besides the three toolbars, so it is 7.
    EXPECT_EQ(profile.GetProfileInt("Options\\BarState-Summary", "Bars", 0), 3 + 4);

    Bars after;
    ASSERT_TRUE(after.a && after.b && after.c);
    ASSERT_TRUE(LoadBarState(*after.frame.m_site, profile, "Options\\BarState"));
    EXPECT_TRUE(after.b->IsFloating());
    CMiniDockFrame* mini = after.frame.m_site->GetMiniFrame(after.b.get());
    ASSERT_NE(mini, nullptr);
    RECT placed{};
    GetWindowRect(mini->m_hWnd, &placed);
    EXPECT_EQ(placed.left, floatedAt.x);
    EXPECT_EQ(placed.top, floatedAt.y);
    EXPECT_EQ(after.b->m_nMRUWidth, mruWidth);
    EXPECT_FALSE(after.c->IsVisible());
    EXPECT_TRUE(after.a->IsVisible());
    CDockBar* top = after.frame.m_site->GetDockBar(CBRS_ALIGN_TOP);
    ASSERT_EQ(top->Rows().size(), 1u);
    EXPECT_EQ(top->Rows()[0], (std::vector<CControlBar*>{after.c.get(), after.a.get()}));
    // The floating bar docks back where it came from.
    after.frame.m_site->DockToLastPlace(after.b.get());
    EXPECT_EQ(after.b->m_pDockBar, top);
}

TEST_F(BarStateTest, MissingOrNonsensicalStateLeavesTheBarsUsable) {
    CRegistryProfile profile(m_company, "app");
    {
        Bars none;
        // With no summary stored, loading reports false and the bars stay where MakeToolBar docked
        // them.
        EXPECT_FALSE(LoadBarState(*none.frame.m_site, profile, "Options\\BarState"));
        EXPECT_EQ(none.a->m_pDockBar, none.frame.m_site->GetDockBar(CBRS_ALIGN_TOP));
    }
    const std::string base = "Options\\BarState";
    // The count tells loading how many records to read; they are numbered from zero, so 3 covers
    // Bar0 to Bar2.
    profile.WriteProfileInt(base + "-Summary", "Bars", 3);
    // An unknown bar, a bar docked in a dock bar that does not exist, and a floating bar far
    // off the screen.
    profile.WriteProfileInt(base + "-Bar0", "BarID", 4711);
    profile.WriteProfileInt(base + "-Bar0", "Floating", 1);
    profile.WriteProfileInt(base + "-Bar1", "BarID", 0xE800);
    profile.WriteProfileInt(base + "-Bar1", "Docking", 0x1234);
    profile.WriteProfileInt(base + "-Bar2", "BarID", 120);
    profile.WriteProfileInt(base + "-Bar2", "Floating", 1);
    profile.WriteProfileInt(base + "-Bar2", "XPos", 90000);
    profile.WriteProfileInt(base + "-Bar2", "YPos", -90000);
    Bars bars;
    EXPECT_TRUE(LoadBarState(*bars.frame.m_site, profile, base));
    // The record names a dock bar that is not there, so the bar keeps its place at the top. It
    // also holds no visibility value, and the bar must still be visible.
    EXPECT_EQ(bars.a->m_pDockBar, bars.frame.m_site->GetDockBar(CBRS_ALIGN_TOP));
    EXPECT_TRUE(bars.a->IsVisible());
    ASSERT_TRUE(bars.b->IsFloating());
    RECT placed{};
    GetWindowRect(bars.frame.m_site->GetMiniFrame(bars.b.get())->m_hWnd, &placed);
    // The virtual screen spans all monitors and its origin can be negative, hence the sums for
    // right and bottom. PtInRect counts the left and top edges as inside, the right and bottom
    // ones as outside.
    RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    POINT corner{placed.left, placed.top};
    EXPECT_TRUE(PtInRect(&screen, corner)) << placed.left << "," << placed.top;

    // A count no frame of ours writes is not a state.
    profile.WriteProfileInt(base + "-Summary", "Bars", 100000);
    // The three records are still there, so it is the count alone that makes loading fail.
    EXPECT_FALSE(LoadBarState(*bars.frame.m_site, profile, base));
}

TEST_F(BarStateTest, ADockedBarFloatsAgainWhereItLastFloatedAfterARestart) {
    CRegistryProfile profile(m_company, "app");
    const std::string base = "Options\\BarState";
    {
        Bars before;
        // Floating once and docking again leaves the bar docked but with a remembered floating
        // position, which is the state to be saved.
        before.frame.m_site->FloatControlBar(before.b.get(), POINT{310, 260});
        before.frame.m_site->DockToLastPlace(before.b.get());
        ASSERT_FALSE(before.b->IsFloating());
        SaveBarState(*before.frame.m_site, profile, base);
    }
    // A bar that never floated keeps no floating position.
    EXPECT_EQ(profile.GetProfileInt(base + "-Bar0", "MRUFloatXPos", -1), -1);
    // The point given to FloatControlBar is stored although the bar is docked when it is saved.
    EXPECT_EQ(profile.GetProfileInt(base + "-Bar1", "MRUFloatXPos", -1), 310);

    Bars after;
    ASSERT_TRUE(LoadBarState(*after.frame.m_site, profile, base));
    // The point lies 6 pixels inside the window's left edge, while the client area of a bar docked
    // at the top starts at 10, so its client x is -4. The handler has to read the coordinate as
    // signed.
    auto doubleClickGripper = [](CControlBar& bar) {
        RECT window{};
        GetWindowRect(bar.m_hWnd, &window);
        POINT grip{window.left + 6, (window.top + window.bottom) / 2};
        ScreenToClient(bar.m_hWnd, &grip);
        SendMessageA(bar.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
    };
    doubleClickGripper(*after.b);
    ASSERT_TRUE(after.b->IsFloating());
    RECT mini{};
    GetWindowRect(after.frame.m_site->GetMiniFrame(after.b.get())->m_hWnd, &mini);
    EXPECT_EQ(mini.left, 310);
    EXPECT_EQ(mini.top, 260);
    // The other floats where it is docked now.
    RECT docked{};
    // Has to be read before the double click, which moves the bar into a mini frame.
    GetWindowRect(after.a->m_hWnd, &docked);
    doubleClickGripper(*after.a);
    ASSERT_TRUE(after.a->IsFloating());
    GetWindowRect(after.frame.m_site->GetMiniFrame(after.a.get())->m_hWnd, &mini);
    EXPECT_EQ(mini.left, docked.left);
    EXPECT_EQ(mini.top, docked.top);
}

} // namespace
