// The spin button driven by queued button, key, mouse-move and timer messages: the messages are
// posted before the press, so its repeat loop reads them in order. The test button records the
// steps it makes and the repeat timer intervals it asks for instead of starting real timers.
// Its drawing is printed into a picture, with a recording visual style or with none.
#include "common/spin_button.h"
#include "common/step_spin_buttons.h"
#include "win/support/gdi_picture.h"

#include <gtest/gtest.h>

#include <vsstyle.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSpinWidth = 17;

// Replaces the step and timer hooks of the real button with recorders. As no real timer runs, a
// repetition happens exactly when a test has queued a WM_TIMER for it, and the results do not
// depend on the clock.
class CRecordingSpin : public CSpinButton {
public:
    CRecordingSpin() = default;
    explicit CRecordingSpin(std::shared_ptr<CSpinTheme> theme) : CSpinButton(std::move(theme)) {}

    std::vector<std::string> steps;
    std::vector<int> timer; // intervals started; -1 for a stop
    // Runs inside the press's repeat loop, so a test can look at the held button or change the
    // focus in the middle of a press.
    std::function<void()> onStep;

protected:
    void OnLargeStepDown() override { Record("large down"); }
    void OnLargeStepUp() override { Record("large up"); }
    void OnSmallStepDown() override { Record("small down"); }
    void OnSmallStepUp() override { Record("small up"); }
    void StartRepeatTimer(UINT ms) override { timer.push_back(static_cast<int>(ms)); }
    void StopRepeatTimer() override { timer.push_back(-1); }

private:
    void Record(const char* step) {
        // Recorded before the callback runs, so onStep already counts the current step.
        steps.push_back(step);
        if (onStep)
            onStep();
    }
};

// Gives each test a parent with two edit boxes: the buddy the button attaches to, holding "50",
// and another one that can take the focus away from it. The windows belong to the test's thread,
// so their posted messages and those of the button share one queue in a fixed order.
class SpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_parent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 300, 300, 200, 100,
                                   nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
        m_buddy = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "50", WS_CHILD | WS_VISIBLE, 10, 10, 80,
                                  24, m_parent, nullptr, nullptr, nullptr);
        m_other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 50, 80, 24, m_parent,
                                  nullptr, nullptr, nullptr);
        ASSERT_NE(m_buddy, nullptr);
        // Messages left over from creating the windows would otherwise be read by the first press.
        Drain();
    }
    // Destroys the two edit boxes along with their parent. A button declared in a test body is
    // already gone by then.
    void TearDown() override { DestroyWindow(m_parent); }

    // Leaves nothing in the queue that the next press would read.
    static void Drain() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }

    // Each coordinate is cut to 16 bits: -20 travels as 0xFFEC and is read back as signed.
    static LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }
    // Upper and Lower give the middle of each half: for a height of 24 they lie at y 6 and 18, on
    // either side of the border at 12.
    POINT Upper(const CSpinButton& spin) const { return {kSpinWidth / 2, Height(spin) / 4}; }
    POINT Lower(const CSpinButton& spin) const { return {kSpinWidth / 2, Height(spin) * 3 / 4}; }
    static int Height(const CSpinButton& spin) {
        RECT rc;
        GetClientRect(spin.m_hWnd, &rc);
        // A client rectangle starts at 0, so its bottom is the height. It is read from the window
        // because Create takes the height from the buddy.
        return rc.bottom;
    }
    static void Post(const CSpinButton& spin, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        PostMessageA(spin.m_hWnd, msg, wParam, lParam);
    }
    // A posted WM_TIMER keeps its place in the queue, whereas messages of real timers are produced
    // when nothing else is waiting.
    static void PostTimer(const CSpinButton& spin) { Post(spin, WM_TIMER, kSpinRepeatTimer); }

    HWND m_parent = nullptr;
    HWND m_buddy = nullptr;
    HWND m_other = nullptr;
};

