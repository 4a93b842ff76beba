// curvio-cli cal FILE.cvd [--param N] [--header-a] [--list] [--thin T]: the CAL program of a
// document in the event-list form, or with --list in the list-box form followed by the numbers it
// reads from the list box, one per line.
#include "cal_template_texts.h"
#include "commands.h"
#include "core/core_error.h"
#include "core/midi/cal_program.h"
#include "curve_options.h"
#include "resources/cal_template_ids.h"

#include <ostream>

namespace curvio::cli {

int RunCal(Args args, std::ostream& out, std::ostream& err) {
    const auto options =
        ParseCurveOptions(args, {"--param", "--header-a", "--list", "--thin"}, err);
    if (!options) {
        err << "usage: curvio-cli cal FILE.cvd [--param N] [--header-a] [--list] [--thin T]\n";
        return 1;
    }
    const auto input = ReadCurveInput(*options, err);
    if (!input) {
        return 2;
    }
    try {
        const CalTemplates templates = LoadCalTemplates(kCalTemplateTexts);
        const auto program = options->list
                                 ? BuildCalListProgram(input->data, input->parameter,
                                                       options->headerA, templates, options->thin)
                                 : BuildCalProgram(input->data, input->parameter, options->headerA,
                                                   templates, options->thin);
        if (!program) {
            err << "curvio-cli: " << options->file << ": the event kind "
                << static_cast<unsigned>(input->data.m_eventKind) << " has no CAL program\n";
            return 2;
        }
        out << program->text << "\n";
        if (options->list) {
            out << "list box numbers: " << program->listNumbers.size() << "\n";
            for (std::int32_t number : program->listNumbers) {
                out << number << "\n";
            }
        }
    } catch (const CoreError& e) {
        err << "curvio-cli: " << options->file << ": " << e.what() << "\n";
        return 2;
    }
    return 0;
}

} // namespace curvio::cli
