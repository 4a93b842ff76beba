#pragma once
// The value preview: the values that sampling the curve would produce, shown as thin bars under
// the curve. The samples are taken as the event generator takes them (the curve parameter t
// runs from 0 in steps of the sampling step while it is at most 1, on every segment), placed at
// the canvas column of the curve, and a sample counts only when both its column and its value
// differ from the last counted one.
#include "core/document/curve_data.h"

#include <functional>

namespace curvio {

struct PreviewSample {
    int x = 0;     // canvas column
    int value = 0; // 14-bit for pitch wheel, RPN and NRPN; 7-bit for pressure and controllers
};

// Calls visit(sample) for every counted sample in curve order. The positions come from the
// point list's screen points, the values from the point times. The step is forced into the
// document's range first, so a damaged step cannot stall the walk.
void ForEachPreviewSample(const CCurvioDocData& doc,
                          const std::function<void(const PreviewSample&)>& visit);

// Where a counted sample's mark goes, in rows of the value band counted from its top (0 is the
// row of value 16384, 128 the bottom row): a zero mark centred on `row`, or a bar over the rows
// barTop..barBottom inclusive. Kinds other than the five event kinds show nothing.
struct PreviewMark {
    enum class Shape { None, ZeroMark, Bar };
    Shape shape = Shape::None;
    int row = 0;
    int barTop = 0;
    int barBottom = 0;
};
PreviewMark PreviewMarkFor(EventKind kind, int value);

} // namespace curvio
