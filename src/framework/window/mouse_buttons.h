#pragma once
// Loops that hold the capture (context-help mode, the wait before a file drag) tell button
// presses and releases from other mouse messages.
#include <windows.h>

// A press, release or double click of any mouse button, in the client or non-client area.
inline bool IsMouseButtonMessage(UINT msg) {
    return (msg >= WM_LBUTTONDOWN && msg <= WM_MOUSELAST && msg != WM_MOUSEWHEEL &&
            msg != WM_MOUSEHWHEEL) ||
           (msg >= WM_NCLBUTTONDOWN && msg <= WM_NCXBUTTONDBLCLK);
}
