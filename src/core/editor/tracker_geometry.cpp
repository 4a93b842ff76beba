/*
 * Works out where the tracker's handles lie, which one is under a point and how a drag changes the
 * rectangle. The rectangle stays as tracked, perhaps inverted, and hit codes name its own edges;
 * NormalizeHit translates a code to its look on screen. HitTest returns the tracked code, which
 * goes to DragHandle as it is but through NormalizeHit before CursorForHit. HandleSize underlies
 * the covered area, the handle squares and the frame, so these change together with the style and
 * the profile size.
 */
#include "core/editor/tracker_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace curvio {

using namespace tracker;

namespace {

PixelRect Inflate(const PixelRect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool Inside(const PixelRect& r, PixelPoint p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool HasResize(unsigned style) {
    return (style & (kResizeInside | kResizeOutside)) != 0;
}

} // namespace

int TrackerGeometry::HandleSize() const {
    int size = profileHandleSize;
    if ((style & kResizeOutside) == 0) {
        // The sides may be negative in an inverted rectangle, hence the absolute values. A 6 by 20
        // band with profile size 4 gets handles of 6 / 2 = 3 pixels.
        const int shorter =
            std::min(std::abs(rect.right - rect.left), std::abs(rect.bottom - rect.top));
        size = std::min(size, shorter / 2);
    }
    return std::max(size, 0);
}

PixelRect TrackerGeometry::TrueRect() const {
    PixelRect r = rect.Normalized();
    if ((style & (kHatchedBorder | kResizeOutside)) != 0) {
        // With handle size 4 the area grows by 3 pixels on each side, and a line style makes it 4.
        // The lower bound keeps a handle size of 0 from shrinking the rectangle.
        r = Inflate(r, std::max(HandleSize() - 1, 0));
    }
    if ((style & (kSolidLine | kDottedLine)) != 0) {
        r = Inflate(r, 1);
    }
    return r;
}

unsigned TrackerGeometry::HandleMask() const {
    if (!HasResize(style)) {
        return 0;
    }
    // The mask relies on the corners having the hit codes 0 to 3.
    unsigned mask = 0x0F; // the corners
    const PixelRect r = rect.Normalized();
    const int size = HandleSize();
    // A side handle needs its own place between the two corner handles of that side.
    if (r.right - r.left >= 3 * size) {
        // With handle size 4 the top and bottom handles appear from a width of 12 pixels.
        mask |= 1u << kHitTop | 1u << kHitBottom;
    }
    if (r.bottom - r.top >= 3 * size) {
        mask |= 1u << kHitLeft | 1u << kHitRight;
    }
    return mask;
}

PixelRect TrackerGeometry::HandleRect(int hit) const {
    const PixelRect r = rect.Normalized();
    const int size = HandleSize();
    // The positions below come from the normalised rectangle, so the code has to be translated to
    // its screen place as well.
    const int onScreen = NormalizeHit(hit);
    // Outside: the handle covers the border band of size - 1 pixels and the outermost pixel
    // of the rectangle; inside: it starts at the rectangle's edge.
    const bool outside = (style & kResizeOutside) != 0;
    // With edges at 10 and 50 and size 4, the outside handles cover columns 7 to 10 and 49 to 52,
    // sharing columns 10 and 49 with the rectangle.
    const int leftX = outside ? r.left - (size - 1) : r.left;
    const int rightX = outside ? r.right + (size - 1) - size : r.right - size;
    const int topY = outside ? r.top - (size - 1) : r.top;
    const int bottomY = outside ? r.bottom + (size - 1) - size : r.bottom - size;
    // For the same edges the middle handle starts at 30 - 2 = 28.
    const int midX = (r.left + r.right) / 2 - size / 2;
    const int midY = (r.top + r.bottom) / 2 - size / 2;
    int x = 0;
    int y = 0;
    switch (onScreen) {
    case kHitTopLeft:
        x = leftX, y = topY;
        break;
    case kHitTopRight:
        x = rightX, y = topY;
        break;
    case kHitBottomRight:
        x = rightX, y = bottomY;
        break;
    case kHitBottomLeft:
        x = leftX, y = bottomY;
        break;
    case kHitTop:
        x = midX, y = topY;
        break;
    case kHitRight:
        x = rightX, y = midY;
        break;
    case kHitBottom:
        x = midX, y = bottomY;
        break;
    case kHitLeft:
        x = leftX, y = midY;
        break;
    default:
        // Codes without a square, such as the body or no hit, give an empty rectangle.
        return {};
    }
    return {x, y, x + size, y + size};
}

int TrackerGeometry::HitTest(PixelPoint p) const {
    // This early exit loses no handle, because the true rectangle already includes the band that
    // outside handles occupy.
    if (!Inside(TrueRect(), p)) {
        return kHitNothing;
    }
    const unsigned mask = HandleMask();
    // Corners have the lowest codes, so a corner wins where it overlaps a side handle.
    for (int i = 0; i < 8; ++i) {
        if ((mask & (1u << i)) != 0 && Inside(HandleRect(i), p)) {
            return i;
        }
    }
    return (style & kHatchedBorder) != 0 ? kHitMiddle : kHitNothing;
}

int TrackerGeometry::NormalizeHit(int hit) const {
    if (hit < 0 || hit > 7) {
        return hit;
    }
    // The two swaps are independent and run one after the other: with both axes inverted, top-left
    // becomes top-right and then bottom-right. Each table is its own inverse, so the same call
    // also leads from a screen code back to the tracked one.
    if (rect.right < rect.left) {
        static constexpr int swapX[8] = {kHitTopRight, kHitTopLeft, kHitBottomLeft, kHitBottomRight,
                                         kHitTop,      kHitLeft,    kHitBottom,     kHitRight};
        hit = swapX[hit];
    }
    if (rect.bottom < rect.top) {
        static constexpr int swapY[8] = {kHitBottomLeft, kHitBottomRight, kHitTopRight, kHitTopLeft,
                                         kHitBottom,     kHitRight,       kHitTop,      kHitLeft};
        hit = swapY[hit];
    }
    return hit;
}

int TrackerGeometry::FrameWidth() const {
    // The frame stays at least one pixel wide even when the handle size is 0 or 1.
    return std::max(1, HandleSize() - 1);
}

PixelRect TrackerGeometry::FrameRect() const {
    return Inflate(rect.Normalized(), FrameWidth());
}

// Opposite handles share a cursor. A code that was not normalised would show the wrong diagonal
// when just one axis is inverted.
TrackerCursor CursorForHit(int normalizedHit) {
    switch (normalizedHit) {
    case kHitTopLeft:
    case kHitBottomRight:
        return TrackerCursor::SizeNWSE;
    case kHitTopRight:
    case kHitBottomLeft:
        return TrackerCursor::SizeNESW;
    case kHitTop:
    case kHitBottom:
        return TrackerCursor::SizeNS;
    case kHitRight:
    case kHitLeft:
        return TrackerCursor::SizeWE;
    case kHitMiddle:
        return TrackerCursor::SizeAll;
    default:
        return TrackerCursor::Arrow;
    }
}

// The movement is measured from the point `from`, so `start` must be the rectangle as it was at
// that point; feeding back an earlier result with the same `from` would add the movement twice.
PixelRect DragHandle(const PixelRect& start, int hit, PixelPoint from, PixelPoint to) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    PixelRect r = start;
    const bool left = hit == kHitTopLeft || hit == kHitBottomLeft || hit == kHitLeft;
    const bool right = hit == kHitTopRight || hit == kHitBottomRight || hit == kHitRight;
    const bool top = hit == kHitTopLeft || hit == kHitTopRight || hit == kHitTop;
    const bool bottom = hit == kHitBottomLeft || hit == kHitBottomRight || hit == kHitBottom;
    if (hit == kHitMiddle) {
        return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    // Edges move by their tracked names: dragging the left handle of 10..50 by 60 gives left 70
    // and right 50, which is left inverted for NormalizeHit to handle. A code that names no handle
    // changes nothing.
    r.left += left ? dx : 0;
    r.right += right ? dx : 0;
    r.top += top ? dy : 0;
    r.bottom += bottom ? dy : 0;
    return r;
}

} // namespace curvio
