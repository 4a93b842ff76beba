#pragma once
// The editor view's scrolling keys: each becomes a scroll message to the splitter that holds
// the view's shared scroll bars.
#include <windows.h>

#include <optional>

namespace curvio {

struct ScrollKey {
    UINT message; // WM_VSCROLL or WM_HSCROLL
    int code;     // the scroll code for the low word of wParam
};

// Page up and down, Home, End and the arrow keys as usual; E and W go to the right and left
// end. Other keys scroll nothing.
std::optional<ScrollKey> ScrollForKey(WPARAM key);

} // namespace curvio
