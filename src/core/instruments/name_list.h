#pragma once
// One names list as the name-list editor holds it: entries of a number text and a name, read
// from a list of a names file and written back in the editor's order; and the choices of the
// instrument editor's list boxes.
#include "core/instruments/instrument_setup.h"
#include "core/midi/parameter_number.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

struct NameListEntry {
    std::string number;
    std::string name;
    bool operator==(const NameListEntry&) const = default;
};

// The entries of the list: every "number=name" line (split at the first "=") whose number
// reads as a non-zero number, or is the single digit "0". Other lines are left out.
std::vector<NameListEntry> ReadNameList(const SectionFile& names, std::string_view list);

// Storing an edited list: its section (and any other of the new name) is replaced by one named
// `newName` with one "number=name" line per entry in the order given. When the name changed and
// the old one was not the default list, the instruments that named the old list name the new one.
void StoreNameList(InstrumentModels& models, ParameterKind kind, std::string_view oldName,
                   std::string_view newName, const std::vector<NameListEntry>& entries,
                   const InstrumentSetupTexts& texts);

// The number typed for an entry of the kind, read as the parameter box reads it (0..127 for
// controllers; 0..16383 or "msb:lsb" for RPNs and NRPNs): nothing when the text reads as no
// number at all, else the number or the range it must lie in.
std::optional<ParameterNumberResult> EntryNumber(ParameterKind kind, std::string_view text);
// Whether an entry other than `except` has that number.
bool NumberTaken(const std::vector<NameListEntry>& entries, std::int32_t number,
                 std::optional<size_t> except);

// The entries of the instrument editor's list box of the kind: the lists of the names file,
// followed by the fixed entries it lacks (controllers: the extra entry and the default list;
// RPNs: no list and the default list; NRPNs: no list).
std::vector<std::string> ListChoices(ParameterKind kind, const SectionFile& names,
                                     const FixedListNames& fixed);
// The value stored for a chosen entry: empty for the fixed entry that means the kind's list
// for empty (the default list for controllers and RPNs, no list for NRPNs).
std::string StoredListValue(ParameterKind kind, std::string_view choice,
                            const InstrumentSetupTexts& texts);

} // namespace curvio
