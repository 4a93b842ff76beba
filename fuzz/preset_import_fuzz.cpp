// Feeds arbitrary bytes to the legacy preset conversion as the content of a preset file. Every
// preset must give a complete curve of two or four points whose fields lie in their ranges and
// whose document reads back to the same data; the file names it accepts must be plain names
// that no two presets share.
#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "core/presets/preset_import.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr int kBandTop = 136;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    curvio::SectionFile file;
    file.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const curvio::PresetConversion result = curvio::ConvertPresets(file, kBandTop);
    std::set<std::string> taken;
    for (const curvio::ConvertedPreset& preset : result.presets) {
        const curvio::CCurvioDocData& doc = preset.data;
        Require(doc.m_points.m_count == 2 || doc.m_points.m_count == 4);
        Require(curvio::IsCurveComplete(doc));
        Require(static_cast<int>(doc.m_eventKind) <= 2 && doc.m_channel <= 15);
        Require(doc.m_step >= curvio::kMinStep && doc.m_step <= curvio::kMaxStep);
        Require(doc.m_zoom >= 0.1 && doc.m_zoom <= 1.0);
        Require(curvio::ReadCurvioDocData(curvio::WriteCurvioDocData(doc)) == doc);
        Require(preset.fileName == preset.name + ".cvd");
        if (preset.badFileName || preset.sameFileAs)
            continue;
        Require(preset.fileName.find_first_of("\\/:*?\"<>|") == std::string::npos);
        Require(taken.insert(curvio::FileNameIdentity(preset.fileName)).second);
    }
    return 0;
}
