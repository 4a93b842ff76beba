#pragma once
// The status bar text of the editor view: the musical position and the value under the cursor.
#include "core/document/curve_data.h"

#include <string>

namespace curvio {

// "measure:beat:tick  value" for a canvas point (two blanks before the value). The value is
// shown as the event kind shows it: the offset from the centre for pitch wheel, the 7-bit
// value for pressure and controllers, the 14-bit value otherwise (also for kinds outside the
// five, where a point's tooltip shows 0).
std::string StatusText(const CCurvioDocData& doc, ScreenPoint canvasPoint, int bandTop);

} // namespace curvio
