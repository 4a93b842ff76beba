/*
 * Works out which names lists each instrument uses and keeps instruments and lists in step when
 * lists are deleted, renamed or pruned. UsedList is the common rule: a missing or empty value
 * means the kind's list for empty. The tree, the search for users and the deletion all go through
 * it, so they agree on who uses what. RenameList reads the raw value instead, because only names
 * that are written out need rewriting.
 */
#include "core/instruments/instrument_setup.h"

#include <algorithm>

namespace curvio {

namespace {

size_t Index(ParameterKind kind) {
    // The enumerator's value serves as the position in the per-kind arrays.
    return static_cast<size_t>(kind);
}

bool LessNoCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Folds A to Z only; other characters compare as they are.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) < lower(y);
    });
}

// The list an instrument's section names for the kind, an empty value counting as the kind's
// list for empty.
std::string UsedList(const SectionLines& section, ParameterKind kind,
                     const InstrumentSetupTexts& texts) {
    // Holds nothing when the key is absent, which the next step treats like an empty value.
    const std::optional<std::string> value =
        SectionFile::GetValue(section, texts.keys[Index(kind)]);
    return value && !value->empty() ? *value : texts.ListForEmpty(kind);
}

// The one fixed entry of a list kind that cannot be edited or deleted.
const std::string& NothingToEdit(ParameterKind kind, const FixedListNames& fixed) {
    return kind == ParameterKind::Controller ? fixed.extraControllerList : fixed.noList;
}

} // namespace

InstrumentFileTexts InstrumentSetupTexts::FileTexts() const {
    return {keys, {fixed.defaultList, fixed.defaultList, fixed.noList}};
}

// The root and instrument items stand for no list and give nothing.
std::optional<ParameterKind> ListKindOf(TreeItemKind item) {
    switch (item) {
    case TreeItemKind::ControllerList:
        return ParameterKind::Controller;
    case TreeItemKind::RpnList:
        return ParameterKind::Rpn;
    case TreeItemKind::NrpnList:
        return ParameterKind::Nrpn;
    default:
        return std::nullopt;
    }
}

TreeItemKind TreeItemOf(ParameterKind kind) {
    return kind == ParameterKind::Controller ? TreeItemKind::ControllerList
           : kind == ParameterKind::Rpn      ? TreeItemKind::RpnList
                                             : TreeItemKind::NrpnList;
}

std::vector<InstrumentTreeEntry> InstrumentTree(const SectionFile& instruments,
                                                const InstrumentSetupTexts& texts) {
    std::vector<InstrumentTreeEntry> tree;
    for (const Section& section : instruments.Sections()) {
        InstrumentTreeEntry entry{section.name, {}};
        for (size_t kind = 0; kind < kParameterKinds; ++kind)
            entry.lists[kind] = UsedList(section.lines, static_cast<ParameterKind>(kind), texts);
        tree.push_back(std::move(entry));
    }
    // Stable, so names that differ only in case keep their order in the file.
    std::stable_sort(tree.begin(), tree.end(),
                     [](const InstrumentTreeEntry& a, const InstrumentTreeEntry& b) {
                         return LessNoCase(a.name, b.name);
                     });
    return tree;
}

bool CanEditOrDelete(TreeItemKind item, std::string_view text, const FixedListNames& fixed) {
    if (item == TreeItemKind::Root)
        return false;
    const std::optional<ParameterKind> kind = ListKindOf(item);
    // An instrument has no list kind and always passes. The text is compared with case, unlike the
    // section names elsewhere here.
    return !kind || text != NothingToEdit(*kind, fixed);
}

