#pragma once
// The rules of the instrument setup: the tree it shows of a set of instrument definitions
// (instruments, each with its controller, RPN and NRPN list), which items may be edited,
// deleted or renamed, and the changes those commands make to the four section files.
#include "core/instruments/instrument_models.h"
#include "core/instruments/parameter_names.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

// The fixed list names: `defaultList` is what an instrument without a controller or RPN list
// uses, `noList` means no NRPN list (and is offered for RPNs too), `extraControllerList` is one
// more fixed entry offered for controllers.
struct FixedListNames {
    std::string defaultList;
    std::string noList;
    std::string extraControllerList;
};

// The keys of an instrument's section and the fixed list names together.
struct InstrumentSetupTexts {
    std::array<std::string, kParameterKinds> keys;
    FixedListNames fixed;

    // The list an empty or missing value stands for: the default list for controllers and
    // RPNs, no list for NRPNs.
    const std::string& ListForEmpty(ParameterKind kind) const {
        return kind == ParameterKind::Nrpn ? fixed.noList : fixed.defaultList;
    }
    InstrumentFileTexts FileTexts() const;
};

// What a tree item stands for.
enum class TreeItemKind : std::uint8_t { Root, Instrument, ControllerList, RpnList, NrpnList };

std::optional<ParameterKind> ListKindOf(TreeItemKind item);
TreeItemKind TreeItemOf(ParameterKind kind);

// One instrument of the tree: its name and the texts of its three list items.
struct InstrumentTreeEntry {
    std::string name;
    std::array<std::string, kParameterKinds> lists;
};

// The instruments in the order the tree shows them (sorted by name, case-insensitively).
std::vector<InstrumentTreeEntry> InstrumentTree(const SectionFile& instruments,
                                                const InstrumentSetupTexts& texts);

// Edit and delete are offered for instruments, and for list items other than the fixed entry
// that means nothing to edit (the extra controller entry, no list for RPNs and NRPNs).
bool CanEditOrDelete(TreeItemKind item, std::string_view text, const FixedListNames& fixed);
// A label may be renamed for instruments and for list items other than the fixed entries.
bool CanRenameLabel(TreeItemKind item, std::string_view text, const FixedListNames& fixed);

// The default lists, created when the names files lack them: the controllers' and the RPNs'
// default list with the given lines. True when one was made.
bool EnsureDefaultLists(InstrumentModels& models, const FixedListNames& fixed,
                        const std::vector<std::string>& controllerLines,
                        const std::vector<std::string>& rpnLines);

// The instruments whose list of the kind is `list` (an empty value counting as the kind's list
// for empty), other than `except`.
std::vector<std::string> InstrumentsUsingList(const SectionFile& instruments, ParameterKind kind,
                                              std::string_view list, std::string_view except,
                                              const InstrumentSetupTexts& texts);

// Deleting a list: the section goes, and every instrument that used it loses the key. With
// `onlyFor` given (no other instrument uses the list), only that instrument's key is emptied.
void DeleteList(InstrumentModels& models, ParameterKind kind, std::string_view list,
                std::optional<std::string_view> onlyFor, const InstrumentSetupTexts& texts);

// Renaming a list: its section takes the new name, and unless the old name was the default
// list, every instrument that named the old list names the new one.
void RenameList(InstrumentModels& models, ParameterKind kind, std::string_view newName,
                std::string_view oldName, const InstrumentSetupTexts& texts);

// Before saving: every list no instrument uses any more goes from its names file.
void RemoveUnusedLists(InstrumentModels& models, const InstrumentSetupTexts& texts);

} // namespace curvio
