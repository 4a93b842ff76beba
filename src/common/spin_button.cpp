#include "common/spin_button.h"

#include "framework/docview/win_app.h"

#include <vsstyle.h>

#include <map>

namespace {

constexpr char kSpinClass[] = "CurvioSpinButton";

// The spin button of each subclassed buddy and the buddy's window procedure before it.
std::map<HWND, CSpinButton*> g_spinOfBuddy;
std::map<HWND, WNDPROC> g_buddyProc;

POINT Center(const RECT& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

} // namespace

CSpinButton::CSpinButton() : CSpinButton(CSpinTheme::System()) {}

CSpinButton::CSpinButton(std::shared_ptr<CSpinTheme> theme) : m_theme(std::move(theme)) {}

CSpinButton::~CSpinButton() {
    DestroyWindow();
}

void CSpinButton::RefreshTheme() {
    if (!m_theme)
        return;
    // Visual styles count as active when the program's main window has a theme (or, without
    // one, the top-level window of the button).
    HWND main = nullptr;
    if (CWinApp* app = GetApp(); app && app->m_pMainWnd)
        main = app->m_pMainWnd->m_hWnd;
    if (!main)
        main = GetAncestor(m_hWnd, GA_ROOT);
    m_theme->Refresh(main, m_hWnd);
}

bool CSpinButton::Create(int width, HWND parent, HWND buddy, UINT id) {
    if (!buddy || !IsWindow(buddy) ||
        !RegisterWindowClass(kSpinClass, CS_DBLCLKS, nullptr, LoadCursor(nullptr, IDC_ARROW)))
        return false;
    RECT rc;
    GetWindowRect(buddy, &rc);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
    m_hBuddy = buddy;
    const int border = BuddyBorder();
    const int height = rc.bottom - rc.top;
    if (!CreateEx(0, kSpinClass, "", WS_CHILD | WS_VISIBLE, rc.right - width, rc.top, width, height,
                  parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)))) {
        m_hBuddy = nullptr;
        return false;
    }
    g_spinOfBuddy[buddy] = this;
    g_buddyProc[buddy] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BuddyProc)));
    SetWindowPos(buddy, nullptr, 0, 0, rc.right - rc.left - width + border, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!IsWindowEnabled(buddy))
        EnableWindow(m_hWnd, FALSE);
    return true;
}

std::string CSpinButton::BuddyText() const {
    if (!m_hBuddy)
        return {};
    const int length = ::GetWindowTextLengthA(m_hBuddy);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(m_hBuddy, text.data(), length + 1)));
    return text;
}

void CSpinButton::SetBuddyText(const std::string& text) {
    if (m_hBuddy && text != BuddyText())
        ::SetWindowTextA(m_hBuddy, text.c_str());
}

int CSpinButton::BuddyBorder() const {
    RECT window, client;
    GetWindowRect(m_hBuddy, &window);
    GetClientRect(m_hBuddy, &client);
    return ((window.right - window.left) - (client.right - client.left)) / 2;
}

int CSpinButton::OnCreate(CREATESTRUCTA* create) {
    m_bEnabled = (create->style & WS_DISABLED) == 0;
    const int half = create->cy / 2;
    m_rcUpper = {0, 0, create->cx, half};
    m_rcLower = {0, half, create->cx, create->cy};
    RefreshTheme();
    return 0;
}

void CSpinButton::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    Draw(dc);
    EndPaint(m_hWnd, &ps);
}

void CSpinButton::Draw(HDC dc) {
    const UINT inactive = m_bEnabled ? 0u : static_cast<UINT>(DFCS_INACTIVE);
    m_upperState = (m_upperState & ~static_cast<UINT>(DFCS_INACTIVE)) | inactive;
    m_lowerState = (m_lowerState & ~static_cast<UINT>(DFCS_INACTIVE)) | inactive;
    if (m_theme && m_theme->Active()) {
        m_theme->DrawPart(dc, SPNP_UP, m_upperState, m_bUpperHot, m_rcUpper);
        m_theme->DrawPart(dc, SPNP_DOWN, m_lowerState, m_bLowerHot, m_rcLower);
        return;
    }
    RECT upper = m_rcUpper;
    RECT lower = m_rcLower;
    DrawFrameControl(dc, &upper, DFC_SCROLL, DFCS_SCROLLUP | m_upperState);
    DrawFrameControl(dc, &lower, DFC_SCROLL, DFCS_SCROLLDOWN | m_lowerState);
}

