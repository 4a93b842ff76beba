// curvio-cli events FILE.cvd [--param N]: the sampled event stream, one "tick kind-value" line
// per emitted event, in emission order.
#include "commands.h"
#include "core/core_error.h"
#include "core/midi/sample_curve.h"
#include "curve_options.h"

#include <ostream>

namespace curvio::cli {

int RunEvents(Args args, std::ostream& out, std::ostream& err) {
    const auto options = ParseCurveOptions(args, {"--param"}, err);
    if (!options) {
        err << "usage: curvio-cli events FILE.cvd [--param N]\n";
        return 1;
    }
    const auto input = ReadCurveInput(*options, err);
    if (!input) {
        return 2;
    }
    try {
        SampleCurve(input->data, [&out](std::uint32_t tick, std::int32_t kindValue) {
            out << tick << ' ' << kindValue << '\n';
        });
    } catch (const CoreError& e) {
        err << "curvio-cli: " << options->file << ": " << e.what() << "\n";
        return 2;
    }
    return 0;
}

} // namespace curvio::cli
