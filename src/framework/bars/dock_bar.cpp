#include "framework/bars/dock_bar.h"

#include "core/bars/dock_rows.h"

#include <algorithm>

namespace {
const char kDockBarClass[] = "CurvioDockBar";

// The size a docked bar asks for along a dock bar of this orientation.
SIZE DockedSize(CControlBar* bar, bool horz) {
    if (bar->GetBarStyle() & CBRS_SIZE_DYNAMIC)
        return bar->CalcDynamicLayout(-1, horz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
    return bar->CalcFixedLayout(false, horz);
}
} // namespace

bool CDockBar::Create(HWND frame, DWORD side, UINT id) {
    if (!RegisterWindowClass(kDockBarClass, 0, nullptr, nullptr,
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
        return false;
    m_dwBarStyle = side & CBRS_ALIGN_ANY;
    return CreateEx(0, kDockBarClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                    0, 0, 0, 0, frame, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

bool CDockBar::Contains(const CControlBar* bar) const {
    for (const auto& row : m_rows)
        if (std::find(row.begin(), row.end(), bar) != row.end())
            return true;
    return false;
}

void CDockBar::DockControlBar(CControlBar* bar, const RECT* where) {
    RemoveControlBar(bar);
    bool horz = (Side() & CBRS_ORIENT_HORZ) != 0;
    if (!where) {
        m_rows.push_back({bar});
        bar->m_rcLastDock = RECT{};
        return;
    }
    bar->m_rcLastDock = *where;
    std::vector<curvio::RowSpan> spans;
    for (auto [start, thickness] : m_rowSpans)
        spans.push_back({start, thickness});
    std::vector<std::vector<int>> leads;
    for (const auto& row : m_rows) {
        leads.emplace_back();
        for (CControlBar* other : row)
            leads.back().push_back(horz ? other->m_rcLastDock.left : other->m_rcLastDock.top);
    }
    curvio::DockInsert insert = curvio::FindDockInsert(
        spans, leads, curvio::BarRect{where->left, where->top, where->right, where->bottom}, horz);
    if (!insert.newRow) {
        auto& bars = m_rows[insert.row];
        bars.insert(bars.begin() + static_cast<ptrdiff_t>(insert.index), bar);
    } else if (insert.row >= m_rows.size()) {
        m_rows.push_back({bar});
    } else {
        m_rows.insert(m_rows.begin() + static_cast<ptrdiff_t>(insert.row), {bar});
        // The new row has no place yet; the rows after it keep theirs until the next layout.
        m_rowSpans.insert(m_rowSpans.begin() + static_cast<ptrdiff_t>(insert.row), {0, 0});
    }
}

void CDockBar::RemoveControlBar(CControlBar* bar) {
    for (size_t row = 0; row < m_rows.size(); ++row) {
        auto& bars = m_rows[row];
        auto at = std::find(bars.begin(), bars.end(), bar);
        if (at == bars.end())
            continue;
        bars.erase(at);
        if (bars.empty()) {
            m_rows.erase(m_rows.begin() + static_cast<ptrdiff_t>(row));
            if (row < m_rowSpans.size())
                m_rowSpans.erase(m_rowSpans.begin() + static_cast<ptrdiff_t>(row));
        }
        return;
    }
}

void CDockBar::SetRows(std::vector<std::vector<CControlBar*>> rows) {
    std::erase_if(rows, [](const auto& row) { return row.empty(); });
    m_rows = std::move(rows);
    m_rowSpans.clear();
}

SIZE CDockBar::Layout(int length, bool commit) {
    bool horz = (Side() & CBRS_ORIENT_HORZ) != 0;
    std::vector<std::pair<int, int>> spans;
    HDWP defer = commit ? BeginDeferWindowPos(8) : nullptr;
    int across = -2;
    bool any = false;
    for (const auto& row : m_rows) {
        int along = -2;
        int thickness = 0;
        for (CControlBar* bar : row) {
            if (!bar->IsVisible())
                continue;
            SIZE size = DockedSize(bar, horz);
            int extent = horz ? size.cx : size.cy;
            // A bar keeps its place in the row unless the bars before it have grown into it.
            int pos = along;
            if (!IsRectEmpty(&bar->m_rcLastDock))
                pos = std::max(
                    static_cast<int>(horz ? bar->m_rcLastDock.left : bar->m_rcLastDock.top), along);
            if (pos + extent > length + 2)
                pos = std::max(length + 2 - extent, along);
            RECT rect = horz ? RECT{pos, across, pos + size.cx, across + size.cy}
                             : RECT{across, pos, across + size.cx, pos + size.cy};
            if (commit) {
                bar->m_rcLastDock = rect;
                if (defer)
                    defer = DeferWindowPos(defer, bar->m_hWnd, nullptr, rect.left, rect.top,
                                           size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            }
            along = pos + extent - 2;
            thickness = std::max(thickness, static_cast<int>(horz ? size.cy : size.cx));
        }
        spans.emplace_back(across, thickness);
        if (thickness > 0) {
            across += thickness - 2;
            any = true;
        }
    }
    if (defer)
        EndDeferWindowPos(defer);
    if (commit)
        m_rowSpans = std::move(spans);
    int depth = any ? across + 2 : 0;
    return horz ? SIZE{length, depth} : SIZE{depth, length};
}

SIZE CDockBar::CalcFixedLayout(bool, bool horz) {
    RECT client{};
    GetClientRect(GetParent(m_hWnd), &client);
    return Layout(horz ? client.right : client.bottom, false);
}

LRESULT CDockBar::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_HELPHITTEST)
        return kHelpIdNone;
    return CControlBar::WindowProc(msg, wParam, lParam);
}