void CSpinButton::OnDestroy() {
    Unsubclass();
    CWnd::OnDestroy();
}

void CSpinButton::Unsubclass() {
    if (!m_hBuddy)
        return;
    if (auto it = g_buddyProc.find(m_hBuddy); it != g_buddyProc.end()) {
        SetWindowLongPtrA(m_hBuddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second));
        g_buddyProc.erase(it);
    }
    g_spinOfBuddy.erase(m_hBuddy);
    m_hBuddy = nullptr;
}

LRESULT CSpinButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ENABLE:
        m_bEnabled = wParam != 0;
        Repaint(false);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        CWnd::WindowProc(msg, wParam, lParam);
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (msg == WM_LBUTTONDOWN)
            RepeatLoop(point, Press::Left, WM_LBUTTONUP, 0);
        else
            RepeatLoop(point, Press::Right, WM_RBUTTONUP, 0);
        return 0;
    }
    case WM_GETDLGCODE:
        RefreshHot();
        Repaint(true);
        return CWnd::WindowProc(msg, wParam, lParam);
    case WM_THEMECHANGED:
        RefreshTheme();
        Repaint(true);
        return 0;
    case WM_PRINTCLIENT:
        // Lets WM_PRINT (window pictures, drag images) show the button as it is drawn.
        Draw(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        // Both halves cover the whole client area.
        return 1;
    default:
        return CWnd::WindowProc(msg, wParam, lParam);
    }
}

LRESULT CALLBACK CSpinButton::BuddyProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto proc = g_buddyProc.find(wnd);
    if (proc == g_buddyProc.end())
        return ::DefWindowProcA(wnd, msg, wParam, lParam);
    const WNDPROC previous = proc->second;
    auto spin = g_spinOfBuddy.find(wnd);
    if (spin == g_spinOfBuddy.end())
        return CallWindowProcA(previous, wnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        // The buddy goes first: the button forgets it.
        spin->second->Unsubclass();
        return CallWindowProcA(previous, wnd, msg, wParam, lParam);
    }
    return spin->second->OnBuddyMessage(previous, msg, wParam, lParam);
}

