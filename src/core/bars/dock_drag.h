#pragma once
// Dragging a bar with the mouse. Three shapes follow the pointer: the bar docked along a
// horizontal edge, docked along a vertical edge, and floating in its tool window. The bar
// docks on the first dock bar that the shape of that bar's orientation touches, and floats
// where none does.
#include "core/bars/bar_geometry.h"

#include <optional>
#include <vector>

namespace curvio {

enum class DockSide { Top, Bottom, Left, Right };

constexpr bool IsHorizontalSide(DockSide side) {
    return side == DockSide::Top || side == DockSide::Bottom;
}

// A dock bar the dragged bar may dock to, with its rectangle.
struct DockArea {
    DockSide side = DockSide::Top;
    BarRect rect;
};

struct DragShapes {
    BarRect horz;
    BarRect vert;
    BarRect floating;
};

// The shapes at the start of a drag from a point of the bar's window rectangle `current`
// (`vertical` when the bar is docked along a vertical edge). The pointer keeps its offset into
// each shape, turned by a quarter for the other orientation so that a gripper stays under it,
// and held inside shapes smaller than the offset.
DragShapes PlaceDragShapes(BarPoint pointer, BarRect current, bool vertical, BarSize horz,
                           BarSize vert, BarSize floating);

// The side of the first area that a shape of its orientation touches; the shape of the
// preferred orientation is tried first. An area without thickness (an empty dock bar) still
// catches a shape on its edge line.
std::optional<DockSide> FindDockSide(const std::vector<DockArea>& areas, const DragShapes& shapes,
                                     bool preferVertical);

// One drag: where the bar would go as the pointer moves.
class BarDrag {
public:
    BarDrag(BarPoint start, DragShapes shapes, std::vector<DockArea> areas, bool vertical);

    // The pointer is at `pointer`; with `noDock` (Ctrl held) the bar floats wherever it is.
    void Move(BarPoint pointer, bool noDock);
    // The pointer has left its starting point: a release now moves the bar.
    bool Moved() const { return m_moved; }
    // The side the bar would dock on, or none to float.
    std::optional<DockSide> Target() const { return m_target; }
    // The shape that shows where the bar would go.
    BarRect Shape() const;

private:
    BarPoint m_start;
    DragShapes m_startShapes;
    DragShapes m_shapes;
    std::vector<DockArea> m_areas;
    // The orientation of the last dock target (at first the bar's own), tried first.
    bool m_vertical;
    bool m_moved = false;
    std::optional<DockSide> m_target;
};

} // namespace curvio
