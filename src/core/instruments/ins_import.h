#pragma once
// Reading an instrument definition file of the host sequencer ("ins"): its sections sit in
// groups opened by lines that start with "." (instrument definitions, controller names, RPN
// names, NRPN names, and others that are skipped). A names list may start with "BasedOn=" and
// take the lines of an earlier list of its group, overriding those of the same key.
#include "core/instruments/instrument_models.h"

#include <string>
#include <string_view>

namespace curvio {

// The group header lines, compared case-insensitively with the file's "." lines.
struct InsGroupHeaders {
    std::string instruments;
    std::string controllers;
    std::string rpns;
    std::string nrpns;
};

// The four groups of the file's bytes. In the three names groups every list has its "BasedOn"
// resolved (against a base earlier in the file, which is resolved already; a later base is
// taken as it stands) and its lines sorted by number.
InstrumentModels ImportInsFile(std::string_view text, const InsGroupHeaders& headers);

} // namespace curvio
