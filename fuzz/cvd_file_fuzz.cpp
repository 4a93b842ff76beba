// Feeds arbitrary bytes to the document file reader. It must either refuse them with CoreError
// or give data that writes an image which reads back to the same image; the operations that
// run right after an open (geometry, positions, display values) must take whatever it gives.
#include "core/core_error.h"
#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "fuzz_require.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    curvio::CCurvioDocData doc;
    try {
        doc = curvio::LoadCurvioDocData(bytes, 136);
    } catch (const curvio::CoreError&) {
        return 0;
    }
    const auto image = curvio::WriteCurvioDocData(doc);
    Require(curvio::WriteCurvioDocData(curvio::ReadCurvioDocData(image)) == image);
    Require(doc.m_step >= curvio::kMinStep && doc.m_step <= curvio::kMaxStep);
    for (std::size_t i = 0; i < doc.m_times.size(); ++i) {
        const auto& t = doc.m_times[i];
        curvio::FormatPosition(doc, t.tick);
        curvio::ValueForDisplay(doc.m_eventKind, t.value);
        curvio::PixelToMusic(doc, doc.m_points.m_screen[i], 136);
    }
    curvio::IsCurveComplete(doc);
    curvio::HitTestMarker(doc, {0, 0});
    while (curvio::RemoveLastSegment(doc)) {
    }
    return 0;
}
