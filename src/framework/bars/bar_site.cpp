/*
 * Keeps the bars of one frame and moves their windows between dock bars and floating tool windows.
 * The site owns the dock bars and tool windows but holds only plain pointers to the control bars,
 * so a bar must leave through ForgetBar before it is gone. Docking and floating both register the
 * bar, release its old place, change its parent and style, and end in RequestLayout. That sends
 * the frame a message asking for a new layout, and RecalcLayout does the placing.
 */
#include "framework/bars/bar_site.h"

#include <algorithm>

namespace {
constexpr DWORD kSides[4] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
constexpr UINT kDockIds[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                              AFX_IDW_DOCKBAR_RIGHT};

// The first matching flag wins, in the order of the table; a value with no side flag counts as
// top.
int SideIndex(DWORD side) {
    for (int i = 0; i < 4; ++i)
        if (side & kSides[i])
            return i;
    return 0;
}
} // namespace

// Destroying a window destroys its children too, so each floating bar's window is handed to the
// frame before the tool windows are deleted. The bars outlive the site here and must not keep a
// pointer to it.
CBarSite::~CBarSite() {
    for (CControlBar* bar : m_bars)
        bar->m_pSite = nullptr;
    // Floating bars leave their tool windows before those go.
    for (auto& mini : m_miniFrames)
        if (mini->Bar().m_hWnd)
            SetParent(mini->Bar().m_hWnd, m_frame);
}

bool CBarSite::EnableDocking() {
    for (int i = 0; i < 4; ++i) {
        auto dock = std::make_unique<CDockBar>();
        dock->m_pSite = nullptr;
        // On failure the dock bars already made stay in their slots and the others stay null,
        // which is why the other methods test each slot.
        if (!dock->Create(m_frame, kSides[i], kDockIds[i]))
            return false;
        m_dockBars[static_cast<size_t>(i)] = std::move(dock);
    }
    return true;
}

CDockBar* CBarSite::GetDockBar(DWORD side) const {
    return m_dockBars[static_cast<size_t>(SideIndex(side))].get();
}

CDockBar* CBarSite::GetDockBarById(UINT id) const {
    for (const auto& dock : m_dockBars)
        if (dock && dock->GetBarId() == id)
            return dock.get();
    return nullptr;
}

// Called at every dock and float, so a bar already in the list is not added twice.
void CBarSite::Register(CControlBar* bar) {
    if (std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end())
        m_bars.push_back(bar);
    bar->m_pSite = this;
}

void CBarSite::AddFixedBar(CControlBar* bar) {
    Register(bar);
    if (std::find(m_fixed.begin(), m_fixed.end(), bar) == m_fixed.end())
        m_fixed.push_back(bar);
}

CControlBar* CBarSite::GetControlBar(UINT id) const {
    for (CControlBar* bar : m_bars)
        if (bar->GetBarId() == id)
            return bar;
    return nullptr;
}

CMiniDockFrame* CBarSite::GetMiniFrame(const CControlBar* bar) const {
    for (const auto& mini : m_miniFrames)
        if (&mini->Bar() == bar)
            return mini.get();
    return nullptr;
}

void CBarSite::ForgetBar(CControlBar* bar) {
    std::erase(m_bars, bar);
    std::erase(m_fixed, bar);
    for (auto& dock : m_dockBars)
        if (dock)
            dock->RemoveControlBar(bar);
    std::erase_if(m_lastDock, [&](const auto& entry) { return entry.first == bar; });
    std::erase_if(m_miniFrames, [&](const auto& mini) { return &mini->Bar() == bar; });
}

// Notes the dock bar's id before the link is cleared, so DockToLastPlace can find it. For a bar
// that is already floating nothing happens and the earlier entry stays.
void CBarSite::Undock(CControlBar* bar) {
    if (bar->m_pDockBar) {
        bar->m_pDockBar->RemoveControlBar(bar);
        std::erase_if(m_lastDock, [&](const auto& entry) { return entry.first == bar; });
        m_lastDock.emplace_back(bar, bar->m_pDockBar->GetBarId());
        bar->m_pDockBar = nullptr;
    }
}

