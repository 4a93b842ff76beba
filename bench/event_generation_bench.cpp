// Sampling, SMF image and CAL program building for a curve of 10,000 segments at step 0.001
// (about ten million samples). Aim: sampling at 50 million samples per second or more.
#include "bench_curves.h"
#include "cal_template_texts.h"
#include "core/midi/cal_program.h"
#include "core/midi/sample_curve.h"
#include "core/midi/smf_image.h"
#include "resources/cal_template_ids.h"

#include <benchmark/benchmark.h>

namespace curvio::bench {
namespace {

// Items are curve samples, so items_per_second reads as samples per second.
void SetSampleCounters(benchmark::State& state) {
    const std::int64_t samples = SamplesPerSegment(kStep) * kSegments;
    state.SetItemsProcessed(state.iterations() * samples);
    state.counters["samples"] = static_cast<double>(samples);
}

// Arg 0: Bezier segments, 1: straight segments.
void BM_SampleCurve(benchmark::State& state) {
    const CCurvioDocData data = BenchCurve(EventKind::PitchWheel, state.range(0) == 0);
    std::int64_t emitted = 0;
    for (auto _ : state) {
        std::int64_t count = 0;
        std::int64_t sum = 0;
        SampleCurve(data, [&](std::uint32_t tick, std::int32_t value) {
            ++count;
            sum += tick + value;
        });
        benchmark::DoNotOptimize(sum);
        emitted = count;
    }
    SetSampleCounters(state);
    state.counters["events"] = static_cast<double>(emitted);
}
BENCHMARK(BM_SampleCurve)->ArgName("line")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg: event kind (0 pitch wheel: one message per event; 3 RPN: four).
void BM_BuildSmfImage(benchmark::State& state) {
    const CCurvioDocData data = BenchCurve(static_cast<EventKind>(state.range(0)), true);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto image = BuildSmfImage(data, 1234);
        bytes = image->size();
        benchmark::DoNotOptimize(image->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    SetSampleCounters(state);
    state.counters["image_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildSmfImage)->ArgName("kind")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// Arg 0: event-list form, 1: list-box form; both for control change.
void BM_BuildCal(benchmark::State& state) {
    const CCurvioDocData data = BenchCurve(EventKind::ControlChange, true);
    const CalTemplates templates = LoadCalTemplates(kCalTemplateTexts);
    const bool listForm = state.range(0) == 1;
    std::size_t size = 0;
    for (auto _ : state) {
        const auto program = listForm ? BuildCalListProgram(data, 7, false, templates)
                                      : BuildCalProgram(data, 7, false, templates);
        size = program->text.size() + program->listNumbers.size();
        benchmark::DoNotOptimize(program->text.data());
    }
    SetSampleCounters(state);
    state.counters["text_or_numbers"] = static_cast<double>(size);
}
BENCHMARK(BM_BuildCal)->ArgName("list")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curvio::bench
