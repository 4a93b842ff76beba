#pragma once
// The program's up/down button: a narrow window glued to the right edge of an edit box (its
// buddy). A left click or an arrow key in the buddy makes a small step, a right click a large
// one; holding repeats the step after half a second, then twenty times a second, pausing while
// the pointer is off the pressed half. Subclasses supply the steps. It draws itself with the
// visual style's "SPIN" parts when visual styles are active, with classic scroll arrows
// otherwise.
#include "common/spin_theme.h"
#include "framework/window/wnd.h"

#include <memory>
#include <string>

// The repeat timer of every spin button.
inline constexpr UINT_PTR kSpinRepeatTimer = 321;
inline constexpr UINT kSpinFirstDelayMs = 500;
inline constexpr UINT kSpinRepeatMs = 50;

class CSpinButton : public CWnd {
public:
    // Draws with the system's visual style when one is active.
    CSpinButton();
    ~CSpinButton() override;

    // Creates the button (`width` pixels wide) as a visible child of `parent` over the right
    // border of `buddy`, which gets narrower by the same amount. False when the window could
    // not be made.
    bool Create(int width, HWND parent, HWND buddy, UINT id);
    HWND Buddy() const { return m_hBuddy; }
    std::string BuddyText() const;
    // Writes `text` into the buddy unless it shows it already: a step at the end of the range
    // then tells the buddy's owner of no change.
    void SetBuddyText(const std::string& text);

    // DrawFrameControl state words of the halves (DFCS_INACTIVE, DFCS_PUSHED).
    UINT UpperState() const { return m_upperState; }
    UINT LowerState() const { return m_lowerState; }

protected:
    // Draws with `theme`; without one, always classic.
    explicit CSpinButton(std::shared_ptr<CSpinTheme> theme);

    // The four steps, in slot order; the base does nothing.
    virtual void OnLargeStepDown() {}
    virtual void OnLargeStepUp() {}
    virtual void OnSmallStepDown() {}
    virtual void OnSmallStepUp() {}

    // The repeat timer; tests watch the intervals through these.
    virtual void StartRepeatTimer(UINT ms);
    virtual void StopRepeatTimer();

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTA* create) override;
    void OnPaint() override;
    void OnDestroy() override;

private:
    enum class Half { None, Upper, Lower };
    enum class Press { Left, Right, Key };

    static LRESULT CALLBACK BuddyProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnBuddyMessage(WNDPROC previous, UINT msg, WPARAM wParam, LPARAM lParam);

    // Steps while the button or key is held; `endKey` is the key of a keyboard press.
    void RepeatLoop(POINT point, Press press, UINT endMessage, WPARAM endKey);
    void Step(Half half, Press press);
    void Draw(HDC dc);
    void RefreshTheme();
    Half HalfAt(POINT point) const;
    void SetPressed(Half half, bool pressed);
    void Repaint(bool now);
    void RefreshHot();
    void Unsubclass();
    // The buddy's border width: half the difference of its window and client widths.
    int BuddyBorder() const;

    std::shared_ptr<CSpinTheme> m_theme;
    HWND m_hBuddy = nullptr;
    RECT m_rcUpper{};
    RECT m_rcLower{};
    UINT m_upperState = 0;
    UINT m_lowerState = 0;
    bool m_bUpperHot = false;
    bool m_bLowerHot = false;
    bool m_bEnabled = true;
    // Set by the buddy's losing the focus: the running repetition ends.
    bool m_bStopRepeat = false;
};