RECT RectIn(HWND wnd, HWND parent) {
    RECT rc;
    GetWindowRect(wnd, &rc);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

TEST_F(SpinButtonTest, CoversTheBuddysRightBorderAndFollowsItsMoves) {
    // Measured before Create, which narrows the buddy to make room for the button.
    const RECT before = RectIn(m_buddy, m_parent);
    CRecordingSpin spin;
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    EXPECT_EQ(GetDlgCtrlID(spin.m_hWnd), 1000);
    EXPECT_TRUE(IsWindowVisible(spin.m_hWnd));

    RECT window, client;
    GetWindowRect(m_buddy, &window);
    GetClientRect(m_buddy, &client);
    // The difference between window and client width counts both edges: (80 - 76) / 2 = 2.
    const int border = ((window.right - window.left) - client.right) / 2;
    ASSERT_EQ(border, 2); // the client edge
    const RECT buddy = RectIn(m_buddy, m_parent);
    RECT rc = RectIn(spin.m_hWnd, m_parent);
    // The buddy shrinks to 80 - 17 + 2 = 65. It then spans 10 to 75 while the button spans 73 to
    // 90, so the button hides the buddy's right border and the pair ends where the buddy ended
    // before.
    EXPECT_EQ(buddy.right - buddy.left, 80 - kSpinWidth + border);
    EXPECT_EQ(rc.left, before.right - kSpinWidth);
    EXPECT_EQ(rc.right, before.right);
    EXPECT_EQ(rc.top, buddy.top);
    EXPECT_EQ(rc.bottom - rc.top, buddy.bottom - buddy.top);

    SetWindowPos(m_buddy, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    rc = RectIn(spin.m_hWnd, m_parent);
    // After the move the button starts at 30 + 65 - 2 = 93, keeping the same overlap.
    EXPECT_EQ(rc.left, 30 + buddy.right - buddy.left - border);
    EXPECT_EQ(rc.top, 40);
}

TEST_F(SpinButtonTest, PressStepsOnceThenRepeatsAfterTheFirstDelay) {
    CRecordingSpin spin;
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    // The focus starts elsewhere, so finding it in the buddy afterwards shows that the press moved
    // it there.
    SetFocus(m_other);
    struct Case {
        UINT down;
        UINT up;
        bool upper;
        const char* step;
    };
    const Case cases[] = {
        {WM_LBUTTONDOWN, WM_LBUTTONUP, true, "small up"},
        {WM_LBUTTONDOWN, WM_LBUTTONUP, false, "small down"},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, true, "large up"},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, false, "large down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        spin.steps.clear();
        spin.timer.clear();
        UINT statesWhileHeld = 0;
        // Read during the step, since the pushed state is gone again once the press has ended.
        spin.onStep = [&] { statesWhileHeld = c.upper ? spin.UpperState() : spin.LowerState(); };
        PostTimer(spin);
        PostTimer(spin);
        PostTimer(spin);
        // The other button's release does not end the press.
        Post(spin, c.down == WM_LBUTTONDOWN ? WM_RBUTTONUP : WM_LBUTTONUP);
        Post(spin, c.up);
        PostTimer(spin); // after the release: not read by the loop
        // The press is sent and returns when its loop ends. Its release therefore has to be in the
        // queue already, or the loop would wait for one without end.
        spin.SendMessage(c.down, 0, At(c.upper ? Upper(spin) : Lower(spin)));
        // One step from the press itself and three from the timers queued before the release.
        EXPECT_EQ(spin.steps, std::vector<std::string>(4, c.step));
        // The press asks for 500 ms, the first repetition changes that to 50, and the release
        // stops the timer. The later repetitions do not start it again.
        EXPECT_EQ(spin.timer, (std::vector<int>{500, 50, -1}));
        EXPECT_EQ(statesWhileHeld & DFCS_PUSHED, static_cast<UINT>(DFCS_PUSHED));
        EXPECT_EQ(spin.UpperState() & DFCS_PUSHED, 0u);
        EXPECT_EQ(spin.LowerState() & DFCS_PUSHED, 0u);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(GetFocus(), m_buddy);
        // Takes out the timer message queued behind the release, which the next case's loop would
        // count as a step.
        Drain();
        SetFocus(m_other);
    }
}

TEST_F(SpinButtonTest, MovingOffThePressedHalfPausesAndComingBackResumesAtOnce) {
    CRecordingSpin spin;
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    const POINT upper = Upper(spin);
    const POINT lower = Lower(spin);
    std::vector<UINT> pressedStates;
    PostTimer(spin);                                          // step 2, now 50 ms
    Post(spin, WM_MOUSEMOVE, MK_LBUTTON, At(lower));          // off the half: paused
    PostTimer(spin);                                          // stale: no step
    // The height still matches the upper half, but x lies outside the button, so the press has to
    // stay paused.
    Post(spin, WM_MOUSEMOVE, MK_LBUTTON, At({-20, upper.y})); // still off
    Post(spin, WM_MOUSEMOVE, MK_LBUTTON, At(upper));          // back: 50 ms at once
    PostTimer(spin);                                          // step 3
    Post(spin, WM_LBUTTONUP, 0, At(upper));
    spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(upper));
    // The press, the first timer and the timer after the return make three; the stale timer adds
    // none.
    EXPECT_EQ(spin.steps.size(), 3u);
    // The first delay, the fast repetition, the stop on leaving, the fast interval again on return
    // without a new 500 ms wait, and the stop on release.
    EXPECT_EQ(spin.timer, (std::vector<int>{500, 50, -1, 50, -1}));
}

