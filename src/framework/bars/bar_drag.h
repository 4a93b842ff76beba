#pragma once
// What the mouse does to a dockable bar. A drag by a docked bar's gripper or background, or by
// a floating bar's caption or background, moves the bar: a thin frame shows where it would
// dock (the shape of that side's orientation touching a dock bar), a thick one where it would
// float; Ctrl held keeps it from docking and Escape leaves it where it was. A drag on a
// floating bar's window edge sizes it to the widths its buttons wrap to. A double click docks
// a floating bar where it was last docked and floats a docked one where it last floated.
#include "core/bars/float_resize.h"

#include <windows.h>

class CBarSite;
class CControlBar;

// Each starts at the screen point of the button press and returns once the button is up.
void DragControlBar(CBarSite& site, CControlBar& bar, POINT start);
void ResizeFloatingBar(CBarSite& site, CControlBar& bar, curvio::SizingEdge edge, POINT start);
void ToggleDocking(CBarSite& site, CControlBar& bar);
