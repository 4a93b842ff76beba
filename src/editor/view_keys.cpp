#include "editor/view_keys.h"

namespace curvio {

std::optional<ScrollKey> ScrollForKey(WPARAM key) {
    switch (key) {
    case VK_PRIOR:
        return ScrollKey{WM_VSCROLL, SB_PAGEUP};
    case VK_NEXT:
        return ScrollKey{WM_VSCROLL, SB_PAGEDOWN};
    case VK_END:
        return ScrollKey{WM_VSCROLL, SB_BOTTOM};
    case VK_HOME:
        return ScrollKey{WM_VSCROLL, SB_TOP};
    case VK_UP:
        return ScrollKey{WM_VSCROLL, SB_LINEUP};
    case VK_DOWN:
        return ScrollKey{WM_VSCROLL, SB_LINEDOWN};
    case VK_LEFT:
        return ScrollKey{WM_HSCROLL, SB_LINELEFT};
    case VK_RIGHT:
        return ScrollKey{WM_HSCROLL, SB_LINERIGHT};
    case 'E':
        return ScrollKey{WM_HSCROLL, SB_RIGHT};
    case 'W':
        return ScrollKey{WM_HSCROLL, SB_LEFT};
    default:
        return std::nullopt;
    }
}

} // namespace curvio
