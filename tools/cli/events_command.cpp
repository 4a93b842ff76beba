// curvio-cli events FILE.cvd [--param N] [--thin T]: the sampled event stream, one
// "tick kind-value" line per emitted event, in emission order; with --thin the events left after
// thinning with tolerance T.
#include "commands.h"
#include "core/core_error.h"
#include "core/midi/event_thinning.h"
#include "curve_options.h"

#include <ostream>

namespace curvio::cli {

int RunEvents(Args args, std::ostream& out, std::ostream& err) {
    const auto options = ParseCurveOptions(args, {"--param", "--thin"}, err);
    if (!options) {
        err << "usage: curvio-cli events FILE.cvd [--param N] [--thin T]\n";
        return 1;
    }
    const auto input = ReadCurveInput(*options, err);
    if (!input) {
        return 2;
    }
    try {
        SampleCurveThinned(input->data, options->thin,
                           [&out](std::uint32_t tick, std::int32_t kindValue) {
                               out << tick << ' ' << kindValue << '\n';
                           });
    } catch (const CoreError& e) {
        err << "curvio-cli: " << options->file << ": " << e.what() << "\n";
        return 2;
    }
    return 0;
}

} // namespace curvio::cli
