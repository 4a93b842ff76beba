#pragma once
// The command line of the event commands (events, smf, cal): the document, the parameter number
// read as the main frame's parameter box reads its text, and the output options.
#include "commands.h"
#include "core/document/curve_data.h"
#include "core/settings/delivery_options.h"

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace curvio::cli {

struct CurveOptions {
    std::string file;
    std::optional<std::string> param;  // --param N or MSB:LSB
    std::optional<std::string> output; // -o OUT
    bool headerA = false;              // --header-a
    bool list = false;                 // --list
    std::uint32_t thin = 0;            // --thin T, 0: every event
    std::optional<std::uint16_t> limit = DeliveryOptions{}.m_nCalLengthLimit; // --limit N|off
};

// Reads FILE.cvd and those of the options --param, -o, --header-a, --list, --thin and --limit
// that `accepted` names. Nothing, after writing why to err, for any other argument or a missing
// value.
std::optional<CurveOptions>
ParseCurveOptions(Args args, std::initializer_list<std::string_view> accepted, std::ostream& err);

struct CurveInput {
    CCurvioDocData data;
    std::int32_t parameter = 0;
};

// Reads the document and its parameter number (0 without --param). Nothing, after writing why
// to err, when the document cannot be read or the parameter is out of range.
std::optional<CurveInput> ReadCurveInput(const CurveOptions& options, std::ostream& err);

} // namespace curvio::cli