TEST_F(SpinButtonTest, ArrowKeysInTheBuddyStepAndRepeatUntilTheirRelease) {
    CRecordingSpin spin;
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    SetFocus(m_buddy);
    // The queue up to the release of VK_UP holds three timers, and between them messages that must
    // neither end the loop nor start another.
    PostTimer(spin);
    PostMessageA(m_buddy, WM_KEYDOWN, VK_UP, 0); // auto-repeat while held: no second loop
    Post(spin, WM_MOUSEMOVE, 0, At({-20, -20})); // the mouse does not pause a key
    PostTimer(spin);
    PostMessageA(m_buddy, WM_KEYUP, VK_DOWN, 0); // another key's release
    PostTimer(spin);
    PostMessageA(m_buddy, WM_KEYUP, VK_UP, 0);
    // The key goes to the buddy, not to the button: the button has replaced the buddy's window
    // procedure and sees it there. The call returns when the loop reads the release.
    SendMessageA(m_buddy, WM_KEYDOWN, VK_UP, 0);
    // The key press and the three timers; the auto-repeated key and the release of VK_DOWN change
    // nothing.
    EXPECT_EQ(spin.steps, std::vector<std::string>(4, "small up"));
    EXPECT_EQ(spin.timer, (std::vector<int>{500, 50, -1}));
    Drain();

    spin.steps.clear();
    // With the release already waiting and no timer before it, the press makes a single step.
    PostMessageA(m_buddy, WM_KEYUP, VK_DOWN, 0);
    SendMessageA(m_buddy, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(spin.steps, std::vector<std::string>{"small down"});
    // Other keys reach the edit box.
    SendMessageA(m_buddy, WM_CHAR, '7', 0);
    char text[16] = {};
    GetWindowTextA(m_buddy, text, sizeof text);
    EXPECT_NE(std::string(text).find('7'), std::string::npos);
}

TEST_F(SpinButtonTest, LosingTheFocusEndsTheRepetition) {
    CRecordingSpin spin;
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    SetFocus(m_buddy);
    spin.onStep = [&] {
        // The second step comes from the first timer, so the focus leaves while three more timers
        // are still queued. A loop that went on would reach five steps.
        if (spin.steps.size() == 2)
            SetFocus(m_other);
    };
    for (int i = 0; i < 4; ++i)
        PostTimer(spin);
    // Ends the loop even if losing the focus did not, so that a failure shows up in the step count
    // and not as a hang.
    PostMessageA(m_buddy, WM_KEYUP, VK_UP, 0);
    SendMessageA(m_buddy, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(spin.steps.size(), 2u);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(spin.timer.back(), -1);
}

TEST_F(SpinButtonTest, ADisabledBuddyDisablesAndGreysTheButton) {
    CRecordingSpin spin;
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    EnableWindow(m_buddy, FALSE);
    EXPECT_FALSE(IsWindowEnabled(spin.m_hWnd));
    UpdateWindow(spin.m_hWnd);
    EXPECT_EQ(spin.UpperState() & DFCS_INACTIVE, static_cast<UINT>(DFCS_INACTIVE));
    EXPECT_EQ(spin.LowerState() & DFCS_INACTIVE, static_cast<UINT>(DFCS_INACTIVE));
    // Sent messages reach a disabled window, unlike real mouse and key input, so the button has to
    // refuse them itself. No release is queued, so a loop started here would not end.
    spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(Upper(spin)));
    SendMessageA(m_buddy, WM_KEYDOWN, VK_UP, 0);
    EXPECT_TRUE(spin.steps.empty());

    EnableWindow(m_buddy, TRUE);
    EXPECT_TRUE(IsWindowEnabled(spin.m_hWnd));
    UpdateWindow(spin.m_hWnd);
    EXPECT_EQ(spin.UpperState() & DFCS_INACTIVE, 0u);
}

TEST_F(SpinButtonTest, DestroyingTheButtonGivesTheBuddyItsProcedureBack) {
    // Taken before Create, which puts the button's own procedure in its place.
    const LONG_PTR original = GetWindowLongPtrA(m_buddy, GWLP_WNDPROC);
    {
        CRecordingSpin spin;
        ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
        EXPECT_NE(GetWindowLongPtrA(m_buddy, GWLP_WNDPROC), original);
    }
    // A procedure left behind would go on serving the buddy for a button that no longer exists.
    EXPECT_EQ(GetWindowLongPtrA(m_buddy, GWLP_WNDPROC), original);
}

TEST_F(SpinButtonTest, NumberSpinStepsTheBuddysNumberWithinItsRange) {
    // As the cases show, the range is 1 to 99, the left button steps by 1 and the right one by 10.
    CNumberSpinButton spin(1, 99, 1, 10);
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    struct Case {
        const char* before;
        UINT down;
        UINT up;
        bool upper;
        const char* after;
    };
    // Steps stop at the ends of the range: 95 + 10 gives 99 and 5 - 10 gives 1. Text that is no
    // number leads to 1 after a step up, and a number too large for the range leads to 99.
    const Case cases[] = {
        {"95", WM_RBUTTONDOWN, WM_RBUTTONUP, true, "99"},
        {"50", WM_RBUTTONDOWN, WM_RBUTTONUP, false, "40"},
        {"5", WM_RBUTTONDOWN, WM_RBUTTONUP, false, "1"},
        {"50", WM_LBUTTONDOWN, WM_LBUTTONUP, true, "51"},
        {"1", WM_LBUTTONDOWN, WM_LBUTTONUP, false, "1"},
        {"abc", WM_LBUTTONDOWN, WM_LBUTTONUP, true, "1"},
        {"99999999999999", WM_LBUTTONDOWN, WM_LBUTTONUP, true, "99"},
        // The user typed over a value the button had written: it steps from the text.
        {"95", WM_RBUTTONDOWN, WM_RBUTTONUP, true, "99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        SetWindowTextA(m_buddy, c.before);
        // Queued before the press so that it makes one step and ends.
        Post(spin, c.up);
        spin.SendMessage(c.down, 0, At(c.upper ? Upper(spin) : Lower(spin)));
        char text[32] = {};
        GetWindowTextA(m_buddy, text, sizeof text);
        EXPECT_STREQ(text, c.after);
        Drain();
    }
}

// A visual style that records what the button asks of it. The window theme and the "SPIN"
// theme can each be missing.
struct FakeTheme {
    struct Part {
        int part;
        int state;
        RECT rc;
        // RECT has no comparison of its own, and the tests compare lists of parts.
        bool operator==(const Part& o) const {
            return part == o.part && state == o.state && EqualRect(&rc, &o.rc);
        }
    };
    // The members are static because the theme functions are called through plain function
    // pointers that carry no object.
    static inline bool windowThemed = true;
    static inline bool spinOpens = true;
    static inline std::vector<HWND> asked;
    static inline std::vector<std::wstring> opened;
    static inline std::vector<HTHEME> closed;
    static inline std::vector<Part> drawn;
    static inline std::vector<HTHEME> drawnWith;
    static inline std::vector<HDC> drawnInto;
    // Counts up with every successful open and is not reset by Make, so two opened themes never
    // share a handle and a stale one can be told from the current one.
    static inline UINT_PTR lastHandle = 0x5000;

    static HTHEME WINAPI GetWindowTheme(HWND wnd) {
        asked.push_back(wnd);
        return windowThemed ? reinterpret_cast<HTHEME>(0x4000) : nullptr;
    }
    static HTHEME WINAPI OpenThemeData(HWND, LPCWSTR classes) {
        opened.push_back(classes);
        return spinOpens ? reinterpret_cast<HTHEME>(++lastHandle) : nullptr;
    }
    static HRESULT WINAPI CloseThemeData(HTHEME theme) {
        closed.push_back(theme);
        return S_OK;
    }
    static HRESULT WINAPI DrawThemeBackground(HTHEME theme, HDC dc, int part, int state,
                                              const RECT* rc, const RECT*) {
        // Copies the rectangle, since the pointer belongs to the caller.
        drawn.push_back({part, state, *rc});
        drawnWith.push_back(theme);
        drawnInto.push_back(dc);
        return S_OK;
    }
    // Restores both switches and clears the open and close records, so a test has to turn a switch
    // off after this call. The drawing records are cleared by Print.
    static std::shared_ptr<CSpinTheme> Make() {
        windowThemed = true;
        spinOpens = true;
        asked.clear();
        opened.clear();
        closed.clear();
        ThemeFunctions functions;
        functions.getWindowTheme = GetWindowTheme;
        functions.openThemeData = OpenThemeData;
        functions.closeThemeData = CloseThemeData;
        functions.drawThemeBackground = DrawThemeBackground;
        return std::make_shared<CSpinTheme>(functions);
    }
    static HTHEME Current() { return reinterpret_cast<HTHEME>(lastHandle); }
};

// A 32-bit picture of the button's client area as WM_PRINTCLIENT draws it, with the theme
// calls that drawing made.
struct Picture {
    std::vector<COLORREF> pixels;
    std::vector<FakeTheme::Part> parts;
    std::vector<HTHEME> themes;
    // Turns false when a theme call drew into another device context than the one sent with
    // WM_PRINTCLIENT; stays true when there were no theme calls.
    bool intoPicture = true;
};

// Clears the drawing records, lets the button print itself and copies what was recorded. The
// message is sent, so the records are complete when the drawing callback returns. It can also be
// called from onStep, to picture a button that is being held.
Picture Print(const CSpinButton& spin) {
    RECT client;
    GetClientRect(spin.m_hWnd, &client);
    FakeTheme::drawn.clear();
    FakeTheme::drawnWith.clear();
    FakeTheme::drawnInto.clear();
    Picture picture;
    HDC used = nullptr;
    picture.pixels = curvio::test::DrawnPicture(SIZE{client.right, client.bottom}, [&](HDC dc) {
        used = dc;
        SendMessageA(spin.m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
    picture.parts = FakeTheme::drawn;
    picture.themes = FakeTheme::drawnWith;
    for (HDC dc : FakeTheme::drawnInto)
        picture.intoPicture = picture.intoPicture && dc == used;
    return picture;
}

// The classic arrows in the given states, as the button draws them without a visual style.
std::vector<COLORREF> ClassicArrows(const CSpinButton& spin, UINT upper, UINT lower) {
    RECT client;
    GetClientRect(spin.m_hWnd, &client);
    return curvio::test::DrawnPicture(SIZE{client.right, client.bottom}, [&](HDC dc) {
        // Integer division gives an odd row to the lower half: a height of 25 splits into 12 and
        // 13.
        RECT top{0, 0, client.right, client.bottom / 2};
        RECT bottom{0, client.bottom / 2, client.right, client.bottom};
        DrawFrameControl(dc, &top, DFC_SCROLL, DFCS_SCROLLUP | upper);
        DrawFrameControl(dc, &bottom, DFC_SCROLL, DFCS_SCROLLDOWN | lower);
    });
}

TEST_F(SpinButtonTest, AVisualStyleDrawsTheSpinPartsInTheStateOfEachHalf) {
    CRecordingSpin spin(FakeTheme::Make());
    ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
    // Styles are active because the button's top-level window has a theme.
    EXPECT_EQ(FakeTheme::asked, std::vector<HWND>{m_parent});
    EXPECT_EQ(FakeTheme::opened, std::vector<std::wstring>{L"SPIN"});
    const int height = Height(spin);
    const RECT upper{0, 0, kSpinWidth, height / 2};
    const RECT lower{0, height / 2, kSpinWidth, height};
    // SetCursorPos takes screen coordinates, so the button's corner is needed to aim at points
    // inside it.
    POINT origin{0, 0};
    ClientToScreen(spin.m_hWnd, &origin);

    struct Case {
        const char* name;
        std::function<void()> into; // brings the button into the state
        int upperState;
        int lowerState;
    };
    Picture held;
    // The pressed look lasts only as long as the loop, so the picture is taken from the step
    // callback. The callback is removed afterwards because it would overwrite held.
    auto press = [&](POINT at) {
        spin.onStep = [&] { held = Print(spin); };
        Post(spin, WM_LBUTTONUP, 0, At(at));
        spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(at));
        spin.onStep = nullptr;
    };
    auto hover = [&](POINT at) {
        SetCursorPos(origin.x + at.x, origin.y + at.y);
        // Gives the button a message to handle with the cursor already in place, without a press
        // or a posted mouse move.
        spin.SendMessage(WM_GETDLGCODE);
    };
    // The order matters: the last case relies on the buddy still being disabled by the one before
    // it.
    const Case cases[] = {
        {"normal",
         [&] {
             hover({-50, -50});
         },
         UPS_NORMAL, DNS_NORMAL},
        {"upper hot", [&] { hover(Upper(spin)); }, UPS_HOT, DNS_NORMAL},
        {"lower hot", [&] { hover(Lower(spin)); }, UPS_NORMAL, DNS_HOT},
        {"upper pressed", [&] { press(Upper(spin)); }, UPS_PRESSED, DNS_NORMAL},
        {"lower pressed", [&] { press(Lower(spin)); }, UPS_NORMAL, DNS_PRESSED},
        {"disabled", [&] { EnableWindow(m_buddy, FALSE); }, UPS_DISABLED, DNS_DISABLED},
        {"disabled and hot", [&] { hover(Upper(spin)); }, UPS_DISABLED, DNS_DISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the cursor away first, so that a hot half does not carry over from the previous
        // case.
        hover({-50, -50});
        held = {};
        c.into();
        // A press has already left its picture in held; the other states last, so they are printed
        // now.
        const Picture picture = held.parts.empty() ? Print(spin) : held;
        EXPECT_EQ(picture.parts, (std::vector<FakeTheme::Part>{{SPNP_UP, c.upperState, upper},
                                                               {SPNP_DOWN, c.lowerState, lower}}));
        // Both halves must be drawn with the opened "SPIN" theme, not with the handle of the
        // window's theme.
        EXPECT_EQ(picture.themes, std::vector<HTHEME>(2, FakeTheme::Current()));
        EXPECT_TRUE(picture.intoPicture);
        Drain();
    }
}

TEST_F(SpinButtonTest, WithoutTheLibraryOrAThemeTheButtonDrawsClassicArrows) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CSpinTheme>()> theme;
    };
    // The theme is made inside the loop, just before its button, because the fakes share static
    // switches that a later Make would set back.
    const Case cases[] = {
        {"no visual-style library", [] { return nullptr; }},
        {"the system's library, no style active", [] { return CSpinTheme::System(); }},
        {"the main window has no theme",
         [] {
             auto theme = FakeTheme::Make();
             FakeTheme::windowThemed = false;
             return theme;
         }},
        {"no SPIN theme",
         [] {
             auto theme = FakeTheme::Make();
             FakeTheme::spinOpens = false;
             return theme;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingSpin spin(c.theme());
        ASSERT_TRUE(spin.Create(kSpinWidth, m_parent, m_buddy, 1000));
        Picture held;
        spin.onStep = [&] { held = Print(spin); };
        Post(spin, WM_LBUTTONUP, 0, At(Lower(spin)));
        spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(Lower(spin)));
        EXPECT_TRUE(held.parts.empty());
        // Compared as a plain condition, so a failure does not print the pixels of both pictures.
        // The expected picture needs nothing but the button's size, so it can be drawn after the
        // press has ended.
        EXPECT_TRUE(held.pixels == ClassicArrows(spin, 0, DFCS_PUSHED));
        EnableWindow(m_buddy, FALSE);
        const Picture disabled = Print(spin);
        EXPECT_TRUE(disabled.parts.empty());
        EXPECT_TRUE(disabled.pixels == ClassicArrows(spin, DFCS_INACTIVE, DFCS_INACTIVE));
        // The next case attaches a new button to the same buddy, which therefore has to be enabled
        // and released from this one.
        EnableWindow(m_buddy, TRUE);
        spin.DestroyWindow();
        Drain();
    }
}

TEST_F(SpinButtonTest, AThemeChangeReopensTheSpinThemeAndTheLastButtonClosesIt) {
    // The test keeps a share of the theme beside the button's own, which lets it see below who
    // closes the handle.
    std::shared_ptr<CSpinTheme> theme = FakeTheme::Make();
    auto spin = std::make_unique<CRecordingSpin>(theme);
    ASSERT_TRUE(spin->Create(kSpinWidth, m_parent, m_buddy, 1000));
    const HTHEME first = FakeTheme::Current();

    // Styles switched off: the open theme goes and the arrows are classic.
    FakeTheme::windowThemed = false;
    // The old handle has to be closed, and no new one opened, because the window has no theme any
    // more.
    spin->SendMessage(WM_THEMECHANGED);
    EXPECT_EQ(FakeTheme::closed, std::vector<HTHEME>{first});
    EXPECT_TRUE(Print(*spin).parts.empty());
    // And on again: a new "SPIN" theme draws.
    FakeTheme::windowThemed = true;
    spin->SendMessage(WM_THEMECHANGED);
    EXPECT_EQ(FakeTheme::opened, (std::vector<std::wstring>{L"SPIN", L"SPIN"}));
    // Handles count up with each open, so a different one proves that the theme was opened anew
    // and not kept.
    EXPECT_NE(FakeTheme::Current(), first);
    EXPECT_EQ(Print(*spin).themes, std::vector<HTHEME>(2, FakeTheme::Current()));

    // The theme outlives the button while someone holds it, and closes its handle when it goes.
    const HTHEME second = FakeTheme::Current();
    // Destroying the button closes nothing yet, as the test still holds the theme.
    spin.reset();
    EXPECT_EQ(FakeTheme::closed, std::vector<HTHEME>{first});
    // The last share goes, and with it the second handle; the first was closed at the theme change
    // and must not be closed twice.
    theme.reset();
    EXPECT_EQ(FakeTheme::closed, (std::vector<HTHEME>{first, second}));

    // The system's theme is one for every button alive.
    std::shared_ptr<CSpinTheme> system = CSpinTheme::System();
    ASSERT_NE(system, nullptr); // Wine has the library, without an active style
    EXPECT_EQ(CSpinTheme::System(), system);
}

} // namespace
