// Our SMF writer side by side with libsmf, a C library that builds a file event by event, on
// the same event list; and our encoder against the bound of a plain byte-append loop that
// copies the finished image. Prints the ratios after the runs. Aims: at least 5x faster than
// libsmf, encoding within 2x of the bound.
#include "bench_curves.h"
#include "ratio_reporter.h"
#include "core/midi/sample_curve.h"
#include "core/midi/smf_writer.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <smf.h>
}

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace curvio::bench {
namespace {

// libsmf keeps every event as its own heap object in an array that it empties one event at a
// time when the file is deleted, which takes time quadratic in the number of events. Its run
// therefore uses a short curve (about 16,000 pitch-wheel events) and leaves the deletion out of
// the timing; the encoder runs use the whole 10,000-segment curve.
constexpr int kLibsmfSegments = 20;

struct EventList {
    SmfTrackFormat format;
    SmfEventTable table;
};

const EventList& Events(int segments) {
    static std::map<int, EventList> lists;
    auto [it, added] = lists.try_emplace(segments);
    if (added) {
        EventList& l = it->second;
        l.format.eventKind = EventKind::PitchWheel;
        const CCurvioDocData data = BenchCurve(EventKind::PitchWheel, true, segments);
        SampleCurve(data, [&](std::uint32_t tick, std::int32_t value) {
            l.table.Insert(tick, SmfEventValue(l.format, value));
        });
    }
    return it->second;
}

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        throw std::runtime_error("cannot write " + path);
    }
    std::fclose(f);
}

void SetEventCounters(benchmark::State& state, const EventList& list) {
    const auto events = static_cast<std::int64_t>(list.table.Size());
    state.SetItemsProcessed(state.iterations() * events);
    state.counters["events"] = static_cast<double>(events);
}

// Ours, from the event table to a file on disk, as libsmf does below.
void BM_OursToFile(benchmark::State& state) {
    EventList list = Events(kLibsmfSegments);
    const std::string path = TempPath("curvio_bench_ours.mid");
    for (auto _ : state) {
        WriteFile(path, WriteSmfImage(list.format, list.table));
    }
    SetEventCounters(state, list);
    std::filesystem::remove(path);
}
BENCHMARK(BM_OursToFile)->Unit(benchmark::kMillisecond);

// libsmf: one track, the same time signature and pitch-wheel messages at the same ticks.
void BM_LibsmfToFile(benchmark::State& state) {
    EventList list = Events(kLibsmfSegments);
    const std::string path = TempPath("curvio_bench_libsmf.mid");
    const std::uint8_t channel = list.format.channel;
    for (auto _ : state) {
        smf_t* smf = smf_new();
        if (smf == nullptr || smf_set_ppqn(smf, list.format.ticksPerQuarterNote) != 0) {
            state.SkipWithError("libsmf: cannot make a file");
            return;
        }
        smf_track_t* track = smf_track_new();
        smf_add_track(smf, track);
        std::uint8_t timeSignature[] = {0xFF, 0x58, 0x04, 4, 2, 0x18, 0x08};
        smf_track_add_event_pulses(
            track, smf_event_new_from_pointer(timeSignature, sizeof timeSignature), 0);
        for (const SmfEvent& e : list.table.Ordered()) {
            smf_event_t* event =
                smf_event_new_from_bytes(0xE0 | channel, e.value & 0x7F, (e.value >> 7) & 0x7F);
            smf_track_add_event_pulses(track, event, static_cast<int>(e.tick));
        }
        if (smf_save(smf, path.c_str()) != 0) {
            state.SkipWithError("libsmf: cannot save");
        }
        state.PauseTiming();
        smf_delete(smf);
        state.ResumeTiming();
    }
    SetEventCounters(state, list);
    std::filesystem::remove(path);
}
BENCHMARK(BM_LibsmfToFile)->Unit(benchmark::kMillisecond);

// Our encoder alone: event table to image bytes in memory.
void BM_OursEncode(benchmark::State& state) {
    EventList list = Events(kSegments);
    for (auto _ : state) {
        const std::vector<std::uint8_t> image = WriteSmfImage(list.format, list.table);
        benchmark::DoNotOptimize(image.data());
    }
    SetEventCounters(state, list);
}
BENCHMARK(BM_OursEncode)->Unit(benchmark::kMillisecond);

// The bound: the finished image appended byte by byte to a growing buffer.
void BM_ByteAppendBound(benchmark::State& state) {
    EventList list = Events(kSegments);
    const std::vector<std::uint8_t> image = WriteSmfImage(list.format, list.table);
    for (auto _ : state) {
        std::vector<std::uint8_t> out;
        for (std::uint8_t b : image) {
            out.push_back(b);
        }
        benchmark::DoNotOptimize(out.data());
    }
    SetEventCounters(state, list);
    state.counters["image_bytes"] = static_cast<double>(image.size());
}
BENCHMARK(BM_ByteAppendBound)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curvio::bench

int main(int argc, char** argv) {
    curvio::bench::RatioReporter reporter;
    if (!curvio::bench::RunBenchmarks(argc, argv, reporter)) {
        return 1;
    }
    const double ours = reporter.Time("BM_OursToFile");
    const double libsmf = reporter.Time("BM_LibsmfToFile");
    const double encode = reporter.Time("BM_OursEncode");
    const double bound = reporter.Time("BM_ByteAppendBound");
    if (ours > 0 && libsmf > 0) {
        std::printf("libsmf / ours, same events to a file: %.1fx (aim: at least 5x)\n",
                    libsmf / ours);
    }
    if (encode > 0 && bound > 0) {
        std::printf("our encoder / byte-append bound: %.2f (aim: at most 2)\n", encode / bound);
    }
    return 0;
}
