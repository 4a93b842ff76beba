// The stand-in host's CAL interpreter on programs of the sizes Curvio sends: a 1 MB event-list
// program (read and run, and read alone) and a list-box loop over 100000 queued events. The goal
// is well under a second for the 1 MB program.
#include "cal_evaluator.h"
#include "cal_reader.h"
#include "sequencer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace curvio;

// The event-list form: a header, one insert per line, the closing " )".
std::string EventListProgram(size_t bytes) {
    std::string text = "(do\r\n";
    char line[64];
    for (unsigned i = 0; text.size() < bytes; ++i) {
        std::snprintf(line, sizeof line, " (insert %u %u CONTROL %u %u)\r\n", i * 15, i % 16, 7u,
                      i % 128);
        text += line;
    }
    return text + " )";
}

class CountingHost : public cal::CalHost {
public:
    int32_t Timebase() const override { return 480; }
    void Insert(const cal::Event&) override { ++events; }
    void TrackSelect(bool, int) override {}
    void EditPaste(int32_t) override {}
    void FileMerge(const std::string&) override {}
    int32_t DllCall(const std::string&, const std::string& function,
                    const std::vector<int32_t>&) override {
        if (function == "GetCalListWnd")
            return 1;
        return queued-- > 0 ? queued % 8192 : 2147483647;
    }
    void Message(const std::string&) override {}

    size_t events = 0;
    int64_t queued = 0;
};

void BM_EventListProgram1MB_ReadAndRun(benchmark::State& state) {
    const std::string text = EventListProgram(1 << 20);
    for (auto _ : state) {
        CountingHost host;
        cal::RunProgram(cal::ReadProgram(text), host);
        benchmark::DoNotOptimize(host.events);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EventListProgram1MB_ReadAndRun)->Unit(benchmark::kMillisecond);

void BM_EventListProgram1MB_ReadOnly(benchmark::State& state) {
    const std::string text = EventListProgram(1 << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(cal::ReadProgram(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EventListProgram1MB_ReadOnly)->Unit(benchmark::kMillisecond);

// The loop of the list-box form, reading tick and value pairs through the helper library.
void BM_ListBoxLoop100kEvents(benchmark::State& state) {
    const cal::Program program = cal::ReadProgram(R"((do
 (long h (dllcall "crvcal.dll" "GetCalListWnd"))
 (long t (dllcall "crvcal.dll" "GetLong" h))
 (long v 0)
 (while (!= t 2147483647)
  (do
   (= v (dllcall "crvcal.dll" "GetLong" h))
   (insert t 0 WHEEL v)
   (= t (dllcall "crvcal.dll" "GetLong" h)))) ))");
    for (auto _ : state) {
        CountingHost host;
        host.queued = 200000;
        cal::RunProgram(program, host);
        benchmark::DoNotOptimize(host.events);
    }
}
BENCHMARK(BM_ListBoxLoop100kEvents)->Unit(benchmark::kMillisecond);

// The whole stand-in host path short of the window: read, run, store in the song, log lines.
class NullListener : public stub::SequencerListener {
public:
    void OnEvent(int, const cal::Event&) override { ++events; }
    void OnError(const cal::CalError&) override {}
    void OnMessage(const std::string&) override {}
    size_t events = 0;
};

class NoOutside : public stub::Outside {
public:
    std::vector<uint8_t> ClipboardMidi() override { return {}; }
    std::vector<uint8_t> ReadFile(const std::string&) override { return {}; }
    int32_t DllCall(const std::string&, const std::string&, const std::vector<int32_t>&) override {
        return 2147483647;
    }
};

void BM_EventListProgram1MB_Sequencer(benchmark::State& state) {
    const std::string text = EventListProgram(1 << 20);
    for (auto _ : state) {
        NoOutside outside;
        NullListener listener;
        stub::Sequencer sequencer(outside, listener, 480, 0);
        benchmark::DoNotOptimize(sequencer.Run(text));
    }
}
BENCHMARK(BM_EventListProgram1MB_Sequencer)->Unit(benchmark::kMillisecond);

} // namespace
