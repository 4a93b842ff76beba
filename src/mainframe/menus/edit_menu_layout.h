#pragma once
// Where the main frame puts its dynamic submenus in the curve document's menu: the Edit menu
// (also the editor view's context menu) holds the point list and, while the active curve's
// kind has names, the parameter-name submenu inserted before the item at that position.
constexpr int kEditMenuIndex = 1;
constexpr int kEditPointsPosition = 8;
constexpr int kEditParameterPosition = 12;
