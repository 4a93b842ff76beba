#pragma once
// The rulers beside the curve view: the time ruler above it (measure ticks and numbers) and the
// value ruler left of it (five value labels at the guide lines). Both are drawn into shared
// 4-bit pictures in canvas coordinates; the engine does every fill and says which texts go
// where, and the window layer draws those texts with the user-interface font.
#include "core/document/curve_data.h"
#include "core/raster/picture.h"

#include <functional>
#include <string>
#include <vector>

namespace curvio {

// Palette indexes of the ruler pictures, taken from the system's button colours.
inline constexpr int kRulerText = 0;
inline constexpr int kRulerFace = 1;
inline constexpr int kRulerHighlight = 2;
inline constexpr int kRulerShadow = 3;
inline constexpr int kRulerColorCount = 4;

inline constexpr int kTimeRulerHeight = 12;
inline constexpr int kValueRulerWidth = 40;

// A raised inner edge around the normalised rectangle: top row and left column in the
// highlight, bottom row and right column in the shadow, which also takes the top-right and
// bottom-left corners. Clipped to the picture.
void DrawRaisedInnerEdge(Picture& picture, const PixelRect& rect);

// A text to draw into a ruler picture. Time ruler labels: drawn with their top-left corner at
// (rect.left, rect.top); rect.right is where the text ends. Value ruler labels: drawn
// right-aligned into rect, single line, not clipped.
struct RulerText {
    PixelRect rect;
    std::string text;
    friend bool operator==(const RulerText&, const RulerText&) = default;
};

// The width of a text in the ruler picture's font, in pixels.
using RulerTextWidth = std::function<int(const std::string&)>;

struct TimeRulerScale {
    int canvasWidth = 0;
    double zoom = 0;
    int beatsPerMeasure = 4;
    int beatUnit = 4;
};

// Measure numbering of the time ruler: every n-th measure is numbered, n = (w + 16) / m + 1,
// w the text width of the largest measure number on the canvas and m the measure width in
// whole pixels. Measures narrower than a pixel count as one pixel wide. 0 when the scale has no
// measures (zoom not a positive number).
int MeasureNumberingStep(const TimeRulerScale& scale, const RulerTextWidth& textWidth);

struct TimeRulerPaint {
    PixelRect source; // the picture part to copy to the paint rectangle
    std::vector<RulerText> labels;
};

// Paints the time ruler for the window's paint rectangle: `client` and `paint` in window
// coordinates, `scrollX` the curve view's horizontal scroll position. Fills the paint area in
// the face colour, draws the edge, the long two-coloured line of every numbered measure and a
// short tick at every other measure that is right of the previous label's end, for the
// measures within 20 pixels of the paint area. Returns the labels, to be drawn afterwards.
TimeRulerPaint RenderTimeRuler(Picture& ruler, const TimeRulerScale& scale, const PixelRect& client,
                               const PixelRect& paint, int scrollX,
                               const RulerTextWidth& textWidth);

// The value ruler's label rectangle: its client rectangle less 5 pixels on the left and right.
PixelRect ValueRulerLabelRect(const PixelRect& client);

// The five value labels from the bottom guide line (row bandTop + 128) to the top one, as the
// event kind shows values: offset from the centre for pitch wheel, 7-bit for pressure and
// controllers, 14-bit otherwise; the top label is one less than the band's end (8191, 127,
// 16383). Each sits in the label rectangle's columns, rows bandTop - b + 123 .. 133.
std::vector<RulerText> ValueRulerLabels(EventKind kind, int bandTop, const PixelRect& labelRect);

// The value ruler's fills: the paint rectangle moved down by scrollY in the face colour.
// Returns that picture part, the source of the copy to the window.
PixelRect BeginValueRuler(Picture& ruler, const PixelRect& paint, int scrollY);
// After the labels: the edge around the client rectangle moved down by scrollY.
void FinishValueRuler(Picture& ruler, const PixelRect& client, int scrollY);

} // namespace curvio
