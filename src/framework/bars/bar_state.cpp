#include "framework/bars/bar_state.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <vector>

namespace {
// Far more sections than a frame has bars: a larger count is not a state this program wrote.
constexpr int kMaxSections = 64;
constexpr int kMaxBarsPerDock = 64;

std::string BarSection(const std::string& base, int index) {
    return base + "-Bar" + std::to_string(index);
}

struct SavedBar {
    bool visible = true;
    bool floating = false;
    POINT position{};
    int mruWidth = 0;
    UINT docking = 0;
    UINT mruDock = 0;
    RECT mruDockRect{};
    std::optional<POINT> mruFloat;
};

// A point on the screen: a window there has at least its top-left corner area reachable.
POINT OntoScreen(POINT point) {
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 40;
    int bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 40;
    return POINT{std::clamp(static_cast<int>(point.x), left, std::max(left, right)),
                 std::clamp(static_cast<int>(point.y), top, std::max(top, bottom))};
}
} // namespace

void SaveBarState(const CBarSite& site, CRegistryProfile& profile, const std::string& base) {
    int index = 0;
    for (CControlBar* bar : site.Bars()) {
        if (!bar->m_hWnd)
            continue;
        std::string section = BarSection(base, index++);
        profile.DeleteProfileSection(section);
        RECT window{};
        POINT position{};
        if (CMiniDockFrame* mini = site.GetMiniFrame(bar)) {
            GetWindowRect(mini->m_hWnd, &window);
            position = POINT{window.left, window.top};
        } else {
            position = POINT{bar->m_rcLastDock.left, bar->m_rcLastDock.top};
        }
        UINT docking = bar->m_pDockBar ? bar->m_pDockBar->GetBarId() : 0;
        UINT mruDock = bar->m_pDockBar ? docking : site.LastDockId(bar);
        profile.WriteProfileInt(section, "BarID", static_cast<int>(bar->GetBarId()));
        profile.WriteProfileInt(section, "Visible", bar->IsVisible() ? 1 : 0);
        profile.WriteProfileInt(section, "Horz", bar->IsHorz() ? 1 : 0);
        profile.WriteProfileInt(section, "Floating", bar->IsFloating() ? 1 : 0);
        profile.WriteProfileInt(section, "XPos", position.x);
        profile.WriteProfileInt(section, "YPos", position.y);
        profile.WriteProfileInt(section, "MRUWidth", bar->m_nMRUWidth);
        profile.WriteProfileInt(section, "Docking", static_cast<int>(docking));
        profile.WriteProfileInt(section, "MRUDockID", static_cast<int>(mruDock));
        profile.WriteProfileInt(section, "MRUDockLeftPos", bar->m_rcLastDock.left);
        profile.WriteProfileInt(section, "MRUDockTopPos", bar->m_rcLastDock.top);
        profile.WriteProfileInt(section, "MRUDockRightPos", bar->m_rcLastDock.right);
        profile.WriteProfileInt(section, "MRUDockBottomPos", bar->m_rcLastDock.bottom);
        profile.WriteProfileInt(section, "MRUFloatStyle", static_cast<int>(bar->GetBarStyle()));
        // A bar that never floated has no floating position to keep.
        if (bar->m_ptMRUFloatPos) {
            profile.WriteProfileInt(section, "MRUFloatXPos", bar->m_ptMRUFloatPos->x);
            profile.WriteProfileInt(section, "MRUFloatYPos", bar->m_ptMRUFloatPos->y);
        }
    }
    for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
        CDockBar* dock = site.GetDockBar(side);
        if (!dock || !dock->m_hWnd)
            continue;
        std::string section = BarSection(base, index++);
        profile.DeleteProfileSection(section);
        profile.WriteProfileInt(section, "BarID", static_cast<int>(dock->GetBarId()));
        int entry = 0;
        for (const auto& row : dock->Rows()) {
            for (CControlBar* bar : row)
                profile.WriteProfileInt(section, "Bar#" + std::to_string(entry++),
                                        static_cast<int>(bar->GetBarId()));
            profile.WriteProfileInt(section, "Bar#" + std::to_string(entry++), 0);
        }
        profile.WriteProfileInt(section, "Bars", entry);
    }
    std::string summary = base + "-Summary";
    profile.WriteProfileInt(summary, "Bars", index);
    profile.WriteProfileInt(summary, "ScreenCX", GetSystemMetrics(SM_CXSCREEN));
    profile.WriteProfileInt(summary, "ScreenCY", GetSystemMetrics(SM_CYSCREEN));
    // Sections of an older state with more bars would be read as belonging to this one.
    for (int stale = index; stale < kMaxSections; ++stale)
        if (!profile.DeleteProfileSection(BarSection(base, stale)))
            break;
}

