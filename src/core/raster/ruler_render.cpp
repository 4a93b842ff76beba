/*
 * Paints the face, edges and measure lines of the time and value rulers, and returns label texts
 * with their rectangles instead of drawing them. The time ruler is done in one call, where a walk
 * over the measures yields both lines and labels. The value ruler is split: BeginValueRuler has to
 * run before FinishValueRuler, because its face fill would cover the edge. Incoming client and
 * paint rectangles are shifted by the scroll position into ruler coordinates.
 */
#include "core/raster/ruler_render.h"

#include "core/raster/beat_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace curvio {

void DrawRaisedInnerEdge(Picture& picture, const PixelRect& rect) {
    const PixelRect r = rect.Normalized();
    // Fill normalises its corners, so without this test a zero-width rectangle would still colour
    // the column to its left.
    if (r.IsEmpty()) {
        return;
    }
    picture.Fill({r.left, r.top, r.right - 1, r.top + 1}, kRulerHighlight);
    picture.Fill({r.left, r.top, r.left + 1, r.bottom - 1}, kRulerHighlight);
    // The shadow goes last and takes the full bottom row and right column, so the bottom-left and
    // top-right corners are shadow.
    picture.Fill({r.left, r.bottom - 1, r.right, r.bottom}, kRulerShadow);
    picture.Fill({r.right - 1, r.top, r.right, r.bottom}, kRulerShadow);
}

namespace {

// Measures beyond this are not distinguishable in double arithmetic; no real canvas gets there.
constexpr double kMaxUnits = 9007199254740992.0; // 2^53

constexpr int kLabelGap = 16;
constexpr int kDrawMargin = 20;
constexpr int kLabelOffset = 2;
constexpr int kLongLineBottom = 11; // rows 0..10
constexpr int kShortTickTop = 5;

// The measures of a time ruler: measure k (from 0) starts at column trunc(k x L x zoom), L the
// measure length in units, for k x L within the canvas length in units.
struct MeasureWalk : ColumnWalk {
    explicit MeasureWalk(const TimeRulerScale& scale) {
        zoom = scale.zoom;
        // Returning here keeps a zero or non-finite zoom out of the divisions below.
        if (!std::isfinite(zoom) || zoom <= 0 || scale.canvasWidth < 0) {
            return;
        }
        const std::int64_t perMeasure = std::max(scale.beatsPerMeasure, 1);
        beatUnits = BeatUnits(scale.beatUnit);
        units = perMeasure * beatUnits;
        // A tiny zoom can make the quotient exceed what a 64-bit integer holds; the cap keeps the
        // casts below defined.
        const double canvasUnits = std::min(std::trunc(scale.canvasWidth / zoom), kMaxUnits);
        lastBeat = static_cast<std::int64_t>(std::floor(canvasUnits / beatUnits));
        last = static_cast<std::int64_t>(std::floor(canvasUnits / static_cast<double>(units)));
        wholePixels = static_cast<std::int64_t>(static_cast<double>(perMeasure) * zoom *
                                                static_cast<double>(beatUnits));
    }

    bool Empty() const { return last < 0; }

    std::int64_t beatUnits = 0;
    std::int64_t lastBeat = -1;
    std::int64_t wholePixels = 0;
};

// Gives the distance between numbered measures, sized for the largest number so that one step
// suits the whole ruler. A 14 pixel number over 24 pixel measures gives (14 + 16) / 24 + 1 = 2,
// which numbers measures 1, 3, 5. Measures narrower than a pixel count as one pixel, which avoids
// dividing by zero.
std::int64_t NumberingStep(const MeasureWalk& walk, const RulerTextWidth& textWidth) {
    const int perMeasure = static_cast<int>(walk.units / walk.beatUnits);
    const std::int64_t largest = walk.lastBeat / perMeasure + 1;
    const std::int64_t w = textWidth(std::to_string(largest));
    return (w + kLabelGap) / std::max<std::int64_t>(walk.wholePixels, 1) + 1;
}

} // namespace

// Returns 0 when the scale has no measures.
int MeasureNumberingStep(const TimeRulerScale& scale, const RulerTextWidth& textWidth) {
    const MeasureWalk walk(scale);
    if (walk.Empty()) {
        return 0;
    }
    return static_cast<int>(std::min<std::int64_t>(NumberingStep(walk, textWidth), INT32_MAX));
}

