// curvio-cli count FILE.cvd [--param N] [--thin T] [--header-a] [--limit N|off]: the number of
// MIDI events a CAL send of the document delivers (four per RPN or NRPN event) and the form of
// its program: the event list, or the list box when the event-list text reaches the length limit
// (8192 unless --limit gives another, or off).
#include "cal_template_texts.h"
#include "commands.h"
#include "core/core_error.h"
#include "core/midi/event_count.h"
#include "curve_options.h"
#include "resources/cal_template_ids.h"

#include <ostream>

namespace curvio::cli {

int RunCount(Args args, std::ostream& out, std::ostream& err) {
    const auto options =
        ParseCurveOptions(args, {"--param", "--thin", "--header-a", "--limit"}, err);
    if (!options) {
        err << "usage: curvio-cli count FILE.cvd [--param N] [--thin T] [--header-a] "
               "[--limit N|off]\n";
        return 1;
    }
    const auto input = ReadCurveInput(*options, err);
    if (!input) {
        return 2;
    }
    try {
        SendChoice choice;
        choice.headerA = options->headerA;
        choice.calLengthCheck = options->limit.has_value();
        choice.calLengthLimit = options->limit.value_or(0);
        choice.thinTolerance = options->thin;
        const EventCount count =
            CountEvents(input->data, input->parameter, choice, LoadCalTemplates(kCalTemplateTexts));
        out << "events: " << count.events << "\n"
            << "CAL form: " << (count.form == SendForm::CalListBox ? "list box" : "event list")
            << "\n";
    } catch (const CoreError& e) {
        err << "curvio-cli: " << options->file << ": " << e.what() << "\n";
        return 2;
    }
    return 0;
}

} // namespace curvio::cli