bool LoadBarState(CBarSite& site, const CRegistryProfile& profile, const std::string& base) {
    int count = profile.GetProfileInt(base + "-Summary", "Bars", -1);
    if (count < 0 || count > kMaxSections)
        return false;
    std::map<CControlBar*, SavedBar> bars;
    std::map<CDockBar*, std::vector<UINT>> docks;
    for (int i = 0; i < count; ++i) {
        // Each section is opened once for all its entries.
        const CRegKey key = profile.GetSectionKey(BarSection(base, i), false, KEY_READ);
        const auto read = [&](const std::string& entry, int fallback) {
            return CRegistryProfile::ReadInt(key, entry, fallback);
        };
        int id = read("BarID", 0);
        if (id <= 0)
            continue;
        if (CDockBar* dock = site.GetDockBarById(static_cast<UINT>(id))) {
            int entries = std::clamp(read("Bars", 0), 0, kMaxBarsPerDock);
            std::vector<UINT>& ids = docks[dock];
            for (int e = 0; e < entries; ++e)
                ids.push_back(static_cast<UINT>(std::max(0, read("Bar#" + std::to_string(e), 0))));
            continue;
        }
        CControlBar* bar = site.GetControlBar(static_cast<UINT>(id));
        if (!bar || bars.count(bar))
            continue;
        SavedBar saved;
        saved.visible = read("Visible", 1) != 0;
        saved.floating = read("Floating", 0) != 0;
        saved.position = POINT{read("XPos", 0), read("YPos", 0)};
        saved.mruWidth = read("MRUWidth", 0);
        saved.docking = static_cast<UINT>(read("Docking", 0));
        saved.mruDock = static_cast<UINT>(read("MRUDockID", 0));
        saved.mruDockRect = RECT{read("MRUDockLeftPos", 0), read("MRUDockTopPos", 0),
                                 read("MRUDockRightPos", 0), read("MRUDockBottomPos", 0)};
        int floatX = read("MRUFloatXPos", INT_MIN);
        int floatY = read("MRUFloatYPos", INT_MIN);
        if (floatX != INT_MIN && floatY != INT_MIN)
            saved.mruFloat = POINT{floatX, floatY};
        bars[bar] = saved;
    }

    // One layout for all the bars placed below.
    site.HoldLayout(true);
    for (auto& [bar, saved] : bars) {
        if (saved.mruWidth > 0 && saved.mruWidth < 32768)
            bar->m_nMRUWidth = saved.mruWidth;
        bool dockable = bar->m_dwDockStyle != 0;
        CDockBar* dock = site.GetDockBarById(saved.docking);
        if (dockable && saved.floating) {
            site.FloatControlBar(bar, OntoScreen(saved.position));
            site.SetLastDockId(bar, saved.mruDock);
        } else if (dockable && dock) {
            site.DockControlBar(bar, dock->Side());
        }
        if (dockable && !IsRectEmpty(&saved.mruDockRect))
            bar->m_rcLastDock = saved.mruDockRect;
        if (dockable && saved.mruFloat && !saved.floating)
            bar->m_ptMRUFloatPos = OntoScreen(*saved.mruFloat);
        site.ShowControlBar(bar, saved.visible);
    }
    // Rows in the stored order; docked bars the state does not list keep rows of their own.
    for (auto& [dock, ids] : docks) {
        std::vector<std::vector<CControlBar*>> rows(1);
        std::vector<CControlBar*> placed;
        for (UINT id : ids) {
            if (id == 0) {
                rows.emplace_back();
                continue;
            }
            CControlBar* bar = site.GetControlBar(id);
            if (bar && bar->m_pDockBar == dock &&
                std::find(placed.begin(), placed.end(), bar) == placed.end()) {
                rows.back().push_back(bar);
                placed.push_back(bar);
            }
        }
        for (const auto& row : dock->Rows())
            for (CControlBar* bar : row)
                if (std::find(placed.begin(), placed.end(), bar) == placed.end())
                    rows.push_back({bar});
        dock->SetRows(std::move(rows));
    }
    site.HoldLayout(false);
    site.RequestLayout();
    return true;
}
