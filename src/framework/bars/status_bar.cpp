#include "framework/bars/status_bar.h"

#include "framework/system/resource_module.h"

#include <commctrl.h>

#include <algorithm>

namespace {
// Room around a pane's text: its borders and the gap to the next pane.
constexpr int kPanePadding = 8;
} // namespace

CStatusBar::~CStatusBar() {
    ReleaseMeasuringDC();
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

bool CStatusBar::Create(HWND parent, UINT id) {
    if (!CreateControl(STATUSCLASSNAMEA,
                       WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_NOPARENTALIGN | CCS_NORESIZE |
                           CCS_NOMOVEY | SBARS_SIZEGRIP,
                       parent, id))
        return false;
    m_dwBarStyle = CBRS_ALIGN_BOTTOM;
    m_dc = GetDC(m_hWnd);
    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    m_oldFont = SelectObject(m_dc, font);
    return true;
}

void CStatusBar::ReleaseMeasuringDC() {
    if (!m_dc)
        return;
    SelectObject(m_dc, m_oldFont);
    if (m_hWnd)
        ReleaseDC(m_hWnd, m_dc);
    m_dc = nullptr;
}

int CStatusBar::TextWidth(const std::string& text) const {
    SIZE size{};
    if (!m_dc || text.empty())
        return 0;
    GetTextExtentPoint32A(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

bool CStatusBar::SetIndicators(const std::vector<UINT>& ids) {
    m_panes.clear();
    for (UINT id : ids) {
        Pane pane;
        pane.id = id;
        if (id == 0) {
            pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
        } else {
            std::string sizing = LoadResString(id);
            if (sizing.empty())
                return false;
            pane.width = TextWidth(sizing);
        }
        m_panes.push_back(pane);
    }
    UpdateParts();
    return true;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    pane.id = id;
    pane.style = style;
    pane.width = width;
    UpdateParts();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
    const Pane& pane = m_panes.at(static_cast<size_t>(index));
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

void CStatusBar::SetPaneText(int index, const std::string& text, bool update) {
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    pane.text = text;
    UINT type = (pane.style & SBPS_NOBORDERS) ? SBT_NOBORDERS : 0;
    SendMessage(SB_SETTEXTA, static_cast<WPARAM>(index) | type,
                reinterpret_cast<LPARAM>(pane.text.c_str()));
    if (update)
        UpdateWindow(m_hWnd);
}

std::string CStatusBar::GetPaneText(int index) const {
    if (index < 0 || index >= GetCount())
        return {};
    return m_panes[static_cast<size_t>(index)].text;
}

void CStatusBar::UpdateParts() {
    if (!m_hWnd || m_panes.empty())
        return;
    RECT client{};
    GetClientRect(m_hWnd, &client);
    int fixed = 0;
    for (const Pane& pane : m_panes)
        if (!(pane.style & SBPS_STRETCH))
            fixed += pane.width + kPanePadding;
    // Room for the size grip at the right end.
    int grip = GetSystemMetrics(SM_CXVSCROLL);
    int stretch = std::max(0, static_cast<int>(client.right) - fixed - grip);
    std::vector<int> edges;
    int x = 0;
    for (const Pane& pane : m_panes) {
        x += (pane.style & SBPS_STRETCH) ? stretch : pane.width + kPanePadding;
        edges.push_back(x);
    }
    edges.back() = -1;
    SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[static_cast<size_t>(i)];
        UINT type = (pane.style & SBPS_NOBORDERS) ? SBT_NOBORDERS : 0;
        SendMessage(SB_SETTEXTA, static_cast<WPARAM>(i) | type,
                    reinterpret_cast<LPARAM>(pane.text.c_str()));
    }
}

SIZE CStatusBar::CalcFixedLayout(bool, bool) {
    TEXTMETRICA metrics{};
    if (m_dc)
        GetTextMetricsA(m_dc, &metrics);
    int borders[3] = {};
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    return SIZE{32767, metrics.tmHeight + 2 * borders[1] + 6};
}

LRESULT CStatusBar::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_SIZE: {
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        UpdateParts();
        return result;
    }
    case WM_DESTROY:
        ReleaseMeasuringDC();
        break;
    default:
        break;
    }
    return CControlBar::WindowProc(msg, wParam, lParam);
}

bool CStatusBarEx::SetIndicators(const std::vector<UINT>& ids) {
    if (!CStatusBar::SetIndicators(ids))
        return false;
    m_widths.assign(ids.size(), 0);
    return true;
}

void CStatusBarEx::ResetWidths() {
    std::fill(m_widths.begin(), m_widths.end(), 0);
}

void CStatusBarEx::SetPaneText(int index, const std::string& text, bool update) {
    if (index < 0 || index >= GetCount() || static_cast<size_t>(index) >= m_widths.size())
        return;
    int width = TextWidth(text);
    auto& remembered = m_widths[static_cast<size_t>(index)];
    if ((index == 1 && width > remembered) || (index >= 2 && width != remembered)) {
        SetPaneInfo(index, static_cast<UINT>(index), SBPS_NORMAL, width);
        remembered = width;
    }
    CStatusBar::SetPaneText(index, text, update);
}
