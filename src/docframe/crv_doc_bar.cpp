/*
 * Keeps a row of tabs with one document each and turns clicks on them into actions on MDI child
 * windows. The document pointer in a tab's item data links the two, and FrameOf leads from there
 * to the window. Child frames add, rename and select tabs as their state changes, while clicks
 * activate, minimise or restore a frame or open its system menu. Each change of tabs runs with
 * drawing off and is followed by a new fitting of widths. Hover previews are shown and hidden
 * through callbacks, which may be unset.
 */
#include "docframe/crv_doc_bar.h"

#include "core/editor/frame_rules.h"
#include "framework/docview/document.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/system/version_info.h"
#include "framework/docview/view.h"
#include "resources/resource_ids.h"

#include <commctrl.h>

// Lets SelectTab return early when nothing changed. RemoveTab clears it, since a new document
// could later be created at the same address.
CDocument* CCrvDocBar::s_pLastSelected = nullptr;
// The tab under the cursor at the last hover check, or -1 for none.
int CCrvDocBar::s_nLastHovered = -1;

namespace {

constexpr UINT kPreviewDelayMs = 500;

// The tab control as the width fitting sees it.
class CTabStrip : public curvio::TabStrip {
public:
    explicit CTabStrip(HWND tabs) : m_tabs(tabs) {}
    int Count() const override { return TabCtrl_GetItemCount(m_tabs); }
    // The control takes width and height together, so the present height is read from the first
    // tab and passed back unchanged.
    void SetItemWidth(int width) override {
        RECT first{};
        TabCtrl_GetItemRect(m_tabs, 0, &first);
        TabCtrl_SetItemSize(m_tabs, width, first.bottom - first.top);
    }
    curvio::PixelRect ItemRect(int index) const override {
        RECT r{};
        TabCtrl_GetItemRect(m_tabs, index, &r);
        return {r.left, r.top, r.right, r.bottom};
    }

private:
    HWND m_tabs;
};

} // namespace

bool CCrvDocBar::Create(HWND parent, UINT templateId, UINT id) {
    if (!CDialogBar::Create(parent, templateId, CBRS_ALIGN_BOTTOM, id))
        return false;
    m_hTabs = GetDlgItem(m_hWnd, IDC_DOC_TABS);
    if (!m_hTabs)
        return false;
    // Common controls newer than 4.70 draw flat, hot-tracked button tabs.
    if (LibraryFileVersionMS("comctl32.dll") > MAKELONG(70, 4)) {
        SetWindowLongA(m_hTabs, GWL_STYLE,
                       GetWindowLongA(m_hTabs, GWL_STYLE) | TCS_HOTTRACK | TCS_FLATBUTTONS);
        TabCtrl_SetExtendedStyle(m_hTabs, TCS_EX_FLATSEPARATORS);
    }
    return true;
}

// Runs `change` before returning, so callers may capture locals by reference. WM_SETREDRAW does
// not count nested calls: an inner use would turn drawing on too early, which is why FitTabs is
// called after such a block and not inside it.
void CCrvDocBar::WithoutRedraw(const std::function<void()>& change) {
    ::SendMessageA(m_hTabs, WM_SETREDRAW, FALSE, 0);
    change();
    ::SendMessageA(m_hTabs, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_hTabs, nullptr, TRUE);
}

// Returns -1 also when the tab control does not exist, so callers that test the index need no
// check of their own for m_hTabs.
int CCrvDocBar::FindTab(const CDocument* document) const {
    const int count = m_hTabs ? TabCtrl_GetItemCount(m_hTabs) : 0;
    for (int i = 0; i < count; ++i)
        if (DocumentAt(i) == document)
            return i;
    return -1;
}

