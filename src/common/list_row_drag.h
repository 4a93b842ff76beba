#pragma once
// Dragging a row of a report list view to another place: the mouse is captured and, until the
// button is released, the row under the pointer carries the drop highlight, the pointer shows
// whether the row can go there, and a 100 ms timer scrolls the list one line while the pointer
// is outside it. Escape, the right button or a lost capture end the drag without a drop; other
// messages are dispatched as usual.
#include <windows.h>

#include <optional>

// Which way the timer scrolls when the pointer is beside and above (or below) the list at once.
enum class DragScrollFirst { Horizontal, Vertical };

// The row the dragged one was dropped on, or nothing when the drag ended without a drop.
std::optional<int> TrackListRowDrag(HWND list, DragScrollFirst first);