TimeRulerPaint RenderTimeRuler(Picture& ruler, const TimeRulerScale& scale, const PixelRect& client,
                               const PixelRect& paint, int scrollX,
                               const RulerTextWidth& textWidth) {
    const PixelRect p{paint.left + scrollX, paint.top, paint.right + scrollX, paint.bottom};
    TimeRulerPaint result{p, {}};
    ruler.Fill(p, kRulerFace);
    // The edge follows the whole client area, not the painted strip. It comes before the measure
    // lines, which start at row 0 and would otherwise lose their top pixel to it.
    DrawRaisedInnerEdge(ruler,
                        {client.left + scrollX, client.top, client.right + scrollX, client.bottom});

    const MeasureWalk walk(scale);
    if (walk.Empty()) {
        return result;
    }
    const std::int64_t step = NumberingStep(walk, textWidth);
    std::int64_t labelEnd = 0;
    // Several measures can share a column when they are narrower than a pixel; a column shows
    // the numbered one among them, else a tick.
    for (std::int64_t k = walk.FirstAtOrAfter(p.left - kDrawMargin); k <= walk.last; ++k) {
        const std::int64_t lastHere = walk.LastOnColumnOf(k);
        const std::int64_t x64 = walk.ColumnOf(k);
        if (x64 > p.right + kDrawMargin) {
            break;
        }
        const int x = static_cast<int>(x64);
        // Rounds k up to a multiple of the step. With step 2, k = 3 gives 4: if the column also
        // holds measure 4, it gets the long line and the text "5", otherwise it is a tick
        // candidate.
        const std::int64_t numbered = (k + step - 1) / step * step;
        if (numbered <= lastHere) {
            ruler.Fill({x - 1, 0, x, kLongLineBottom}, kRulerShadow);
            ruler.Fill({x, 0, x + 1, kLongLineBottom}, kRulerHighlight);
            std::string text = std::to_string(numbered + 1);
            const int left = x + kLabelOffset;
            labelEnd = left + textWidth(text);
            result.labels.push_back(
                {{left, 0, static_cast<int>(labelEnd), kTimeRulerHeight}, std::move(text)});
        } else if (x > labelEnd) {
            // Ticks up to the end of the previous label are left out, so none runs through its
            // number.
            ruler.Fill({x, kShortTickTop, x + 1, kLongLineBottom}, kRulerShadow);
        }
        // Tested after drawing, and not for x equal to p.right, because a long line there has its
        // shadow at p.right - 1, inside the strip.
        if (x > p.right) {
            break;
        }
        // Together with the loop's increment, this moves on to the first measure of the next
        // column.
        k = lastHere;
    }
    return result;
}

PixelRect ValueRulerLabelRect(const PixelRect& client) {
    constexpr int kInset = 5;
    return {client.left + kInset, client.top, client.right - kInset, client.bottom};
}

std::vector<RulerText> ValueRulerLabels(EventKind kind, int bandTop, const PixelRect& labelRect) {
    constexpr int kTop = kValueBandRows - 1;
    std::vector<RulerText> labels;
    for (int b = 0; b <= kTop; b += 32) {
        int value = b * kValuePerRow;
        if (kind == EventKind::PitchWheel) {
            value -= 8192;
        } else if (kind == EventKind::ChannelPressure || kind == EventKind::ControlChange) {
            value = b;
        }
        // The top label shows one less than the computed value, whichever scale was chosen above.
        // In a band of 129 rows at 128 values each, 16384 becomes 16383, or 8191 for the pitch
        // wheel.
        if (b == kTop) {
            --value;
        }
        // Each label is ten rows high and moves up as b grows: b = 0 starts at bandTop + 123, b =
        // 32 at bandTop + 91.
        labels.push_back({{labelRect.left, bandTop - b + 123, labelRect.right, bandTop - b + 133},
                          std::to_string(value)});
    }
    return labels;
}

PixelRect BeginValueRuler(Picture& ruler, const PixelRect& paint, int scrollY) {
    const PixelRect p{paint.left, paint.top + scrollY, paint.right, paint.bottom + scrollY};
    ruler.Fill(p, kRulerFace);
    return p;
}

void FinishValueRuler(Picture& ruler, const PixelRect& client, int scrollY) {
    DrawRaisedInnerEdge(ruler,
                        {client.left, client.top + scrollY, client.right, client.bottom + scrollY});
}

} // namespace curvio
