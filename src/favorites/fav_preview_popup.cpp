#include "favorites/fav_preview_popup.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char kClassName[] = "CCrvFavToolTip";
constexpr UINT_PTR kTimerId = 1;
constexpr DWORD kAnimationMs = 200;

bool RegisterPopupClass(WNDPROC proc) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Input that ends a preview: the user does something else.
bool EndsPreview(UINT msg) {
    return (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) ||
           (msg >= WM_LBUTTONDOWN && msg <= WM_MOUSELAST) ||
           (msg >= WM_NCLBUTTONDOWN && msg <= WM_NCXBUTTONDBLCLK);
}

// How far the current pointer's picture reaches above and below its hot spot, from the rows
// of its mask that draw anything.
curvio::PointerExtent CurrentPointerExtent() {
    const int fallback = GetSystemMetrics(SM_CYCURSOR);
    CURSORINFO cursorInfo{};
    cursorInfo.cbSize = sizeof cursorInfo;
    HCURSOR cursor =
        GetCursorInfo(&cursorInfo) && cursorInfo.hCursor ? cursorInfo.hCursor : GetCursor();
    ICONINFO icon{};
    if (!cursor || !GetIconInfo(cursor, &icon))
        return {0, fallback};
    BITMAP mask{};
    GetObjectA(icon.hbmMask, sizeof mask, &mask);
    // A monochrome pointer keeps its AND mask above its XOR mask in one bitmap.
    const int rows = icon.hbmColor ? mask.bmHeight : mask.bmHeight / 2;
    const int stride = (mask.bmWidth + 31) / 32 * 4;
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } format{};
    format.header.biSize = sizeof format.header;
    format.header.biWidth = mask.bmWidth;
    format.header.biHeight = -mask.bmHeight; // rows from the top
    format.header.biPlanes = 1;
    format.header.biBitCount = 1;
    std::vector<std::uint8_t> bits(static_cast<size_t>(stride) *
                                   static_cast<size_t>(std::max<LONG>(mask.bmHeight, 0)));
    HDC screen = GetDC(nullptr);
    const int read = bits.empty()
                         ? 0
                         : GetDIBits(screen, icon.hbmMask, 0, UINT(mask.bmHeight), bits.data(),
                                     reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(icon.hbmMask);
    if (icon.hbmColor)
        DeleteObject(icon.hbmColor);
    if (read != mask.bmHeight)
        return {0, fallback};
    return curvio::PointerExtentFromMask(bits, stride, mask.bmWidth, rows,
                                         static_cast<int>(icon.yHotspot), fallback);
}

} // namespace

CFavPreviewPopup::CFavPreviewPopup(std::function<FavThumbnailContext()> context)
    : m_context(std::move(context)) {
    if (RegisterPopupClass(WindowProc))
        m_hWnd =
            CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_BORDER,
                            0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), this);
}

CFavPreviewPopup::~CFavPreviewPopup() {
    StopTimer();
    if (m_hWnd) {
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hWnd);
    }
}

void CFavPreviewPopup::PreviewFile(UINT delayMs, Mode mode, const std::string& path,
                                   const RECT* anchor) {
    m_strHoverPath = path;
    m_pHoverDocument = nullptr;
    Arm(delayMs, mode, anchor);
}

void CFavPreviewPopup::PreviewDocument(const RECT* anchor, const curvio::CCurvioDocData* data,
                                       UINT delayMs, Mode mode) {
    m_strHoverPath.clear();
    m_pHoverDocument = data;
    Arm(delayMs, mode, anchor);
}

void CFavPreviewPopup::Arm(UINT delayMs, Mode mode, const RECT* anchor) {
    StopTimer();
    m_rcHover = anchor ? *anchor : RECT{};
    m_mode = mode;
    m_timer = m_hWnd ? SetTimer(m_hWnd, kTimerId, delayMs, nullptr) : 0;
    if (!m_timer)
        Cancel();
}

void CFavPreviewPopup::StopTimer() {
    if (m_timer && m_hWnd)
        KillTimer(m_hWnd, kTimerId);
    m_timer = 0;
}

void CFavPreviewPopup::Hide() {
    m_strHoverPath.clear();
    m_pHoverDocument = nullptr;
    if (IsShown())
        ShowWindow(m_hWnd, SW_HIDE);
    m_thumbnail.reset();
}

void CFavPreviewPopup::HideAndStop() {
    Hide();
    StopTimer();
}

void CFavPreviewPopup::Cancel() {
    HideAndStop();
    m_bQuick = false;
}

void CFavPreviewPopup::OnInput(const MSG& msg) {
    if (EndsPreview(msg.message) && (IsArmed() || IsShown()))
        Cancel();
}

