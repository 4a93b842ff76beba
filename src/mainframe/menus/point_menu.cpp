#include "mainframe/menus/point_menu.h"

#include "mainframe/menus/edit_menu_layout.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kMaxPointItems = ID_POINT_LAST - ID_POINT_FIRST + 1;

int PointCount(IToolbarDocument* document) {
    return document ? std::max(0, int(document->ToolbarData().m_points.m_count)) : 0;
}
} // namespace

void CPointMenu::OnInitMenuPopup(HMENU popup, HMENU documentMenu, IToolbarDocument* document) {
    HMENU edit = documentMenu ? GetSubMenu(documentMenu, kEditMenuIndex) : nullptr;
    HMENU points = edit ? GetSubMenu(edit, kEditPointsPosition) : nullptr;
    if (!points)
        return;
    const int count = PointCount(document);
    if (popup == edit) {
        EnableMenuItem(edit, kEditPointsPosition,
                       MF_BYPOSITION | (count > 0 ? MF_ENABLED : MF_GRAYED));
        return;
    }
    if (popup != points || (points == m_built && count == m_builtCount))
        return;
    while (GetMenuItemCount(points) > 0)
        DeleteMenu(points, 0, MF_BYPOSITION);
    for (int i = 0; i < std::min(count, kMaxPointItems); ++i)
        AppendMenuA(points, MF_STRING, static_cast<UINT>(ID_POINT_FIRST + i),
                    std::to_string(i).c_str());
    m_built = points;
    m_builtCount = count;
}
