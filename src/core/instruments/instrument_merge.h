#pragma once
// Taking chosen instruments of an imported set of instrument definitions into the program's
// set: each instrument replaces the program's of that name, and brings the names lists it uses
// along, asking before a list of the program's own is replaced.
#include "core/instruments/instrument_models.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

enum class ReplaceAnswer { Yes, No, YesToAll };

// Asked when the program already has a names list of the kind under that name.
using ReplaceListQuestion = std::function<ReplaceAnswer(std::string_view list, ParameterKind kind)>;

// For each chosen instrument the imported set holds, in the order given: the program's section
// of that name is replaced by one that names the imported instrument's lists (under `keys`,
// per kind; empty for a list it does not name). Each list name is taken over once per kind in
// the whole run: copied when the program has no list of that name, else as answered (Yes to
// all answers the remaining questions of the same instrument).
void MergeInstruments(const std::vector<std::string>& chosen, const InstrumentModels& imported,
                      InstrumentModels& program,
                      const std::array<std::string, kParameterKinds>& keys,
                      const ReplaceListQuestion& ask);

} // namespace curvio
