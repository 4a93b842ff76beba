#pragma once
// The status bar text of the editor view: the musical position and the value under the cursor.
#include "core/document/curve_data.h"

#include <optional>
#include <string>
#include <string_view>

namespace curvio {

// "measure:beat:tick  value" for a canvas point (two blanks before the value). The value is
// shown as the event kind shows it: the offset from the centre for pitch wheel, the 7-bit
// value for pressure and controllers, the 14-bit value otherwise (also for kinds outside the
// five, where a point's tooltip shows 0).
std::string StatusText(const CCurvioDocData& doc, ScreenPoint canvasPoint, int bandTop);

// A point's tooltip: the resource module's template filled with the point's position text
// ("measure:beat:tick"), its value as shown for the event kind (0 for kinds outside the five)
// and its 0-based index, in that order. Nothing when the index is not a point or the template
// does not take exactly a text and two integers.
std::optional<std::string> PointTooltipText(const CCurvioDocData& doc, int index,
                                            std::string_view tmpl);

} // namespace curvio