// Stricter than CanEditOrDelete for controller and RPN lists: the default list can be edited there
// but not renamed.
bool CanRenameLabel(TreeItemKind item, std::string_view text, const FixedListNames& fixed) {
    switch (item) {
    case TreeItemKind::Root:
        return false;
    case TreeItemKind::Instrument:
        return true;
    case TreeItemKind::ControllerList:
        return text != fixed.defaultList && text != fixed.extraControllerList;
    case TreeItemKind::RpnList:
        return text != fixed.defaultList && text != fixed.noList;
    case TreeItemKind::NrpnList:
        return text != fixed.noList;
    }
    // Reached only by a value outside the enumerators, since every case returns.
    return false;
}

bool EnsureDefaultLists(InstrumentModels& models, const FixedListNames& fixed,
                        const std::vector<std::string>& controllerLines,
                        const std::vector<std::string>& rpnLines) {
    bool made = false;
    // The pairs hold pointers, so the lines added below land in the models themselves and not in
    // copies.
    for (auto [file, lines] :
         {std::pair{&models.controllers, &controllerLines}, std::pair{&models.rpns, &rpnLines}}) {
        // A list that exists is kept whatever its lines, so edited defaults aren't overwritten.
        if (file->FindSection(fixed.defaultList))
            continue;
        file->AddSection(fixed.defaultList) = *lines;
        made = true;
    }
    return made;
}

// Instruments without a value for the key count as users of the kind's list for empty.
std::vector<std::string> InstrumentsUsingList(const SectionFile& instruments, ParameterKind kind,
                                              std::string_view list, std::string_view except,
                                              const InstrumentSetupTexts& texts) {
    std::vector<std::string> users;
    for (const Section& section : instruments.Sections())
        if (!EqualsNoCase(section.name, except) &&
            EqualsNoCase(UsedList(section.lines, kind, texts), list))
            users.push_back(section.name);
    return users;
}

void DeleteList(InstrumentModels& models, ParameterKind kind, std::string_view list,
                std::optional<std::string_view> onlyFor, const InstrumentSetupTexts& texts) {
    // The list itself goes in either case; onlyFor limits just which instruments are changed.
    models.Names(kind).DeleteSection(list);
    const std::string& key = texts.keys[Index(kind)];
    if (onlyFor) {
        // An empty value makes UsedList fall back to the kind's list for empty.
        models.instruments.SetValue(*onlyFor, key, "");
        return;
    }
    // Removing the key has the same effect on UsedList as an empty value, here for every
    // instrument that used the list.
    for (Section& section : models.instruments.Sections())
        if (EqualsNoCase(UsedList(section.lines, kind, texts), list))
            models.instruments.RemoveKey(section.name, key);
}

void RenameList(InstrumentModels& models, ParameterKind kind, std::string_view newName,
                std::string_view oldName, const InstrumentSetupTexts& texts) {
    // The views may point into names held by the models, which the rename changes, so both are
    // copied before anything is touched.
    const std::string from(oldName);
    const std::string to(newName);
    models.Names(kind).RenameSection(to, from);
    // When the default list is renamed, the instruments' lines are left as they were.
    if (EqualsNoCase(from, texts.fixed.defaultList))
        return;
    const std::string& key = texts.keys[Index(kind)];
    for (Section& section : models.instruments.Sections()) {
        // An instrument that lacks the key stays without it and goes on using the list for empty.
        const std::optional<std::string> value = SectionFile::GetValue(section.lines, key);
        if (value && EqualsNoCase(*value, from))
            models.instruments.SetValue(section.name, key, to);
    }
}

void RemoveUnusedLists(InstrumentModels& models, const InstrumentSetupTexts& texts) {
    for (size_t index = 0; index < kParameterKinds; ++index) {
        const auto kind = static_cast<ParameterKind>(index);
        std::vector<Section>& lists = models.Names(kind).Sections();
        // The test reads the instruments file while a names file shrinks, so erasing doesn't
        // disturb it. The empty exception name leaves out no named instrument. A default list goes
        // too once no instrument names it or falls back to it.
        std::erase_if(lists, [&](const Section& list) {
            return InstrumentsUsingList(models.instruments, kind, list.name, {}, texts).empty();
        });
    }
}

} // namespace curvio
