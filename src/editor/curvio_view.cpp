/*
 * Shows the curve canvas in a scrolling window and turns mouse, keyboard and tooltip messages into
 * document commands. Changes arrive through OnUpdate, which renders the visible part and
 * invalidates the window; OnPaint then copies from the painter's picture. Mouse positions are
 * client coordinates and need the scroll position added before they are tested against the curve,
 * while tooltip rectangles need it subtracted. The document pointer is set in OnInitialUpdate, so
 * handlers that can run earlier test it first.
 */
#include "editor/curvio_view.h"

#include "core/document/curve_ops.h"
#include "core/core_error.h"
#include "core/editor/status_text.h"
#include "core/midi/template_format.h"
#include "document/canvas.h"
#include "editor/view_keys.h"
#include "framework/bars/control_bar.h"
#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "services/program_services.h"
#include "settings/settings_store.h"
#include "resources/event_kind_names.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace {

const char kCurvioViewClass[] = "CurvioEditorView";

// Holds plain pointers without owning the views. A view enters the list in OnCreate and leaves it
// in OnDestroy; the destructor erases it again, which does nothing if it is already gone.
std::vector<CCurvioView*>& LiveViews() {
    static std::vector<CCurvioView*> views;
    return views;
}

// The program's main window: the one commands and the context menu go to.
HWND MainWindow(HWND view) {
    CWinApp* app = GetApp();
    if (app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
        return app->m_pMainWnd->m_hWnd;
    return GetAncestor(view, GA_ROOT);
}

// The macros keep the sign, so a position 5 pixels left of the client reads as -5. LOWORD would
// turn it into 65531.
POINT LParamPoint(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// Copies a tooltip text into the notification's own buffer, at most 79 characters and the end.
void SetTipText(NMHDR* header, const std::string& text) {
    if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        const size_t length = std::min(text.size(), sizeof info->szText - 1);
        std::memcpy(info->szText, text.data(), length);
        info->szText[length] = '\0';
        // The text is often a temporary of the caller, so the notification must point at its own
        // buffer, which outlives this call.
        info->lpszText = info->szText;
        info->hinst = nullptr;
    } else {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        const int count = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                              info->szText, std::size(info->szText) - 1);
        info->szText[std::max(count, 0)] = L'\0';
        info->lpszText = info->szText;
        info->hinst = nullptr;
    }
}

} // namespace

CCurvioView::CCurvioView() = default;

CCurvioView::~CCurvioView() {
    std::erase(LiveViews(), this);
    if (m_hPalette)
        DeleteObject(m_hPalette);
}

const std::vector<CCurvioView*>& CCurvioView::Views() {
    return LiveViews();
}

CCurvioDoc* CCurvioView::GetCurvioDoc() const {
    return m_pCurvioDoc;
}

curvio::CanvasGeometry CCurvioView::Canvas() const {
    return CurrentCanvas();
}

// Uses the colors already resolved in the settings. Without program services the default colors
// are resolved here against the current system colors.
curvio::Palette CCurvioView::CanvasPalette() const {
    if (CProgramServices* services = ProgramServices())
        return curvio::PaletteOf(services->Settings().m_ResolvedColors);
    const curvio::Colors defaults;
    return curvio::PaletteOf(curvio::ResolveColors(defaults.m_Colors, [](int index) {
        return static_cast<std::uint32_t>(GetSysColor(index));
    }));
}

bool CCurvioView::PreCreateWindow(CREATESTRUCTA& create) {
    create.lpszClass = kCurvioViewClass;
    // The canvas covers the whole client area, so there is nothing to erase.
    return RegisterWindowClass(kCurvioViewClass, CS_BYTEALIGNCLIENT, nullptr,
                               LoadCursorA(nullptr, IDC_ARROW), nullptr);
}

