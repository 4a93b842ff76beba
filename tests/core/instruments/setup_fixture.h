#pragma once
// The keys and fixed list names the instrument setup tests use, and section files from text.
#include "core/instruments/instrument_setup.h"

#include <string_view>

namespace curvio::test {

inline const InstrumentSetupTexts kSetupTexts{{"Control", "RPN", "NRPN"},
                                              {"Standard", "(None)", "(Bank)"}};

inline SectionFile Parsed(std::string_view text) {
    SectionFile file;
    file.Parse(text);
    return file;
}

} // namespace curvio::test
