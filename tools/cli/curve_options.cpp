/*
 * Turns a subcommand's arguments into options, and those into a loaded document with its parameter
 * number. ParseCurveOptions checks the words and the --thin and --limit values without touching
 * the document. ReadCurveInput comes second, because the range of --param depends on the event
 * kind stored in the document. Both write the reason to err before returning nothing, so the
 * caller only has to pick an exit code.
 */
#include "curve_options.h"

#include "core/midi/event_thinning.h"
#include "core/midi/parameter_number.h"
#include "document_file.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <variant>

namespace curvio::cli {

namespace {

const char* ParameterName(EventKind kind) {
    switch (kind) {
    case EventKind::ControlChange:
        return "controller";
    case EventKind::Rpn:
        return "RPN";
    default:
        return "NRPN";
    }
}

// The tolerance of --thin, or nothing after writing why it was refused.
std::optional<std::uint32_t> ThinTolerance(const std::string& text, std::ostream& err) {
    const auto tolerance = ParseThinTolerance(text);
    if (const auto* value = std::get_if<std::uint32_t>(&tolerance)) {
        return *value;
    }
    err << "curvio-cli: --thin " << text << ": ";
    switch (std::get<ThinToleranceError>(tolerance)) {
    case ThinToleranceError::Negative:
        err << "the tolerance must not be negative\n";
        break;
    case ThinToleranceError::NotANumber:
        err << "the tolerance must be a whole number of value units (0 keeps every event)\n";
        break;
    case ThinToleranceError::TooLarge:
        err << "the tolerance must be at most " << kMaxThinTolerance << "\n";
        break;
    }
    return std::nullopt;
}

// Reads the CAL length limit of --limit into `limit` (as the output page accepts it), or "off"
// for no length check; false after writing why it was refused.
bool ReadLengthLimit(const std::string& text, std::optional<std::uint16_t>& limit,
                     std::ostream& err) {
    // An empty limit means no check at all, which is not the same as a limit of 0.
    if (text == "off") {
        limit.reset();
        return true;
    }
    std::uint16_t value = 0;
    // from_chars stops at the first character it cannot use and reports no error for it, so the
    // end check is what refuses "12x". A number above 65535 comes back as an error, as do an empty
    // text and a minus sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() ||
        value > DeliveryOptions::kMaxCalLengthLimit) {
        err << "curvio-cli: --limit " << text << ": the CAL length limit must be a number in 0.."
            << DeliveryOptions::kMaxCalLengthLimit << ", or off\n";
        return false;
    }
    limit = value;
    return true;
}

} // namespace

std::optional<CurveOptions>
ParseCurveOptions(Args args, std::initializer_list<std::string_view> accepted, std::ostream& err) {
    CurveOptions options;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" or an empty argument counts as the document. The "-5" of "--thin -5" does not
        // get here, since its option has already consumed it.
        const bool isOption = arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (haveFile) {
                err << "curvio-cli: more than one document given\n";
                return std::nullopt;
            }
            options.file = arg;
            haveFile = true;
            continue;
        }
        if (std::find(accepted.begin(), accepted.end(), arg) == accepted.end()) {
            err << "curvio-cli: unknown option \"" << arg << "\"\n";
            return std::nullopt;
        }
        // The flags are tested before the check for a last argument because they take no value:
        // "a.cvd --list" is complete, while "a.cvd --thin" is refused.
        if (arg == "--header-a") {
            options.headerA = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (i + 1 == args.size()) {
            err << "curvio-cli: " << arg << " needs a value\n";
            return std::nullopt;
        } else if (arg == "--param") {
            // Stepping i past the value keeps the loop from reading it as an argument; a repeated
            // option overwrites the earlier value.
            options.param = args[++i];
        } else if (arg == "--thin") {
            const auto tolerance = ThinTolerance(args[++i], err);
            if (!tolerance) {
                return std::nullopt;
            }
            options.thin = *tolerance;
        } else if (arg == "--limit") {
            if (!ReadLengthLimit(args[++i], options.limit, err)) {
                return std::nullopt;
            }
        } else {
            // Whatever accepted option has no branch above ends here, which suits -o. A new option
            // with a value needs its own branch, or its value lands in output.
            options.output = args[++i];
        }
    }
    if (!haveFile) {
        err << "curvio-cli: no document given\n";
        return std::nullopt;
    }
    return options;
}

std::optional<CurveInput> ReadCurveInput(const CurveOptions& options, std::ostream& err) {
    auto data = ReadDocumentFile(options.file, err);
    if (!data) {
        return std::nullopt;
    }
    const ParameterNumberResult parameter =
        GetParameterNumber(data->m_eventKind, std::nullopt, options.param.value_or(""));
    if (const auto* range = std::get_if<ParameterRangeError>(&parameter)) {
        err << "curvio-cli: --param " << *options.param << ": the " << ParameterName(range->kind)
            << " number must lie in 0.." << range->maximum;
        // A controller number has no MSB:LSB form, so the hint is left out for it.
        if (range->kind != EventKind::ControlChange) {
            err << ", or be given as MSB:LSB with each part in 0..127";
        }
        err << "\n";
        return std::nullopt;
    }
    return CurveInput{std::move(*data), std::get<std::int32_t>(parameter)};
}

} // namespace curvio::cli
