#pragma once
// The geometry of the editor's selection tracker: the rubber band and the selection frame with
// its eight handles. Styles, hit codes and the cursor of each handle follow the usual
// rectangle tracker; the rectangle may be inverted (left right of right, or top below bottom)
// after a handle was dragged across the opposite edge. Window code draws and captures; the
// rules live here.
#include "core/raster/picture.h"

namespace curvio {

namespace tracker {
inline constexpr unsigned kSolidLine = 1;
inline constexpr unsigned kDottedLine = 2;
inline constexpr unsigned kHatchedBorder = 4;
inline constexpr unsigned kResizeInside = 8;
inline constexpr unsigned kResizeOutside = 16;

inline constexpr int kHitNothing = -1;
inline constexpr int kHitTopLeft = 0;
inline constexpr int kHitTopRight = 1;
inline constexpr int kHitBottomRight = 2;
inline constexpr int kHitBottomLeft = 3;
inline constexpr int kHitTop = 4;
inline constexpr int kHitRight = 5;
inline constexpr int kHitBottom = 6;
inline constexpr int kHitLeft = 7;
inline constexpr int kHitMiddle = 8;

// The handle size when the profile holds none.
inline constexpr int kDefaultHandleSize = 4;
} // namespace tracker

enum class TrackerCursor { Arrow, SizeNWSE, SizeNESW, SizeNS, SizeWE, SizeAll };

struct TrackerGeometry {
    unsigned style = 0;
    PixelRect rect;                                      // as tracked: possibly inverted
    int profileHandleSize = tracker::kDefaultHandleSize; // read once per process

    // The profile size with the resize-outside style (the selection frame); otherwise no more
    // than half the shorter side, so small rubber bands keep room between their handles.
    int HandleSize() const;
    // The area the tracker covers: the normalised rectangle enlarged by handle size - 1 with
    // the hatched or resize-outside style, and by one more pixel with a line style.
    PixelRect TrueRect() const;
    // Bit i set when handle i exists: the corners always with a resize style; the side
    // handles only when that side leaves room for a handle between the corner handles.
    unsigned HandleMask() const;
    // The square of handle i (0..7) as it lies on screen, outside the rectangle with the
    // resize-outside style (covering the rectangle's outermost row or column too), inside it
    // otherwise. The handle of an inverted rectangle sits at the corner or side that the hit
    // code names in the rectangle as tracked.
    PixelRect HandleRect(int hit) const;
    // -1 outside the true rectangle; else the first handle (in hit-code order) under the
    // point; else, with the hatched style, 8 (the frame's body); else -1.
    int HitTest(PixelPoint p) const;
    // The hit code as it looks on screen: for an inverted rectangle left and right (or top and
    // bottom) handles trade places.
    int NormalizeHit(int hit) const;
    // Width of the frame drawn around the selection after rendering: max(1, handle size - 1),
    // drawn outside the normalised rectangle.
    int FrameWidth() const;
    PixelRect FrameRect() const;
};

// The cursor for a normalised hit code.
TrackerCursor CursorForHit(int normalizedHit);

// The rectangle after dragging handle `hit` from `from` to `to`: a corner moves its two edges,
// a side handle its edge, the body moves the whole rectangle and keeps its size. Edges may
// cross (the rectangle inverts); there is no minimum size.
PixelRect DragHandle(const PixelRect& start, int hit, PixelPoint from, PixelPoint to);

} // namespace curvio
