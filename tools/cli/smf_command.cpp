// curvio-cli smf FILE.cvd -o OUT.mid [--param N] [--thin T]: the Standard MIDI File image of a
// document, exactly as the program puts it on the clipboard or into the merge file.
#include "commands.h"
#include "core/core_error.h"
#include "core/midi/smf_image.h"
#include "curve_options.h"

#include <cstdio>
#include <fstream>
#include <ostream>

namespace curvio::cli {

namespace {

// Writes the whole image to a temporary file beside the target and renames it over the target
// only when every byte is written, so a failure never leaves a partial MIDI file behind.
bool WriteFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::ostream& err) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            err << "curvio-cli: " << path << ": cannot write the file\n";
            return false;
        }
    }
    std::remove(path.c_str()); // rename does not replace an existing file on Windows
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        err << "curvio-cli: " << path << ": cannot write the file\n";
        return false;
    }
    return true;
}

} // namespace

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
        return WriteFileWhole(*options->output, *image, err) ? 0 : 2;
    } catch (const CoreError& e) {
        err << "curvio-cli: " << options->file << ": " << e.what() << "\n";
        return 2;
    }
}

} // namespace curvio::cli
