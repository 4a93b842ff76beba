// Reading instrument definitions: a large instrument definition file of the host (many names
// lists, half of them based on another) through the import and through the section file reader,
// each timed beside a plain split of the same bytes into lines; and the program's own files read
// and turned into the names tables of one instrument, as choosing an instrument does.
// Aims: the import and the reader at 300 MB/s or more, and within 10x of the line split.
#include "core/instruments/ins_import.h"
#include "core/instruments/parameter_names.h"
#include "core/sections/section_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kLists = 400;
constexpr int kNamesPerList = 128;
constexpr int kInstruments = 800;

// About 4.5 MB: controller, RPN and NRPN lists of 128 names each, every second list based on the
// one before it, and instruments that name them.
std::string LargeInsFile() {
    std::string text = "; generated for the benchmark\r\n";
    for (const char* group : {".Controller Names", ".RPN Names", ".NRPN Names"}) {
        text += std::string(group) + "\r\n";
        for (int list = 0; list < kLists; ++list) {
            text += "[List " + std::to_string(list) + "]\r\n";
            if (list % 2 == 1)
                text += "BasedOn=List " + std::to_string(list - 1) + "\r\n";
            for (int n = kNamesPerList - 1; n >= 0; --n)
                text += std::to_string(n) + "=Parameter name number " + std::to_string(n) + "\r\n";
        }
    }
    text += ".Instrument Definitions\r\n";
    for (int i = 0; i < kInstruments; ++i) {
        const std::string list = "List " + std::to_string(i % kLists);
        text += "[Instrument " + std::to_string(i) + "]\r\nControl=" + list + "\r\nRPN=" + list +
                "\r\nNRPN=" + list + "\r\n";
    }
    return text;
}

void BM_ImportInsFile(benchmark::State& state) {
    const std::string text = LargeInsFile();
    const curvio::InsGroupHeaders headers{".Instrument Definitions", ".Controller Names",
                                          ".RPN Names", ".NRPN Names"};
    for (auto _ : state)
        benchmark::DoNotOptimize(curvio::ImportInsFile(text, headers));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ImportInsFile)->Unit(benchmark::kMillisecond);

// The bound: the bytes cut into lines at each LF, nothing trimmed, skipped or copied.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        const char* stop = found ? static_cast<const char*>(found) : end;
        lines.emplace_back(at, static_cast<std::size_t>(stop - at));
        at = stop == end ? end : stop + 1;
    }
    return lines;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// `read` and the line split of the same bytes, one after the other in every iteration, so both
// meet the same load on a shared machine; what `read` returns is freed inside its time.
// Counters: the median speed of each in MB/s and the ratio of their median times.
template <typename Read> void ReadBesideLineSplit(benchmark::State& state, Read read) {
    using Clock = std::chrono::steady_clock;
    const std::string text = LargeInsFile();
    std::vector<double> readTimes;
    std::vector<double> splitTimes;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(SplitLines(text));
        const Clock::time_point between = Clock::now();
        read(text);
        const Clock::time_point end = Clock::now();
        splitTimes.push_back(std::chrono::duration<double>(between - start).count());
        readTimes.push_back(std::chrono::duration<double>(end - between).count());
    }
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    state.counters["read_MBps"] = megabytes / Median(readTimes);
    state.counters["split_MBps"] = megabytes / Median(splitTimes);
    state.counters["ratio"] = Median(readTimes) / Median(splitTimes);
    state.counters["file_MB"] = megabytes;
}

void BM_ImportInsFileBesideLineSplit(benchmark::State& state) {
    const curvio::InsGroupHeaders headers{".Instrument Definitions", ".Controller Names",
                                          ".RPN Names", ".NRPN Names"};
    ReadBesideLineSplit(state, [&](const std::string& text) {
        benchmark::DoNotOptimize(curvio::ImportInsFile(text, headers));
    });
}
BENCHMARK(BM_ImportInsFileBesideLineSplit)->Unit(benchmark::kMillisecond);

void BM_ReadSectionFileBesideLineSplit(benchmark::State& state) {
    ReadBesideLineSplit(state, [](const std::string& text) {
        curvio::SectionFile file;
        file.Parse(text);
        benchmark::DoNotOptimize(file.Sections().data());
    });
}
BENCHMARK(BM_ReadSectionFileBesideLineSplit)->Unit(benchmark::kMillisecond);

void BM_SelectInstrumentFromProgramFiles(benchmark::State& state) {
    const curvio::InsGroupHeaders headers{".Instrument Definitions", ".Controller Names",
                                          ".RPN Names", ".NRPN Names"};
    const curvio::InstrumentModels models = curvio::ImportInsFile(LargeInsFile(), headers);
    const std::string instruments = models.instruments.Serialize();
    const std::string controllers = models.controllers.Serialize();
    const std::string rpns = models.rpns.Serialize();
    const std::string nrpns = models.nrpns.Serialize();
    const curvio::InstrumentFileTexts texts{{"Control", "RPN", "NRPN"},
                                            {"Standard", "Standard", "(None)"}};
    for (auto _ : state) {
        curvio::SectionFile files[4];
        files[0].Parse(instruments);
        files[1].Parse(controllers);
        files[2].Parse(rpns);
        files[3].Parse(nrpns);
        benchmark::DoNotOptimize(curvio::SelectInstrumentTables(
            files[0], {&files[1], &files[2], &files[3]}, "Instrument 799", texts));
    }
}
BENCHMARK(BM_SelectInstrumentFromProgramFiles)->Unit(benchmark::kMillisecond);

} // namespace
