// Thinning the events of a curve of about ten million samples, against sampling the same curve
// without thinning. Prints the ratio after the runs. Aim: thinning takes at most 1.5x the time
// of sampling.
#include "bench_curves.h"
#include "core/midi/event_thinning.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace curvio::bench {
namespace {

// Arg: tolerance in pitch-offset units; 0 is sampling without thinning. The sink does the same
// small work in every run, so the difference is the thinning's.
void BM_ThinPitchCurve(benchmark::State& state) {
    const CCurvioDocData data = BenchCurve(EventKind::PitchWheel, true);
    const auto tolerance = static_cast<std::uint32_t>(state.range(0));
    std::int64_t emitted = 0;
    for (auto _ : state) {
        std::int64_t count = 0;
        std::int64_t sum = 0;
        SampleCurveThinned(data, tolerance, [&](std::uint32_t tick, std::int32_t value) {
            ++count;
            sum += tick + value;
        });
        benchmark::DoNotOptimize(sum);
        emitted = count;
    }
    state.SetItemsProcessed(state.iterations() * SamplesPerSegment(kStep) * kSegments);
    state.counters["events"] = static_cast<double>(emitted);
}
BENCHMARK(BM_ThinPitchCurve)
    ->ArgName("tolerance")
    ->Arg(0)
    ->Arg(1)
    ->Arg(16)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curvio::bench

int main(int argc, char** argv) {
    curvio::bench::RatioReporter reporter;
    if (!curvio::bench::RunBenchmarks(argc, argv, reporter)) {
        return 1;
    }
    const double sampling = reporter.Time("BM_ThinPitchCurve/tolerance:0");
    for (const char* tolerance : {"1", "16", "1024"}) {
        const double thinning =
            reporter.Time(std::string("BM_ThinPitchCurve/tolerance:") + tolerance);
        if (sampling > 0 && thinning > 0) {
            std::printf("thinning with tolerance %s / sampling: %.2f (aim: at most 1.5)\n",
                        tolerance, thinning / sampling);
        }
    }
    return 0;
}
