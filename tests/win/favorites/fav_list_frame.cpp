/*
 * Builds a frame window with an owner-drawn list box in it and answers the owner messages that
 * list box sends. Proc finds its FavListFrame through the window's user data, then measures and
 * draws with the object's public `look` and `factor`, which a test may change before entries are
 * added. Each measured entry raises `measured`, and tests use that to see how far a fill has come.
 */
#include "fav_list_frame.h"

#include "favorites/system_code_page.h"

namespace curvio::test {

namespace {

constexpr char kFrameClass[] = "CurvioFavListTestFrame";

} // namespace

// A second frame in the same process finds the class already registered; that RegisterClassA call
// fails and CreateWindowA uses the existing class.
FavListFrame::FavListFrame(RECT listRect) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kFrameClass;
    RegisterClassA(&wc);
    m_frame = CreateWindowA(kFrameClass, "Favorites", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                            listRect.right + 40, listRect.bottom + 60, nullptr, nullptr,
                            wc.hInstance, this);
    look.colors = CurrentFavListColors();
    look.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    look.canvasWidth = 960;
    look.codePage = SystemCodePageText();
    // With variable owner drawing the list box asks for a height as each entry is inserted, so
    // `measured` counts insertions. LBS_SORT puts the entries in order, and LBS_HASSTRINGS keeps
    // their text readable through list box messages.
    m_list = CreateWindowExA(
        WS_EX_CLIENTEDGE, "LISTBOX", "",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
            LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
        listRect.left, listRect.top, listRect.right - listRect.left, listRect.bottom - listRect.top,
        m_frame, nullptr, wc.hInstance, nullptr);
    SendMessageA(m_list, WM_SETFONT, reinterpret_cast<WPARAM>(look.font), FALSE);
    // Needs the list window and the font, and has to be set before the first entry arrives because
    // WM_MEASUREITEM builds the height from it.
    look.captionHeight = FavCaptionHeight(m_list, look.font);
}

FavListFrame::~FavListFrame() {
    // The list box is a child and goes down with the frame, sending WM_DELETEITEM for its
    // remaining entries while Proc can still release them.
    DestroyWindow(m_frame);
}

LRESULT CALLBACK FavListFrame::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object pointer is stored as early as possible, yet some messages arrive even before
    // WM_NCCREATE; for those `self` is null.
    if (message == WM_NCCREATE) {
        SetWindowLongPtrA(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<FavListFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_MEASUREITEM:
        if (self) {
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
                static_cast<UINT>(FavEntryHeight(self->look.captionHeight, self->factor));
            ++self->measured;
        }
        return TRUE;
    case WM_DRAWITEM:
        if (self) {
            DrawFavEntry(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam), self->look);
        }
        return TRUE;
    case WM_DELETEITEM:
        // Releases what the entry owns. It needs no `self`, so it works at any point of the
        // window's life.
        DeleteFavEntry(*reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace curvio::test