void CFavPreviewPopup::Show() {
    m_bQuick = false;
    m_thumbnail.reset();
    if (m_strHoverPath.empty() && !m_pHoverDocument) {
        Cancel();
        return;
    }
    m_bQuick = true;
    const FavThumbnailContext context = m_context ? m_context() : FavThumbnailContext{};
    if (!m_strHoverPath.empty()) {
        bool loaded = false;
        m_thumbnail = std::make_unique<CFavThumbnail>(m_strHoverPath, kScale, context, loaded);
        if (!loaded) {
            Cancel(); // a document that cannot be read shows nothing
            return;
        }
    } else {
        m_thumbnail = std::make_unique<CFavThumbnail>(*m_pHoverDocument, kScale, context);
    }
    if (!m_thumbnail->HasPicture()) {
        Cancel();
        return;
    }
    RECT work{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    POINT pointer{};
    GetCursorPos(&pointer);
    // The border goes round the picture, so that all of it shows.
    const curvio::ThumbnailSize size{m_thumbnail->Width() + 2 * GetSystemMetrics(SM_CXBORDER),
                                     m_thumbnail->Height() + 2 * GetSystemMetrics(SM_CYBORDER)};
    const curvio::PreviewPlacement placement =
        curvio::PlacePreview({work.left, work.top, work.right, work.bottom}, {pointer.x, pointer.y},
                             {m_rcHover.left, m_rcHover.top, m_rcHover.right, m_rcHover.bottom},
                             size, CurrentPointerExtent());
    SetWindowPos(m_hWnd, HWND_TOPMOST, placement.topLeft.x, placement.topLeft.y, size.width,
                 size.height, SWP_NOACTIVATE);
    if (IsWindowVisible(m_hWnd))
        RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    else
        Reveal(placement.upward);
    const RECT anchor = m_rcHover;
    Arm(kShownMs, Mode::Hide, &anchor);
}

void CFavPreviewPopup::Reveal(bool upward) {
    BOOL animate = TRUE;
    if (!SystemParametersInfoA(SPI_GETTOOLTIPANIMATION, 0, &animate, 0))
        animate = TRUE;
    if (animate) {
        BOOL fade = FALSE;
        SystemParametersInfoA(SPI_GETTOOLTIPFADE, 0, &fade, 0);
        const DWORD flags =
            fade ? AW_BLEND : AW_SLIDE | (upward ? AW_VER_NEGATIVE : AW_VER_POSITIVE);
        // Looked up now: systems without it show the popup at once.
        using AnimateWindowFunction = BOOL(WINAPI*)(HWND, DWORD, DWORD);
        HMODULE user32 = GetModuleHandleA("user32.dll");
        const auto animateWindow =
            user32 ? reinterpret_cast<AnimateWindowFunction>(
                         reinterpret_cast<void*>(GetProcAddress(user32, "AnimateWindow")))
                   : nullptr;
        if (animateWindow && animateWindow(m_hWnd, kAnimationMs, flags))
            return;
    }
    ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
}

void CFavPreviewPopup::Paint(HDC dc, const RECT& area, POINT offset) const {
    if (!m_thumbnail || !m_thumbnail->HasPicture())
        return;
    BitBlt(dc, area.left + offset.x, area.top + offset.y, area.right - area.left,
           area.bottom - area.top, m_thumbnail->Dc(), area.left, area.top, SRCCOPY);
}

void CFavPreviewPopup::PaintEdge(HDC dc) const {
    if (!m_thumbnail)
        return;
    RECT frame{};
    GetWindowRect(m_hWnd, &frame);
    OffsetRect(&frame, -frame.left, -frame.top);
    DrawEdge(dc, &frame, BDR_RAISEDOUTER, BF_RECT);
}

LRESULT CALLBACK CFavPreviewPopup::WindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* creating = static_cast<CFavPreviewPopup*>(
            reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        creating->m_hWnd = wnd;
        SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
    }
    auto* popup = reinterpret_cast<CFavPreviewPopup*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    return popup ? popup->OnMessage(msg, wParam, lParam) : DefWindowProcA(wnd, msg, wParam, lParam);
}

LRESULT CFavPreviewPopup::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_TIMER:
        if (wParam != kTimerId)
            break;
        StopTimer();
        if (m_mode == Mode::Hide)
            Hide();
        else
            Show();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hWnd, &paint);
        Paint(dc, paint.rcPaint, {0, 0});
        EndPaint(m_hWnd, &paint);
        return 0;
    }
    case WM_NCHITTEST:
        return HTTRANSPARENT; // the mouse goes to whatever lies below
    case WM_NCPAINT: {
        HDC dc = GetWindowDC(m_hWnd);
        PaintEdge(dc);
        ReleaseDC(m_hWnd, dc);
        return 0;
    }
    case WM_PRINT: {
        // What the animation draws off the screen.
        HDC dc = reinterpret_cast<HDC>(wParam);
        if ((lParam & PRF_CLIENT) && m_thumbnail) {
            const RECT picture{0, 0, m_thumbnail->Width(), m_thumbnail->Height()};
            Paint(dc, picture, {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)});
        }
        if (lParam & PRF_NONCLIENT)
            PaintEdge(dc);
        return 0;
    }
    case WM_COMMAND:
    case WM_NCMOUSEMOVE:
        Cancel();
        return 0;
    case WM_MOUSEMOVE: {
        POINT pointer{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(m_hWnd, &pointer);
        if (!PtInRect(&m_rcHover, pointer))
            Cancel();
        return 0;
    }
    default:
        if (EndsPreview(msg)) {
            Cancel();
            return 0;
        }
        break;
    }
    return DefWindowProcA(m_hWnd, msg, wParam, lParam);
}
