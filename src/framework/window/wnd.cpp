#include "framework/window/wnd.h"

namespace {
const char kObjectProperty[] = "CurvioFrameworkWnd";
}

CWnd::~CWnd() {
    if (m_hWnd) {
        // The object is going away: stop routing messages to it before the window dies.
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
        RemovePropA(m_hWnd, kObjectProperty);
        HWND wnd = m_hWnd;
        m_hWnd = nullptr;
        ::DestroyWindow(wnd);
    }
}

bool CWnd::RegisterWindowClass(const char* name, UINT style, HICON icon, HCURSOR cursor,
                               HBRUSH background, HICON smallIcon, WNDPROC procedure) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(instance, name, &existing))
        return true;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = procedure ? procedure : WndProc;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hIconSm = smallIcon;
    wc.hCursor = cursor ? cursor : LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClassExA(&wc) != 0;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menuOrId) {
    HWND wnd = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent,
                               menuOrId, GetModuleHandleA(nullptr), this);
    return wnd != nullptr && wnd == m_hWnd;
}

bool CWnd::DestroyWindow() {
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND wnd) {
    DWORD process = 0;
    if (!wnd || !GetWindowThreadProcessId(wnd, &process) || process != GetCurrentProcessId())
        return nullptr;
    return static_cast<CWnd*>(GetPropA(wnd, kObjectProperty));
}

void CWnd::BindHandle(HWND wnd) {
    m_hWnd = wnd;
    SetPropA(wnd, kObjectProperty, this);
}

void CWnd::UnbindHandle() {
    if (m_hWnd)
        RemovePropA(m_hWnd, kObjectProperty);
    m_hWnd = nullptr;
}

std::string WindowTextOf(HWND wnd) {
    int length = GetWindowTextLengthA(wnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(wnd, text.data(), length + 1)));
    return text;
}

std::string DialogItemText(HWND dialog, int id) {
    return WindowTextOf(GetDlgItem(dialog, id));
}

std::string CWnd::GetWindowText() const {
    return WindowTextOf(m_hWnd);
}

void CWnd::SetWindowText(const std::string& text) {
    ::SetWindowTextA(m_hWnd, text.c_str());
}

namespace {
struct DescendantMessage {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

BOOL CALLBACK SendToChild(HWND child, LPARAM data) {
    auto* message = reinterpret_cast<DescendantMessage*>(data);
    ::SendMessageA(child, message->msg, message->wParam, message->lParam);
    return TRUE;
}
} // namespace

void CWnd::SendMessageToDescendants(UINT msg, WPARAM wParam, LPARAM lParam) const {
    DescendantMessage message{msg, wParam, lParam};
    EnumChildWindows(m_hWnd, SendToChild, reinterpret_cast<LPARAM>(&message));
}

bool CWnd::PreTranslateMessage(MSG*) {
    return false;
}

LRESULT CALLBACK CWnd::WndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return WndProcWith(wnd, msg, wParam, lParam, ::DefWindowProcA);
}

LRESULT CALLBACK CWnd::WndProcWith(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                   LRESULT(CALLBACK* fallback)(HWND, UINT, WPARAM, LPARAM)) {
    CWnd* self = reinterpret_cast<CWnd*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    if (!self && msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        void* param = create->lpCreateParams;
        // MDI children receive the MDI creation block; the object pointer is its lParam.
        if (create->dwExStyle & WS_EX_MDICHILD)
            param = reinterpret_cast<void*>(static_cast<MDICREATESTRUCTA*>(param)->lParam);
        self = static_cast<CWnd*>(param);
        if (self) {
            self->m_hWnd = wnd;
            SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            SetPropA(wnd, kObjectProperty, self);
        }
    }
    if (!self)
        return fallback(wnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        LRESULT result = self->WindowProc(msg, wParam, lParam);
        SetWindowLongPtrA(wnd, GWLP_USERDATA, 0);
        RemovePropA(wnd, kObjectProperty);
        self->m_hWnd = nullptr;
        self->PostNcDestroy();
        return result;
    }
    return self->WindowProc(msg, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        if (OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam)) < 0)
            return -1;
        return DefWindowProc(msg, wParam, lParam) < 0 ? -1 : 0;
    case WM_COMMAND:
        if (OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY:
        return OnNotify(reinterpret_cast<NMHDR*>(lParam));
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam) != 0);
        break;
    default:
        break;
    }
    return DefWindowProc(msg, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcA(m_hWnd, msg, wParam, lParam);
}

int CWnd::OnCreate(CREATESTRUCTA*) {
    return 0;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM) {
    return OnCmdMsg(LOWORD(wParam), CmdRequest::Execute, nullptr);
}

LRESULT CWnd::OnNotify(NMHDR* header) {
    // Notifications are reflected to the control that sent them when it is one of ours.
    CWnd* control = FromHandle(header->hwndFrom);
    if (control && control != this)
        return control->SendMessage(WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
    return DefWindowProc(WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

void CWnd::OnSize(UINT type, int cx, int cy) {
    DefWindowProc(WM_SIZE, type, MAKELPARAM(cx, cy));
}

void CWnd::OnPaint() {
    DefWindowProc(WM_PAINT, 0, 0);
}

void CWnd::OnClose() {
    DefWindowProc(WM_CLOSE, 0, 0);
}

void CWnd::OnDestroy() {}

void CWnd::OnInitMenuPopup(HMENU, UINT, bool) {}

void CWnd::PostNcDestroy() {}
