// Converting a preset file of several megabytes: 40000 presets of the older form (long keys and
// pixel coordinates, so every pass has work), read, converted and written as documents, as the
// import does before it touches the disk.
#include "core/document/cvd_file.h"
#include "core/presets/preset_import.h"
#include "core/sections/section_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kPresets = 40000;

std::string LargePresetFile() {
    std::string text = "[Option]\r\nMeasureLineListIndex=2\r\nTimebaseListIndex=11\r\n";
    for (int i = 0; i < kPresets; ++i) {
        const std::string n = std::to_string(i);
        text += "[Preset_Preset number " + n + "_]\r\nEventListIndex=2\r\nControllerText=Label " +
                n +
                "\r\nChannelListIndex=3\r\nDensityText=0.05\r\nViewPercentage*10=4\r\nLT=0\r\n" +
                "HandleStart_X=" + n + "\r\nHandleStart_Y=100\r\nHandleOthers1_X=120\r\n" +
                "HandleOthers1_Y=20\r\nHandleOthers2_X=240\r\nHandleOthers2_Y=110\r\n" +
                "HandleEnd_X=480\r\nHandleEnd_Y=0\r\n";
    }
    return text;
}

void BM_ConvertLargePresetFile(benchmark::State& state) {
    const std::string text = LargePresetFile();
    for (auto _ : state) {
        curvio::SectionFile file;
        file.Parse(text);
        const curvio::PresetConversion result = curvio::ConvertPresets(file, 320);
        std::size_t bytes = 0;
        for (const curvio::ConvertedPreset& preset : result.presets)
            bytes += curvio::WriteCurvioDocData(preset.data).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ConvertLargePresetFile)->Unit(benchmark::kMillisecond);

} // namespace
