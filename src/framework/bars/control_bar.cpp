#include "framework/bars/control_bar.h"

#include "framework/bars/bar_drag.h"
#include "framework/bars/bar_site.h"
#include "framework/docview/frame_wnd.h"
#include "framework/system/resource_module.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {
// The n-th newline-separated part of a command's string.
std::string CommandStringPart(UINT id, int part) {
    std::string text = LoadResString(id);
    size_t start = 0;
    for (int i = 0; i < part; ++i) {
        size_t next = text.find('\n', start);
        if (next == std::string::npos)
            return {};
        start = next + 1;
    }
    return text.substr(start, text.find('\n', start) - start);
}

// Update requests of a frame's bars go the whole command route: the active view and document,
// the active child frame, the frame, the application.
class CFrameRoute : public CCmdTarget {
public:
    explicit CFrameRoute(CFrameWnd& frame) : m_frame(frame) {}
    bool OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) override {
        return m_frame.RouteCommand(id, request, ui);
    }

private:
    CFrameWnd& m_frame;
};
} // namespace

std::string CommandPrompt(UINT id) {
    return CommandStringPart(id, 0);
}

std::string CommandTip(UINT id) {
    return CommandStringPart(id, 1);
}

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    if (m_pSite)
        m_pSite->ForgetBar(this);
}

bool CControlBar::IsHorz() const {
    if (IsFloating())
        return true;
    return (m_dwBarStyle & CBRS_ORIENT_HORZ) != 0;
}

bool CControlBar::IsVisible() const {
    return m_hWnd && (GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

UINT CControlBar::GetBarId() const {
    return m_hWnd ? static_cast<UINT>(GetDlgCtrlID(m_hWnd)) : 0;
}

SIZE CControlBar::CalcFixedLayout(bool, bool) {
    return SIZE{0, 0};
}

SIZE CControlBar::CalcDynamicLayout(int, DWORD mode) {
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

SIZE CControlBar::MeasureLayout(int length, DWORD mode) {
    return CalcDynamicLayout(length, mode & ~LM_COMMIT);
}

void CControlBar::OnUpdateCmdUI(CCmdTarget*, bool) {}

HWND CControlBar::GetDockSiteWindow() const {
    return m_pSite ? m_pSite->FrameWindow() : GetParent(m_hWnd);
}

bool CControlBar::CreateControl(const char* className, DWORD style, HWND parent, UINT id) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    HWND wnd = CreateWindowExA(0, className, "", style, 0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
    return wnd && Attach(wnd);
}

bool CControlBar::Attach(HWND wnd) {
    if (!SetWindowSubclass(wnd, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this))) {
        ::DestroyWindow(wnd);
        return false;
    }
    m_hWnd = wnd;
    m_bSubclassed = true;
    return true;
}

LRESULT CALLBACK CControlBar::SubclassProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<CControlBar*>(data);
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(wnd, SubclassProc, 1);
        self->m_bSubclassed = false;
        self->m_hWnd = nullptr;
        return DefSubclassProc(wnd, msg, wParam, lParam);
    }
    return self->WindowProc(msg, wParam, lParam);
}

LRESULT CControlBar::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_IDLEUPDATECMDUI:
        if (IsVisible()) {
            HWND frame = GetDockSiteWindow();
            CWnd* target = CWnd::FromHandle(frame);
            if (auto* frameWnd = dynamic_cast<CFrameWnd*>(target)) {
                CFrameRoute route(*frameWnd);
                OnUpdateCmdUI(&route, wParam != 0);
            } else if (target) {
                OnUpdateCmdUI(target, wParam != 0);
            }
        }
        return 0;
    case WM_HELPHITTEST: {
        // A control on the bar has the help of its command; the bar itself has none.
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        HWND child = ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
        const int id = child && child != m_hWnd ? GetDlgCtrlID(child) : 0;
        return id != 0 ? kHelpIdCommandBase + id : kHelpIdNone;
    }
    case WM_NCHITTEST:
        // The gripper and the borders of a dockable bar take presses as its background does.
        if (m_pSite && m_dwDockStyle != 0)
            return HTCLIENT;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!m_pSite || m_dwDockStyle == 0 || !IsDragHandle(point))
            break;
        if (msg == WM_LBUTTONDBLCLK) {
            ToggleDocking(*m_pSite, *this);
        } else {
            ClientToScreen(m_hWnd, &point);
            DragControlBar(*m_pSite, *this, point);
        }
        return 0;
    }
    case WM_COMMAND:
        // Commands and notifications of the bar and its embedded controls belong to the frame,
        // which routes them to the active document.
        if (HWND frame = GetDockSiteWindow(); frame && frame != m_hWnd)
            return ::SendMessageA(frame, WM_COMMAND, wParam, lParam);
        break;
    default:
        break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

LRESULT CControlBar::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_bSubclassed)
        return DefSubclassProc(m_hWnd, msg, wParam, lParam);
    return CWnd::DefWindowProc(msg, wParam, lParam);
}
