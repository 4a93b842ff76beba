// curvio-cli smf FILE.cvd -o OUT.mid [--param N] [--thin T]: the Standard MIDI File image of a
// document, exactly as the program puts it on the clipboard or into the merge file.
#include "commands.h"
#include "core/core_error.h"
#include "core/midi/smf_image.h"
#include "curve_options.h"
#include "file_output.h"

#include <ostream>

namespace curvio::cli {

int RunSmf(Args args, std::ostream&, std::ostream& err) {
    const auto options = ParseCurveOptions(args, {"--param", "-o", "--thin"}, err);
    if (!options || !options->output) {
        if (options) {
            err << "curvio-cli: no output file given\n";
        }
        err << "usage: curvio-cli smf FILE.cvd -o OUT.mid [--param N] [--thin T]\n";
        return 1;
    }
    const auto input = ReadCurveInput(*options, err);
    if (!input) {
        return 2;
    }
    try {
        const auto image = BuildSmfImage(input->data, input->parameter, options->thin);
        if (!image) {
            err << "curvio-cli: " << options->file
                << ": the curve is not complete (it must end in a whole Bezier segment or a "
                   "line point), so it has no MIDI file\n";
            return 2;
        }
        std::string error;
        if (!WriteFileWhole(*options->output, *image, error)) {
            err << "curvio-cli: " << *options->output << ": " << error << "\n";
            return 2;
        }
        return 0;
    } catch (const CoreError& e) {
        err << "curvio-cli: " << options->file << ": " << e.what() << "\n";
        return 2;
    }
}

} // namespace curvio::cli
