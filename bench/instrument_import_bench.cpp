// Reading instrument definitions: a large instrument definition file of the host (many names
// lists, half of them based on another) through the import, and the program's own files read
// and turned into the names tables of one instrument, as choosing an instrument does.
#include "core/instruments/ins_import.h"
#include "core/instruments/parameter_names.h"
#include "core/sections/section_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLists = 400;
constexpr int kNamesPerList = 128;
constexpr int kInstruments = 800;

// About 3 MB: controller, RPN and NRPN lists of 128 names each, every second list based on the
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
