// Feeds arbitrary text to the stand-in host's CAL reader and, for programs without a loop that
// could run for ever, to its evaluator. Each must end normally or with a CalError; nothing may
// crash or throw anything else.
#include "cal_error.h"
#include "cal_evaluator.h"
#include "cal_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class QuietHost : public curvio::cal::CalHost {
public:
    int32_t Timebase() const override { return 120; }
    void Insert(const curvio::cal::Event&) override {}
    void TrackSelect(bool, int) override {}
    void EditPaste(int32_t) override { throw curvio::cal::HostFailure("no image"); }
    void FileMerge(const std::string&) override {}
    int32_t DllCall(const std::string&, const std::string&, const std::vector<int32_t>&) override {
        return 2147483647;
    }
    void Message(const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const curvio::cal::Program program = curvio::cal::ReadProgram(text);
        if (text.find("while") == std::string_view::npos) {
            QuietHost host;
            curvio::cal::RunProgram(program, host);
        }
    } catch (const curvio::cal::CalError&) {
    }
    return 0;
}
