#pragma once
// The parameter names of an instrument: the instrument file names, for each parameter kind
// (controller, RPN, NRPN), a list in that kind's names file; the chosen lists become the tables
// the parameter box and the parameter menu show.
#include "core/document/curve_data.h"
#include "core/sections/section_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

enum class ParameterKind : std::uint8_t { Controller = 0, Rpn = 1, Nrpn = 2 };
inline constexpr std::size_t kParameterKinds = 3;

// Control change curves take controller names, RPN and NRPN curves their own; pitch wheel and
// channel pressure have no parameter.
std::optional<ParameterKind> ParameterKindOf(EventKind kind);

struct ParameterName {
    std::int32_t number = 0;
    std::string name;
    bool operator==(const ParameterName&) const = default;
};

struct ParameterNameTable {
    std::vector<ParameterName> entries;
    // Bytes per name including its terminator, total / count; 0 for an empty table. The list
    // controls reserve their storage by it.
    std::size_t averageNameLength = 0;
};

// The texts the instrument file is read with, per kind in the order controller, RPN, NRPN: the
// keys of an instrument's sections and the list each kind falls back to.
struct InstrumentFileTexts {
    std::array<std::string, kParameterKinds> keys;
    std::array<std::string, kParameterKinds> defaultLists;
};

// Every line of the list `listName` that holds a "=" becomes an entry in file order: the number
// is the integer reading of the text before the first "=", the name the text after it. No such
// list gives an empty table.
ParameterNameTable BuildParameterNameTable(const SectionFile& names, std::string_view listName);

// The list names an instrument of the instrument file uses, or nothing when the file has no
// such instrument. A missing or empty value names the kind's default list, as the instrument
// setup shows it.
std::optional<std::array<std::string, kParameterKinds>>
InstrumentListNames(const SectionFile& instruments, std::string_view instrument,
                    const InstrumentFileTexts& texts);

// The three tables of an instrument, from the names files of the three kinds; all empty when
// the instrument file does not name it.
std::array<ParameterNameTable, kParameterKinds>
SelectInstrumentTables(const SectionFile& instruments,
                       const std::array<const SectionFile*, kParameterKinds>& namesFiles,
                       std::string_view instrument, const InstrumentFileTexts& texts);

// Menu item text for a name: every "&" doubled, so that the name shows as it is written.
std::string MenuItemText(std::string_view name);

} // namespace curvio