void CBarSite::DockControlBar(CControlBar* bar, DWORD side, const RECT* where) {
    CDockBar* dock = GetDockBar(side);
    if (!dock || !bar->m_hWnd)
        return;
    Register(bar);
    // Only a bar that has a tool window and is hidden stays hidden; a bar without one is shown
    // once docked.
    bool wasVisible = bar->IsVisible() || !GetMiniFrame(bar);
    Undock(bar);
    RECT local{};
    if (where) {
        local = *where;
        // A RECT is passed as two points, which turns both corners from screen into dock bar
        // coordinates.
        MapWindowPoints(nullptr, dock->m_hWnd, reinterpret_cast<POINT*>(&local), 2);
    }
    // The bar must change parent before its tool window is deleted on the next line, or its own
    // window would be destroyed along with it.
    SetParent(bar->m_hWnd, dock->m_hWnd);
    std::erase_if(m_miniFrames, [&](const auto& mini) { return &mini->Bar() == bar; });
    bar->SetBarStyle((bar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | dock->Side());
    bar->m_pDockBar = dock;
    dock->DockControlBar(bar, where ? &local : nullptr);
    if (wasVisible)
        ShowWindow(bar->m_hWnd, SW_SHOWNA);
    // The new style changes the bar's borders; SWP_FRAMECHANGED makes Windows work out the
    // non-client area again although size and position stay.
    SetWindowPos(bar->m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RequestLayout();
}

void CBarSite::FloatControlBar(CControlBar* bar, POINT screen) {
    if (!bar->m_hWnd)
        return;
    Register(bar);
    bool visible = bar->IsVisible();
    CMiniDockFrame* mini = GetMiniFrame(bar);
    // A bar that already floats keeps its tool window and is only moved. A new one is created
    // before the bar is undocked, so if that fails the bar stays where it was.
    if (!mini) {
        auto created = std::make_unique<CMiniDockFrame>(*this, *bar);
        if (!created->Create(screen))
            return;
        mini = created.get();
        m_miniFrames.push_back(std::move(created));
    }
    Undock(bar);
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | CBRS_FLOATING | CBRS_ALIGN_TOP);
    SetParent(bar->m_hWnd, mini->m_hWnd);
    // SWP_NOMOVE is left out here on purpose of placement: the bar goes to the top-left corner of
    // the tool window's client area.
    SetWindowPos(bar->m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetWindowPos(mini->m_hWnd, nullptr, screen.x, screen.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar->m_ptMRUFloatPos = screen;
    mini->RecalcLayout();
    if (visible) {
        ShowWindow(bar->m_hWnd, SW_SHOWNA);
        ShowWindow(mini->m_hWnd, SW_SHOWNA);
    }
    RequestLayout();
}

UINT CBarSite::LastDockId(const CControlBar* bar) const {
    for (const auto& [known, dockId] : m_lastDock)
        if (known == bar)
            return dockId;
    return 0;
}

// An id that matches no dock bar, such as 0, just clears what was remembered.
void CBarSite::SetLastDockId(CControlBar* bar, UINT dockId) {
    std::erase_if(m_lastDock, [&](const auto& entry) { return entry.first == bar; });
    if (GetDockBarById(dockId))
        m_lastDock.emplace_back(bar, dockId);
}

void CBarSite::DockToLastPlace(CControlBar* bar) {
    CDockBar* dock = GetDockBarById(LastDockId(bar));
    // Without a remembered rectangle the bar is docked with no position, on the remembered side or
    // else at the top.
    if (!dock || IsRectEmpty(&bar->m_rcLastDock)) {
        DockControlBar(bar, dock ? dock->Side() : CBRS_ALIGN_TOP);
        return;
    }
    RECT where = bar->m_rcLastDock;
    // The remembered rectangle is relative to the dock bar, while DockControlBar expects screen
    // coordinates and converts them back.
    MapWindowPoints(dock->m_hWnd, nullptr, reinterpret_cast<POINT*>(&where), 2);
    DockControlBar(bar, dock->Side(), &where);
}

void CBarSite::ShowControlBar(CControlBar* bar, bool show) {
    if (!bar->m_hWnd)
        return;
    ShowWindow(bar->m_hWnd, show ? SW_SHOWNA : SW_HIDE);
    if (CMiniDockFrame* mini = GetMiniFrame(bar)) {
        // The tool window is fitted to the bar before it appears.
        if (show)
            mini->RecalcLayout();
        ShowWindow(mini->m_hWnd, show ? SW_SHOWNA : SW_HIDE);
    }
    RequestLayout();
}

// The message is sent, not posted, so the new layout is in place on return unless a hold is
// active.
void CBarSite::RequestLayout() {
    if (m_layoutHolds == 0)
        ::SendMessageA(m_frame, WM_RECALCPARENT, 0, 0);
}

// Each bar takes its strip from what the ones before it left, so the order decides who gets the
// corners: fixed bars, top and bottom span the full width, left and right fit between them. In an
// 800 by 600 client with a 20 high status bar, a 30 high top dock and a 50 wide left dock, the
// left dock is 550 high and the client window gets (50, 30) to (800, 580).
void CBarSite::RecalcLayout(RECT& client) {
    HDWP defer = BeginDeferWindowPos(8);
    auto place = [&](HWND wnd, int x, int y, int cx, int cy) {
        // Each call may return a different handle, so it has to be stored again. After a failure
        // it is null, and both the remaining placements and the final EndDeferWindowPos are
        // skipped.
        if (defer)
            defer = DeferWindowPos(defer, wnd, nullptr, x, y, std::max(cx, 0), std::max(cy, 0),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
    };
    int width = client.right - client.left;
    for (CControlBar* bar : m_fixed) {
        if (!bar->IsVisible())
            continue;
        SIZE size = bar->CalcFixedLayout(true, true);
        client.bottom -= size.cy;
        place(bar->m_hWnd, client.left, client.bottom, width, size.cy);
    }
    if (CDockBar* top = m_dockBars[0].get()) {
        SIZE size = top->Layout(width, true);
        place(top->m_hWnd, client.left, client.top, width, size.cy);
        client.top += size.cy;
    }
    if (CDockBar* bottom = m_dockBars[1].get()) {
        SIZE size = bottom->Layout(width, true);
        client.bottom -= size.cy;
        place(bottom->m_hWnd, client.left, client.bottom, width, size.cy);
    }
    // In a very low window the strips above can use more than the whole height; the side docks
    // then get height 0, not a negative one.
    int height = std::max(0L, client.bottom - client.top);
    if (CDockBar* left = m_dockBars[2].get()) {
        SIZE size = left->Layout(height, true);
        place(left->m_hWnd, client.left, client.top, size.cx, height);
        client.left += size.cx;
    }
    if (CDockBar* right = m_dockBars[3].get()) {
        SIZE size = right->Layout(height, true);
        client.right -= size.cx;
        place(right->m_hWnd, client.right, client.top, size.cx, height);
    }
    if (defer)
        EndDeferWindowPos(defer);
}

void CBarSite::UpdateBars(bool disableIfNoHandler) {
    for (CControlBar* bar : m_bars)
        if (bar->m_hWnd && bar->IsVisible())
            bar->SendMessage(WM_IDLEUPDATECMDUI, disableIfNoHandler ? 1 : 0);
}
