#pragma once
// The Standard MIDI File image of a curve document.
#include "core/document/curve_data.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace curvio {

// Samples the curve into the event table and writes the image (format 0, one track, the
// document's time base and time signature). Nothing when the curve is not complete. The
// parameter number is the controller (kind 2) or RPN/NRPN number (kinds 3, 4) the caller
// obtained; the events are thinned with `thinTolerance` (see SampleCurveThinned). Throws
// CoreError for a document whose kind, channel or parameter has no MIDI form.
std::optional<std::vector<std::uint8_t>>
BuildSmfImage(const CCurvioDocData& data, std::int32_t parameter, std::uint32_t thinTolerance = 0);

} // namespace curvio
