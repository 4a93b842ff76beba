#pragma once
// The one sampling of a curve behind every output: each segment is evaluated at regular steps of
// its curve parameter, each sample becomes a (tick, value) pair mapped into the range of the
// document's event kind, and a pair is passed on only when its tick and its kind value both
// differ from the last one passed on.
#include "core/document/curve_data.h"

#include <cstdint>
#include <functional>

namespace curvio {

// Receives each emitted event in curve order: its tick and its kind value (pitch offset
// -8192..8191, pressure or controller value 0..127, RPN or NRPN data value 0..16383).
using SampleSink = std::function<void(std::uint32_t tick, std::int32_t kindValue)>;

// Walks the curve's segments from its first point, as drawing does. Throws CoreError when the
// event kind is not one of the five kinds, when the step is below the smallest one, or when a
// point array is shorter than the point count.
void SampleCurve(const CCurvioDocData& data, const SampleSink& sink);

// Maps a sampled 14-bit value into the range of an event kind (0..4).
std::int32_t KindValue(EventKind kind, std::int64_t value);

} // namespace curvio
