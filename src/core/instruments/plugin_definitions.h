#pragma once
// The instrument definitions a soft-synth plug-in describes: the names it reports per kind
// become lists of an instrument named after the plug-in (or its channel's instrument), ready to
// be merged into the program's definitions.
#include "core/instruments/instrument_setup.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace curvio {

// The names a plug-in reports for one kind: nothing when it has no enumerator for the kind or
// the enumerator cannot start over.
using ReportedNames = std::optional<std::vector<ParameterName>>;

// An enumerator can report names without end; reading stops after this many entries, more
// than the numbers of the widest kind, so every valid number still has room.
inline constexpr size_t kMaxReportedNames = 65536;

// Reads entries from `next` (nothing at the end) up to kMaxReportedNames.
std::vector<ParameterName>
ReadReportedNames(const std::function<std::optional<ParameterName>()>& next);

// One instrument section `instrument` naming its lists "<instrument> Controller", "... RPN" and
// "... NRPN", each holding "number=name" lines for the reported entries that have a name and a
// number valid for the kind. A kind with no such entry names its fallback instead: the extra
// controller entry for controllers, no list for RPNs and NRPNs.
InstrumentModels PluginDefinitions(std::string_view instrument,
                                   const std::array<ReportedNames, kParameterKinds>& reported,
                                   const InstrumentSetupTexts& texts);

} // namespace curvio