// Gives an empty string for a document without a tab and cuts longer texts to 511 characters.
std::string CCrvDocBar::TabText(const CDocument* document) const {
    const int index = FindTab(document);
    if (index < 0)
        return {};
    char text[512] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(m_hTabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

// Hit tests and selection queries give -1 for no tab; that is accepted here and yields null, so
// their results can be passed straight in.
CDocument* CCrvDocBar::DocumentAt(int index) const {
    TCITEMA item{};
    item.mask = TCIF_PARAM;
    if (index < 0 || !::SendMessageA(m_hTabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<CDocument*>(item.lParam);
}

void CCrvDocBar::AddTab(CDocument* document) {
    if (!m_hTabs || !document)
        return;
    WithoutRedraw([&] {
        std::string title = document->GetTitle();
        TCITEMA item{};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = title.data();
        // The tab holds a bare pointer and does not own the document. RemoveTab has to run before
        // the document is destroyed, or DocumentAt would hand out a dangling pointer.
        item.lParam = reinterpret_cast<LPARAM>(document);
        ::SendMessageA(m_hTabs, TCM_INSERTITEMA, TabCtrl_GetItemCount(m_hTabs),
                       reinterpret_cast<LPARAM>(&item));
    });
    FitTabs();
}

void CCrvDocBar::RemoveTab(CDocument* document) {
    const int index = FindTab(document);
    if (index < 0)
        return;
    // The preview may be about to show the closing document, whose data goes with it.
    HidePreview();
    // Tabs behind the removed one move down by one, so the remembered index could now name a
    // different tab and suppress its preview.
    s_nLastHovered = -1;
    WithoutRedraw([&] { TabCtrl_DeleteItem(m_hTabs, index); });
    if (s_pLastSelected == document)
        s_pLastSelected = nullptr;
    FitTabs();
}

void CCrvDocBar::RenameTab(CDocument* document) {
    const int index = FindTab(document);
    if (index < 0)
        return;
    WithoutRedraw([&] {
        std::string title = document->GetTitle();
        TCITEMA item{};
        // Only the text is replaced; the document pointer in the item data stays.
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        ::SendMessageA(m_hTabs, TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
        if (IsVisible()) {
            // A width change makes the control lay out its tabs again.
            RECT r{};
            GetWindowRect(m_hTabs, &r);
            const int width = r.right - r.left;
            const int height = r.bottom - r.top;
            // Setting the same size would change nothing, so a width of 300 goes to 301 and back
            // to 300.
            SetWindowPos(m_hTabs, nullptr, 0, 0, width + 1, height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            SetWindowPos(m_hTabs, nullptr, 0, 0, width, height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    });
    FitTabs();
}

// TCM_SETCURSEL sends no TCN_SELCHANGE, so selecting a tab from here does not activate a frame and
// start a loop through OnSelChange.
void CCrvDocBar::SelectTab(CDocument* document) {
    if (!document || document == s_pLastSelected)
        return;
    const int index = FindTab(document);
    if (index < 0)
        return;
    WithoutRedraw([&] { TabCtrl_SetCurSel(m_hTabs, index); });
    s_pLastSelected = document;
}

void CCrvDocBar::FitTabs() {
    if (!m_hTabs)
        return;
    RECT client{};
    GetClientRect(m_hTabs, &client);
    WithoutRedraw([&] {
        CTabStrip strip(m_hTabs);
        // The fitting gets the room available and the width of a scroll arrow.
        curvio::FitTabWidths(strip, client.right, GetSystemMetrics(SM_CXHSCROLL));
    });
}

void CCrvDocBar::OnSize(UINT type, int cx, int cy) {
    CDialogBar::OnSize(type, cx, cy);
    if (m_hTabs && IsVisible()) {
        RECT r{};
        GetWindowRect(m_hTabs, &r);
        // Only the width follows the bar; the height is passed back as it was and the top stays
        // one pixel down.
        SetWindowPos(m_hTabs, nullptr, 0, 1, cx, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        FitTabs();
    }
}

// A document with several windows is represented by the frame of its first view. Null while it has
// no view.
CMDIChildWnd* CCrvDocBar::FrameOf(const CDocument* document) {
    if (!document || document->GetViews().empty())
        return nullptr;
    return dynamic_cast<CMDIChildWnd*>(document->GetViews().front()->GetParentFrame());
}

// Asks for the cursor position itself, because neither the notifications nor the idle update that
// lead here carry one. Gives -1 beside the tabs.
int CCrvDocBar::TabAtCursor() const {
    TCHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    ScreenToClient(m_hTabs, &hit.pt);
    return TabCtrl_HitTest(m_hTabs, &hit);
}

void CCrvDocBar::HidePreview() {
    if (m_hidePreview)
        m_hidePreview();
}

// A click on the selected tab switches its window between minimised and restored; other clicks
// stop at the index test.
void CCrvDocBar::OnClick() {
    HidePreview();
    const int index = TabAtCursor();
    if (index < 0 || index != TabCtrl_GetCurSel(m_hTabs))
        return;
    CMDIChildWnd* frame = FrameOf(DocumentAt(index));
    if (!frame)
        return;
    // CloseWindow does nothing to child windows, so the MDI child minimises by its command.
    PostMessageA(frame->m_hWnd, WM_SYSCOMMAND, IsIconic(frame->m_hWnd) ? SC_RESTORE : SC_MINIMIZE,
                 0);
}

void CCrvDocBar::OnSelChange() {
    HidePreview();
    CMDIChildWnd* frame = FrameOf(DocumentAt(TabCtrl_GetCurSel(m_hTabs)));
    if (!frame)
        return;
    // Activating a minimised child leaves it minimised, so the restore command is posted as well.
    frame->MDIActivate();
    if (IsIconic(frame->m_hWnd))
        PostMessageA(frame->m_hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// The menu is shown by the bar and not by the frame, so its items are enabled or greyed here to
// suit the frame's state. Items for which the rule gives no answer are left alone. The menu
// belongs to the window and must not be destroyed by the caller.
HMENU CCrvDocBar::PrepareSystemMenu(HWND frame) {
    HMENU menu = GetSystemMenu(frame, FALSE);
    if (!menu)
        return nullptr;
    const bool maximized = IsZoomed(frame) != FALSE;
    const bool minimized = IsIconic(frame) != FALSE;
    for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
        const UINT command = GetMenuItemID(menu, i);
        if (auto enabled = curvio::SystemMenuItemEnabled(command, maximized, minimized))
            EnableMenuItem(menu, command, MF_BYCOMMAND | (*enabled ? MF_ENABLED : MF_GRAYED));
    }
    return menu;
}

void CCrvDocBar::OnRightClick() {
    HidePreview();
    const int index = TabAtCursor();
    if (index >= 0) {
        // Setting the selection by message sends no notification, so OnSelChange is called by hand
        // to activate the frame.
        TabCtrl_SetCurSel(m_hTabs, index);
        OnSelChange();
    }
    CMDIChildWnd* frame = FrameOf(DocumentAt(TabCtrl_GetCurSel(m_hTabs)));
    if (auto* main = frame ? frame->GetMDIFrame() : nullptr)
        frame = main->MDIGetActive();
    if (!frame)
        return;
    HMENU menu = PrepareSystemMenu(frame->m_hWnd);
    if (!menu)
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed. The id
    // is then posted to the frame as a system command, because the menu's owner here is the bar.
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                         cursor.x, cursor.y, 0, m_hWnd, nullptr));
    if (chosen)
        PostMessageA(frame->m_hWnd, WM_SYSCOMMAND, chosen, MAKELPARAM(cursor.x, cursor.y));
}

LRESULT CCrvDocBar::OnNotify(NMHDR* header) {
    if (header->hwndFrom != m_hTabs)
        return CDialogBar::OnNotify(header);
    switch (header->code) {
    case NM_CLICK:
        OnClick();
        return 0;
    case TCN_SELCHANGE:
        OnSelChange();
        return 0;
    case NM_RCLICK:
        OnRightClick();
        // A nonzero result tells the control to skip its default handling of the right click.
        return TRUE;
    case TCN_KEYDOWN:
    case NM_KILLFOCUS:
        HidePreview();
        return 0;
    default:
        return CDialogBar::OnNotify(header);
    }
}

// Runs on every idle update, so the comparison with the last index arms the preview once per tab
// entered. Moving from tab 2 to tab 3 arms it again, and leaving the tabs hides it.
void CCrvDocBar::TrackHover() {
    if (!m_hTabs || !IsVisible() || !m_previewEnabled || !m_previewEnabled())
        return;
    const int index = TabAtCursor();
    if (index == s_nLastHovered)
        return;
    if (index < 0) {
        HidePreview();
    } else if (m_armPreview) {
        RECT r{};
        TabCtrl_GetItemRect(m_hTabs, index, &r);
        // The preview gets the tab's rectangle in screen coordinates; a null target window means
        // the screen.
        MapWindowPoints(m_hTabs, nullptr, reinterpret_cast<POINT*>(&r), 2);
        m_armPreview(DocumentAt(index), r, kPreviewDelayMs);
    }
    s_nLastHovered = index;
}

LRESULT CCrvDocBar::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    // Idle updates drive the hover check, so it needs no timer or mouse messages from the tab
    // control.
    case WM_IDLEUPDATECMDUI: {
        const LRESULT result = CDialogBar::WindowProc(msg, wParam, lParam);
        TrackHover();
        return result;
    }
    case WM_RBUTTONUP: {
        const LRESULT result = CDialogBar::WindowProc(msg, wParam, lParam);
        // A right click beside the tabs opens the main frame's Window menu. The main frame owns
        // the popup, so the chosen command goes to it directly.
        if (TabAtCursor() < 0) {
            auto* main = dynamic_cast<CMDIFrameWnd*>(FromHandle(GetDockSiteWindow()));
            HMENU windowMenu = main ? FindWindowMenu(GetMenu(main->m_hWnd)) : nullptr;
            if (windowMenu) {
                POINT cursor{};
                GetCursorPos(&cursor);
                TrackPopupMenu(windowMenu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, main->m_hWnd,
                               nullptr);
            }
        }
        return result;
    }
    default:
        return CDialogBar::WindowProc(msg, wParam, lParam);
    }
}