// A tooltip window that cannot be created does not fail the view: the handle stays null, and the
// methods that use it test for that.
int CCurvioView::OnCreate(CREATESTRUCTA* create) {
    if (CScrollView::OnCreate(create) < 0)
        return -1;
    const LONG_PTR style = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
    if (!(style & WS_TABSTOP))
        SetWindowLongPtrA(m_hWnd, GWL_STYLE, style | WS_TABSTOP);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    m_hToolTip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                 WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    if (m_hToolTip)
        ::SendMessageA(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
    LiveViews().push_back(this);
    return 0;
}

// The tool count describes what is registered in the tooltip window, so it returns to 0 with that
// window. Once the picture is destroyed, the painter's methods return without drawing.
void CCurvioView::OnDestroy() {
    std::erase(LiveViews(), this);
    m_painter.Picture().Destroy();
    if (m_hToolTip) {
        ::DestroyWindow(m_hToolTip);
        m_hToolTip = nullptr;
        m_nTools = 0;
    }
    CScrollView::OnDestroy();
}

void CCurvioView::CreateCanvas() {
    HDC dc = GetDC(m_hWnd);
    m_painter.Create(dc, Canvas(), CanvasPalette());
    ReleaseDC(m_hWnd, dc);
    const curvio::CanvasGeometry canvas = Canvas();
    SetScrollSizes({canvas.width, canvas.height});
    GetClientRect(m_hWnd, &m_rcClient);
}

// The document pointer and the picture are set up before the base call, so both exist for any
// update that it starts.
void CCurvioView::OnInitialUpdate() {
    m_pCurvioDoc = dynamic_cast<CCurvioDoc*>(m_pDocument);
    CreateCanvas();
    if (CProgramServices* services = ProgramServices())
        services->ResetStatusPaneWidths();
    CScrollView::OnInitialUpdate();
    if (m_pCurvioDoc)
        UpdateToolRects();
}

// Without rendering here, a picture that had been rendered in full would count as complete, and
// the next paint would copy the old curve.
void CCurvioView::OnUpdate(CView*, LPARAM) {
    // The next paint renders the whole canvas again.
    RenderVisible();
    if (m_pCurvioDoc)
        UpdateToolRects();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

// Marker positions are pixels of the canvas, so a new canvas also needs the document's geometry
// rebuilt. The new picture has nothing rendered yet, which makes the following paint draw all of
// it.
void CCurvioView::RecreateCanvas() {
    CreateCanvas();
    if (m_pCurvioDoc) {
        curvio::RebuildGeometry(m_pCurvioDoc->Data(), BandTop());
        UpdateToolRects();
    }
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

// Only the picture's colors are exchanged. No rendering is requested, and the window is repainted
// if SetPalette reports success.
void CCurvioView::RefreshPalette() {
    if (m_painter.Picture().SetPalette(CanvasPalette()))
        InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CCurvioView::SetTimeRuler(CWnd* ruler) {
    m_pTimeRuler = ruler;
}

void CCurvioView::SetValueRuler(CWnd* ruler) {
    m_pValueRuler = ruler;
}

void CCurvioView::RenderVisible() {
    if (m_pCurvioDoc)
        m_painter.RenderVisible(m_pCurvioDoc->Data(), GetScrollPosition(), Client());
}

void CCurvioView::RenderFull() {
    if (m_pCurvioDoc)
        m_painter.RenderFull(m_pCurvioDoc->Data());
}

void CCurvioView::CopyClient() {
    HDC dc = GetDC(m_hWnd);
    m_painter.CopyClient(dc, GetScrollPosition(), Client());
    ReleaseDC(m_hWnd, dc);
}

void CCurvioView::CopyMarkers() {
    if (!m_pCurvioDoc)
        return;
    HDC dc = GetDC(m_hWnd);
    m_painter.CopyMarkers(dc, m_pCurvioDoc->Data().m_points, GetScrollPosition());
    ReleaseDC(m_hWnd, dc);
}

// The frame is drawn by inverting, so a second call at the same place removes it again.
void CCurvioView::DrawSelectionFrame() {
    if (!HasSelectionFrame())
        return;
    HDC dc = GetDC(m_hWnd);
    m_tracker.Draw(dc);
    ReleaseDC(m_hWnd, dc);
}

// The frame is removed by copying the picture over the client area, not by inverting it once more,
// so this also works when no frame is showing. The tracker is emptied first so that later paints
// do not bring the frame back.
void CCurvioView::ClearSelection() {
    m_tracker.m_rect = {};
    m_tracker.m_nStyle &= ~curvio::tracker::kHatchedBorder;
    m_selection.clear();
    RenderVisible();
    CopyClient();
}

// Brings the tooltip's tools in line with the markers. Going from 5 points to 7 moves five tools
// and adds two; going from 5 to 3 moves three and deletes two. The rectangles are in client
// coordinates, so this has to run again after scrolling as well as after a change of the points.
void CCurvioView::UpdateToolRects() {
    if (!m_hToolTip || !m_pCurvioDoc)
        return;
    const curvio::CCurvePointList& points = m_pCurvioDoc->Data().m_points;
    const POINT scroll = GetScrollPosition();
    // The count is held within the marker array, because it is used as an index below.
    const int count = std::clamp<int>(points.m_count, 0, static_cast<int>(points.m_markers.size()));
    for (int i = 0; i < std::max(count, m_nTools); ++i) {
        TTTOOLINFOA tool{};
        // The shorter structure size is accepted by older common controls too, which reject the
        // full one.
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        tool.hwnd = m_hWnd;
        // Tool ids start at 1, and OnToolTipText subtracts the 1 again to get the point's index.
        tool.uId = static_cast<UINT_PTR>(i) + 1;
        if (i >= count) {
            ::SendMessageA(m_hToolTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
            continue;
        }
        const curvio::MarkerRect& r = points.m_markers[static_cast<size_t>(i)].rect;
        tool.rect = {r.left - scroll.x, r.top - scroll.y, r.right - scroll.x, r.bottom - scroll.y};
        if (i < m_nTools) {
            ::SendMessageA(m_hToolTip, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
        } else {
            tool.uFlags = 0;
            // With the callback text the tooltip asks for its contents when it is about to show,
            // so a changed point needs no new text here.
            tool.lpszText = LPSTR_TEXTCALLBACKA;
            ::SendMessageA(m_hToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    m_nTools = count;
}

void CCurvioView::ActivateToolTips() {
    if (m_hToolTip)
        ::SendMessageA(m_hToolTip, TTM_ACTIVATE, TRUE, 0);
}

// Half of the canvas height that does not fit goes above the window: a canvas of 900 in a client
// of 500 scrolls to 200. The horizontal position is kept.
void CCurvioView::CenterVertically(bool redraw) {
    const int y = (m_rcClient.top + Canvas().height - m_rcClient.bottom) / 2;
    ScrollToPosition({GetScrollPosition().x, y}, redraw);
    if (!redraw)
        InvalidateRect(m_hWnd, nullptr, FALSE);
    UpdateToolRects();
}

void CCurvioView::RefreshHorizontalScroll() {
    SetScrollPos(GetScrollBarOwner(SB_HORZ), SB_HORZ, GetScrollPosition().x, TRUE);
}

bool CCurvioView::PreTranslateMessage(MSG* msg) {
    if (m_hToolTip) {
        // The tools are registered without subclassing, so the tooltip sees mouse messages only if
        // they are relayed to it. It gets a copy, and the message itself goes on to the base class
        // unchanged.
        MSG relay = *msg;
        ::SendMessageA(m_hToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
    }
    return CScrollView::PreTranslateMessage(msg);
}

// With doScroll false this merely asks whether scrolling is possible, so the return comes before
// anything is moved or drawn. While m_bTracking is set, scrolling is refused.
bool CCurvioView::OnScrollBy(SIZE delta, bool doScroll) {
    if (m_bTracking)
        return false;
    const POINT before = GetScrollPosition();
    if (!CScrollView::OnScrollBy(delta, doScroll))
        return false;
    if (!doScroll)
        return true;
    // The distance is measured instead of taken from delta, because the base class may stop at the
    // canvas edge: of 50 requested pixels perhaps 20 are moved, and the window contents then shift
    // by -20.
    const POINT after = GetScrollPosition();
    const int dx = after.x - before.x;
    const int dy = after.y - before.y;
    m_painter.ScrollDirty(-dx, -dy);
    if (m_bPointDrag) {
        // The clip rectangle is in screen coordinates and moves with the canvas, so it is set
        // anew. The dragged point is then placed under the cursor, which stayed still while the
        // canvas moved beneath it.
        ConfineCursorToCanvas();
        POINT cursor;
        GetCursorPos(&cursor);
        ScreenToClient(m_hWnd, &cursor);
        PlaceDraggedPoint(cursor);
    } else {
        UpdateToolRects();
        // Scrolling carried the inverted frame pixels along, so with a frame the whole client is
        // copied. Otherwise the markers' area is enough.
        if (HasSelectionFrame())
            CopyClient();
        else
            CopyMarkers();
    }
    // A ruler is repainted only if its axis moved, and at once, so that it does not lag behind the
    // canvas during continuous scrolling.
    for (CWnd* ruler : {dx != 0 ? m_pTimeRuler : nullptr, dy != 0 ? m_pValueRuler : nullptr}) {
        if (ruler && ruler->m_hWnd) {
            InvalidateRect(ruler->m_hWnd, nullptr, FALSE);
            UpdateWindow(ruler->m_hWnd);
        }
    }
    // The tracker is reset only now, after the frame test above has chosen which area to copy.
    m_tracker.m_rect = {};
    m_tracker.m_nStyle &= ~curvio::tracker::kHatchedBorder;
    return true;
}

void CCurvioView::OnSize(UINT type, int cx, int cy) {
    CScrollView::OnSize(type, cx, cy);
    m_rcClient = {0, 0, cx, cy};
    if (m_pCurvioDoc)
        UpdateToolRects();
}

void CCurvioView::OnPaint() {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even without a document. If they were skipped, the update region
    // would stay invalid and WM_PAINT would keep coming.
    HDC dc = BeginPaint(m_hWnd, &paint);
    if (m_pCurvioDoc) {
        m_painter.Paint(dc, paint.rcPaint, GetScrollPosition(), m_pCurvioDoc->Data());
        // The frame is drawn by inverting: inside the repainted area it is gone and comes back.
        if (HasSelectionFrame())
            m_tracker.Draw(dc);
    }
    EndPaint(m_hWnd, &paint);
}

// Scrolling shifts the canvas origin left and up from the client's: a client at (300, 200)
// scrolled to (100, 50) gives a canvas starting at (200, 150). The result may reach beyond the
// window.
RECT CCurvioView::CanvasOnScreen() const {
    POINT origin{0, 0};
    ClientToScreen(m_hWnd, &origin);
    const POINT scroll = GetScrollPosition();
    const curvio::CanvasGeometry canvas = Canvas();
    const LONG left = origin.x - scroll.x;
    const LONG top = origin.y - scroll.y;
    return {left, top, left + canvas.width, top + canvas.height};
}

// The clip applies to the whole desktop and does not follow the view, so it holds for the current
// scroll position until it is set again or released.
void CCurvioView::ConfineCursorToCanvas() const {
    const RECT canvas = CanvasOnScreen();
    ClipCursor(&canvas);
}

// The status pane is shared by the documents, so a view writes to it only while its document is
// the active one.
void CCurvioView::UpdateStatusText(POINT client) {
    CProgramServices* services = ProgramServices();
    if (!m_pCurvioDoc || !services || services->ActiveDocument() != m_pCurvioDoc)
        return;
    const POINT scroll = GetScrollPosition();
    const std::string text = curvio::StatusText(
        m_pCurvioDoc->Data(), {client.x + scroll.x, client.y + scroll.y}, BandTop());
    services->SetStatusPaneText(1, text);
}

void CCurvioView::OnMouseMove(POINT client) {
    if (m_pCurvioDoc && !HasSelectionFrame()) {
        const POINT scroll = GetScrollPosition();
        if (curvio::HitTestMarker(m_pCurvioDoc->Data(),
                                  {client.x + scroll.x, client.y + scroll.y}) >= 0)
            SetCursor(LoadCursorA(nullptr, IDC_HAND));
    }
    UpdateStatusText(client);
}

// A hit is sent to the main window as a point command and not handled here, so it takes the same
// route as a menu choice. A negative hit means no marker lies under the cursor.
void CCurvioView::OnRButtonDown(POINT client) {
    if (!m_pCurvioDoc)
        return;
    const POINT scroll = GetScrollPosition();
    const int hit =
        curvio::HitTestMarker(m_pCurvioDoc->Data(), {client.x + scroll.x, client.y + scroll.y});
    if (hit >= 0)
        ::SendMessageA(MainWindow(m_hWnd), WM_COMMAND,
                       LOWORD(static_cast<UINT>(ID_POINT_FIRST + hit)), 0);
}

// Scroll keys become scroll bar messages to the bar's owner, so they follow the same path as the
// bar itself and are ignored when that bar is absent. The track command is held back during a
// point drag.
void CCurvioView::OnKeyDown(WPARAM key) {
    if (const auto scroll = curvio::ScrollForKey(key)) {
        const int bar = scroll->message == WM_HSCROLL ? SB_HORZ : SB_VERT;
        if (HasScrollBar(bar))
            ::SendMessageA(GetScrollBarOwner(bar), scroll->message,
                           static_cast<WPARAM>(scroll->code), 0);
    } else if (key == 'T') {
        if (!m_bPointDrag)
            ::SendMessageA(MainWindow(m_hWnd), WM_COMMAND, ID_HOST_SELECTTRACK, 0);
    } else if (key == VK_APPS) {
        // The context menu message that follows this key carries no mouse position, so
        // OnContextMenu is told to use the client's top left corner.
        m_bMenuAtOrigin = true;
    }
}

void CCurvioView::OnContextMenu(POINT screen) {
    // The right click that cancelled a drag opens nothing.
    if (!m_bButtonReleased)
        return;
    HWND main = MainWindow(m_hWnd);
    HMENU bar = GetMenu(main);
    // The popup is found by its caption in the main menu bar and not by position, so the resource
    // text must match the menu text exactly. If none matches, no menu opens.
    const std::string wanted = LoadResString(IDS_VIEW_CONTEXT_MENU);
    HMENU popup = nullptr;
    for (int i = 0; bar && !wanted.empty() && i < GetMenuItemCount(bar); ++i) {
        char text[256] = {};
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (wanted == text) {
            popup = GetSubMenu(bar, i);
            break;
        }
    }
    if (!popup)
        return;
    if (m_bMenuAtOrigin) {
        m_bMenuAtOrigin = false;
        screen = {0, 0};
        ClientToScreen(m_hWnd, &screen);
    }
    ClearSelection();
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, screen.x, screen.y, 0, main, nullptr);
}

void CCurvioView::OnKillFocus() {
    ClearSelection();
}

// Makes a logical palette from the canvas colors and realizes it on the main window. This view
// repaints only if some system palette entries changed, since otherwise its colors are still
// right.
void CCurvioView::OnRealizeCanvas(HWND initiator) {
    if (!m_pCurvioDoc || !m_painter.Picture().IsCreated())
        return;
    const curvio::Palette palette = CanvasPalette();
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[curvio::kColorSlotCount];
    } logical{0x300, static_cast<WORD>(curvio::kColorSlotCount), {}};
    // The canvas palette has four bytes per slot with blue first, whereas PALETTEENTRY starts with
    // red. Slot 2 therefore takes red from byte 10, green from 9 and blue from 8.
    for (size_t i = 0; i < curvio::kColorSlotCount; ++i)
        logical.entries[i] = {palette[i * 4 + 2], palette[i * 4 + 1], palette[i * 4], 0};
    // The former palette can be deleted because each call selects it out of the device context
    // again before it ends.
    if (m_hPalette)
        DeleteObject(m_hPalette);
    m_hPalette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
    if (!m_hPalette)
        return;
    HWND main = MainWindow(m_hWnd);
    HDC dc = GetDC(main);
    // The view that started the message realizes in the foreground. Any other passes TRUE and is
    // mapped as background, so it does not take the entries away from the first.
    HPALETTE old = SelectPalette(dc, m_hPalette, initiator != m_hWnd);
    const UINT changed = RealizePalette(dc);
    SelectPalette(dc, old, TRUE);
    ReleaseDC(main, dc);
    if (changed != 0 && changed != GDI_ERROR)
        InvalidateRect(m_hWnd, nullptr, FALSE);
}

// For the parameter control the tip names the document's event kind. A kind without a parameter or
// a name, or a template that fails, falls through to the plain command tip.
std::string CCurvioView::ControlTip(UINT id) const {
    if (id == IDC_PARAMETER && m_pCurvioDoc) {
        const curvio::EventKind kind = m_pCurvioDoc->Data().m_eventKind;
        const UINT kindName = curvio::KindHasParameter(kind) ? EventKindNameId(kind) : 0;
        if (kindName != 0) {
            try {
                return curvio::FormatTemplate(LoadResString(IDS_PARAMETER_TIP),
                                              {std::string_view(LoadResString(kindName))});
            } catch (const curvio::CoreError&) {
                // A template that does not take one text: the control's plain tip.
            }
        }
    }
    return CommandTip(id);
}

// Answers two sources: toolbar controls, whose idFrom is a command id, and the view's own tooltip,
// whose idFrom is a tool id. Without a document it returns false, and OnNotify leaves the request
// to the base class.
bool CCurvioView::OnToolTipText(NMHDR* header) {
    if (!m_pCurvioDoc)
        return false;
    if (header->hwndFrom != m_hToolTip) {
        // A toolbar control's tip, offered to the active view first.
        SetTipText(header, ControlTip(static_cast<UINT>(header->idFrom)));
        return true;
    }
    const int index = static_cast<int>(header->idFrom) - 1;
    const auto text =
        curvio::PointTooltipText(m_pCurvioDoc->Data(), index, LoadResString(IDS_POINT_TOOLTIP));
    // An index without a point yields no text, and with an empty string the tooltip does not
    // appear.
    SetTipText(header, text.value_or(std::string()));
    SetWindowPos(m_hToolTip, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

LRESULT CCurvioView::OnNotify(NMHDR* header) {
    // The tooltip may ask in the ANSI or the Unicode form, and SetTipText fills whichever
    // structure belongs to the code.
    if ((header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW) &&
        OnToolTipText(header))
        return TRUE;
    return CScrollView::OnNotify(header);
}

// Cases that break also reach the base class, and those that return end here. A left button
// release is merely noted, for OnContextMenu to check.
LRESULT CCurvioView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_LBUTTONDOWN:
        OnLButtonDown(LParamPoint(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(LParamPoint(lParam));
        break;
    case WM_LBUTTONUP:
        m_bButtonReleased = true;
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(LParamPoint(lParam));
        break;
    case WM_CONTEXTMENU:
        OnContextMenu(LParamPoint(lParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(wParam);
        break;
    case WM_SETCURSOR:
        // The tracker chooses the cursor only over this window's own client area. Scroll bars and
        // child windows keep the default handling.
        if (reinterpret_cast<HWND>(wParam) == m_hWnd && LOWORD(lParam) == HTCLIENT &&
            m_tracker.SetCursor(m_hWnd))
            return TRUE;
        break;
    case WM_KILLFOCUS: {
        // The base class handles the loss of focus first, and the selection is cleared after it.
        // The base result is kept for the return.
        const LRESULT result = CScrollView::WindowProc(msg, wParam, lParam);
        OnKillFocus();
        return result;
    }
    case WM_SELFRAME_TRACK:
        OnSelFrameTrack();
        return 0;
    case WM_CANVAS_REALIZE:
        OnRealizeCanvas(reinterpret_cast<HWND>(wParam));
        return 0;
    default:
        break;
    }
    return CScrollView::WindowProc(msg, wParam, lParam);
}