LRESULT CSpinButton::OnBuddyMessage(WNDPROC previous, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND buddy = m_hBuddy;
    switch (msg) {
    case WM_MOVE: {
        LRESULT result = CallWindowProcA(previous, buddy, msg, wParam, lParam);
        RECT rc;
        GetWindowRect(buddy, &rc);
        MapWindowPoints(HWND_DESKTOP, GetParent(m_hWnd), reinterpret_cast<POINT*>(&rc), 2);
        SetWindowPos(m_hWnd, nullptr, rc.right - BuddyBorder(), rc.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return result;
    }
    case WM_SETFOCUS: {
        LRESULT result = CallWindowProcA(previous, buddy, msg, wParam, lParam);
        ::SendMessageA(buddy, EM_SETSEL, 0, -1);
        return result;
    }
    case WM_KILLFOCUS:
        m_bStopRepeat = true;
        return CallWindowProcA(previous, buddy, msg, wParam, lParam);
    case WM_ENABLE:
        // Enabling the button tells it with the same WM_ENABLE and keeps its style in step.
        EnableWindow(m_hWnd, wParam != 0);
        return CallWindowProcA(previous, buddy, msg, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            RepeatLoop(Center(wParam == VK_UP ? m_rcUpper : m_rcLower), Press::Key, WM_KEYUP,
                       wParam);
            return 0;
        }
        return CallWindowProcA(previous, buddy, msg, wParam, lParam);
    default:
        return CallWindowProcA(previous, buddy, msg, wParam, lParam);
    }
}

CSpinButton::Half CSpinButton::HalfAt(POINT point) const {
    if (PtInRect(&m_rcUpper, point))
        return Half::Upper;
    if (PtInRect(&m_rcLower, point))
        return Half::Lower;
    return Half::None;
}

void CSpinButton::Step(Half half, Press press) {
    const bool up = half == Half::Upper;
    if (press == Press::Right) {
        if (up)
            OnLargeStepUp();
        else
            OnLargeStepDown();
    } else if (up) {
        OnSmallStepUp();
    } else {
        OnSmallStepDown();
    }
}

void CSpinButton::SetPressed(Half half, bool pressed) {
    UINT& state = half == Half::Upper ? m_upperState : m_lowerState;
    if (pressed)
        state |= DFCS_PUSHED;
    else
        state &= ~static_cast<UINT>(DFCS_PUSHED);
}

void CSpinButton::Repaint(bool now) {
    InvalidateRect(m_hWnd, nullptr, FALSE);
    if (now)
        UpdateWindow(m_hWnd);
}

void CSpinButton::RefreshHot() {
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(m_hWnd, &cursor);
    m_bUpperHot = PtInRect(&m_rcUpper, cursor) != FALSE;
    m_bLowerHot = !m_bUpperHot && PtInRect(&m_rcLower, cursor) != FALSE;
}

void CSpinButton::StartRepeatTimer(UINT ms) {
    SetTimer(m_hWnd, kSpinRepeatTimer, ms, nullptr);
}

void CSpinButton::StopRepeatTimer() {
    KillTimer(m_hWnd, kSpinRepeatTimer);
}

void CSpinButton::RepeatLoop(POINT point, Press press, UINT endMessage, WPARAM endKey) {
    if (GetCapture() || !m_hBuddy || !IsWindowEnabled(m_hBuddy))
        return;
    const Half half = HalfAt(point);
    if (half == Half::None)
        return;
    SetPressed(half, true);
    Repaint(true);
    m_bStopRepeat = false;
    Step(half, press);
    StartRepeatTimer(kSpinFirstDelayMs);
    SetCapture(m_hWnd);

    const RECT& area = half == Half::Upper ? m_rcUpper : m_rcLower;
    bool firstExpiry = true;
    bool running = true; // false while the pointer is off the pressed half
    MSG msg;
    while (GetCapture() == m_hWnd && !m_bStopRepeat) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got < 0)
            break;
        if (msg.message == WM_TIMER && msg.hwnd == m_hWnd && msg.wParam == kSpinRepeatTimer) {
            // A stale expiry after the pause stopped the timer counts for nothing.
            if (!running)
                continue;
            if (firstExpiry) {
                firstExpiry = false;
                StartRepeatTimer(kSpinRepeatMs);
            }
            Step(half, press);
            continue;
        }
        if (msg.message == WM_MOUSEMOVE && msg.hwnd == m_hWnd && press != Press::Key) {
            const POINT at{static_cast<short>(LOWORD(msg.lParam)),
                           static_cast<short>(HIWORD(msg.lParam))};
            const bool over = PtInRect(&area, at) != FALSE;
            if (over && !running) {
                running = true;
                SetPressed(half, true);
                Repaint(true);
                StartRepeatTimer(kSpinRepeatMs);
            } else if (!over && running) {
                running = false;
                SetPressed(half, false);
                Repaint(true);
                StopRepeatTimer();
            }
            continue;
        }
        if (msg.message == endMessage && (endMessage != WM_KEYUP || msg.wParam == endKey))
            break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    if (m_hBuddy)
        SetFocus(m_hBuddy);
    ReleaseCapture();
    StopRepeatTimer();
    SetPressed(Half::Upper, false);
    SetPressed(Half::Lower, false);
    Repaint(true);
}
