/*
 * Checks the operations behind editing instrument definitions: listing them as a tree, deciding
 * which items can be edited, and creating, deleting, renaming and pruning the name lists they
 * refer to. Instruments point to lists by name, one value per parameter kind, and names compare
 * without regard to case. A missing or empty value stands for the kind's fixed default. Operations
 * on a list therefore have to update the list's own model and the instruments' values together.
 */
#include "core/instruments/instrument_setup.h"

#include "setup_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using test::Parsed;
// Holds the key names and the fixed list names; the expectations below spell them out, such as
// Standard, (Bank) and (None).
const InstrumentSetupTexts& kTexts = test::kSetupTexts;

// Keeps file order, which lets the tests see whether a section stayed in its place.
std::vector<std::string> Names(const SectionFile& file) {
    std::vector<std::string> names;
    for (const Section& section : file.Sections())
        names.push_back(section.name);
    return names;
}

// The shared starting point. Alpha and synth b use one controller list under different spellings.
// Alpha has no RPN line and Keys has an empty one, two forms that must act alike. The orphan lists
// are named by no instrument.
InstrumentModels Studio() {
    InstrumentModels models;
    models.instruments = Parsed("[synth b]\nControl=Shared CC\nRPN=B RPN\nNRPN=B NRPN\n"
                                "[Alpha]\nControl=shared cc\n"
                                "[Keys]\nControl=Keys CC\nRPN=\n");
    models.controllers = Parsed("[Standard]\n7=Volume\n[Shared CC]\n1=Mod\n[Keys CC]\n2=Breath\n"
                                "[Orphan CC]\n3=x\n");
    models.rpns = Parsed("[Standard]\n0=Bend\n[B RPN]\n1=Fine\n[Orphan RPN]\n2=x\n");
    models.nrpns = Parsed("[B NRPN]\n300=Cutoff\n[(None)]\n");
    return models;
}

// The result is sorted by name although synth b comes first in the file. Empty and absent values
// show as Standard for RPN and (None) for NRPN, while a named list keeps the instrument's own
// spelling, as in shared cc.
TEST(InstrumentTree, ListsInstrumentsSortedWithTheirListsOrTheFixedOnesForEmptyValues) {
    const std::vector<InstrumentTreeEntry> tree = InstrumentTree(Studio().instruments, kTexts);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].name, "Alpha");
    EXPECT_EQ(tree[0].lists, (std::array<std::string, 3>{"shared cc", "Standard", "(None)"}));
    EXPECT_EQ(tree[1].name, "Keys");
    EXPECT_EQ(tree[1].lists, (std::array<std::string, 3>{"Keys CC", "Standard", "(None)"}));
    EXPECT_EQ(tree[2].name, "synth b");
    EXPECT_EQ(tree[2].lists, (std::array<std::string, 3>{"Shared CC", "B RPN", "B NRPN"}));
}

// A fixed name is special only for the kinds it belongs to. Standard can be edited but not renamed
// as a controller or RPN list, yet is ordinary for NRPN. (Bank) is locked only among controllers,
// and (None) only among RPN and NRPN lists. An instrument may bear such a name without losing
// anything.
TEST(InstrumentTree, ButtonsAndLabelEditingDependOnTheItem) {
    struct Case {
        TreeItemKind item;
        std::string text;
        bool editOrDelete;
        bool rename;
    };
    const Case cases[] = {
        {TreeItemKind::Root, "Instruments", false, false},
        {TreeItemKind::Instrument, "Synth", true, true},
        {TreeItemKind::Instrument, "(Bank)", true, true},
        {TreeItemKind::ControllerList, "My CC", true, true},
        {TreeItemKind::ControllerList, "Standard", true, false},
        {TreeItemKind::ControllerList, "(Bank)", false, false},
        {TreeItemKind::ControllerList, "(None)", true, true},
        {TreeItemKind::RpnList, "Standard", true, false},
        {TreeItemKind::RpnList, "(None)", false, false},
        {TreeItemKind::RpnList, "(Bank)", true, true},
        {TreeItemKind::NrpnList, "(None)", false, false},
        {TreeItemKind::NrpnList, "Standard", true, true},
        {TreeItemKind::NrpnList, "My NRPN", true, true},
    };
    for (const Case& c : cases) {
        // Both traces are needed to identify a failing row, since the same text occurs under
        // several kinds.
        SCOPED_TRACE(static_cast<int>(c.item));
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CanEditOrDelete(c.item, c.text, kTexts.fixed), c.editOrDelete);
        EXPECT_EQ(CanRenameLabel(c.item, c.text, kTexts.fixed), c.rename);
    }
}

TEST(InstrumentSetupDefaults, MadeOnlyWhenTheNamesFilesLackThem) {
    InstrumentModels fresh;
    // True reports that something was added. No NRPN defaults are passed in, and no instrument is
    // created.
    EXPECT_TRUE(EnsureDefaultLists(fresh, kTexts.fixed, {"0=Bank", "1=Mod"}, {"0=Bend"}));
    EXPECT_EQ(*fresh.controllers.FindSection("Standard"), (SectionLines{"0=Bank", "1=Mod"}));
    EXPECT_EQ(*fresh.rpns.FindSection("Standard"), (SectionLines{"0=Bend"}));
    EXPECT_TRUE(fresh.instruments.Sections().empty());

    InstrumentModels own = Studio();
    // Both Standard lists exist already, so the result is false and the offered lines do not
    // replace the user's 7=Volume.
    EXPECT_FALSE(EnsureDefaultLists(own, kTexts.fixed, {"0=Bank"}, {"9=x"}));
    EXPECT_EQ(*own.controllers.FindSection("Standard"), (SectionLines{"7=Volume"}));
}

TEST(InstrumentSetupDelete, ASharedListGoesFromEveryInstrumentThatUsedIt) {
    InstrumentModels models = Studio();
    // The fourth argument is the instrument to leave out of the answer, so only the other user of
    // the list is named.
    EXPECT_EQ(InstrumentsUsingList(models.instruments, ParameterKind::Controller, "Shared CC",
                                   "synth b", kTexts),
              std::vector<std::string>{"Alpha"});
    // Without an owner the list is taken from all its users by removing their Control lines. The
    // fallback value gone shows that the line itself is missing, not just empty.
    DeleteList(models, ParameterKind::Controller, "Shared CC", std::nullopt, kTexts);
    EXPECT_EQ(models.controllers.FindSection("Shared CC"), nullptr);
    EXPECT_EQ(models.instruments.GetValue("synth b", "Control", "gone"), "gone");
    EXPECT_EQ(models.instruments.GetValue("Alpha", "Control", "gone"), "gone");
    EXPECT_EQ(models.instruments.GetValue("Keys", "Control", "gone"), "Keys CC");
    EXPECT_EQ(models.instruments.GetValue("synth b", "RPN", ""), "B RPN");
}

TEST(InstrumentSetupDelete, AnEmptyValueCountsAsUsingTheDefaultList) {
    const InstrumentModels models = Studio();
    // An empty exclusion leaves no instrument out. Alpha counts through its absent line and Keys
    // through its empty value.
    EXPECT_EQ(InstrumentsUsingList(models.instruments, ParameterKind::Rpn, "standard", "", kTexts),
              (std::vector<std::string>{"Alpha", "Keys"}));
    EXPECT_EQ(
        InstrumentsUsingList(models.instruments, ParameterKind::Nrpn, "(None)", "Keys", kTexts),
        std::vector<std::string>{"Alpha"});
}

// With an owner given, the instrument's line stays but its value is emptied. GetValue returns the
// empty text instead of missing, and an empty NRPN value means (None) again.
TEST(InstrumentSetupDelete, AnOwnListLeavesOnlyItsInstrumentWithAnEmptyValue) {
    InstrumentModels models = Studio();
    ASSERT_TRUE(
        InstrumentsUsingList(models.instruments, ParameterKind::Nrpn, "B NRPN", "synth b", kTexts)
            .empty());
    DeleteList(models, ParameterKind::Nrpn, "B NRPN", "synth b", kTexts);
    EXPECT_EQ(models.nrpns.FindSection("B NRPN"), nullptr);
    EXPECT_EQ(models.instruments.GetValue("synth b", "NRPN", "missing"), "");
    EXPECT_EQ(Names(models.nrpns), std::vector<std::string>{"(None)"});
}

TEST(InstrumentSetupRename, AListsNewNameReachesEveryInstrumentThatNamedIt) {
    InstrumentModels models = Studio();
    // The new name comes before the old one. The old one is found despite its different case.
    RenameList(models, ParameterKind::Controller, "Common CC", "SHARED CC", kTexts);
    // The section keeps its second place and its lines; only its name changes.
    EXPECT_EQ(Names(models.controllers),
              (std::vector<std::string>{"Standard", "Common CC", "Keys CC", "Orphan CC"}));
    EXPECT_EQ(*models.controllers.FindSection("Common CC"), SectionLines{"1=Mod"});
    EXPECT_EQ(models.instruments.GetValue("synth b", "Control", ""), "Common CC");
    EXPECT_EQ(models.instruments.GetValue("Alpha", "Control", ""), "Common CC");
    EXPECT_EQ(models.instruments.GetValue("Keys", "Control", ""), "Keys CC");
}

TEST(InstrumentSetupRename, RenamingTheDefaultListLeavesTheInstrumentsAsTheyAre) {
    InstrumentModels models = Studio();
    // The sample has no NRPN list of this name and no instrument naming it, so both are set up
    // first.
    models.nrpns.AddSection("Standard");
    models.instruments.SetValue("Keys", "NRPN", "Standard");
    RenameList(models, ParameterKind::Nrpn, "Renamed", "Standard", kTexts);
    EXPECT_NE(models.nrpns.FindSection("Renamed"), nullptr);
    EXPECT_EQ(models.instruments.GetValue("Keys", "NRPN", ""), "Standard");
}

// A fixed list survives only while some instrument uses it, directly or through an empty value.
// All three instruments name a controller list, so the controllers' Standard goes; Alpha and Keys
// name no RPN list, so the RPN Standard stays, as does (None) for NRPN.
TEST(InstrumentSetupSave, ListsNoInstrumentUsesAreDropped) {
    InstrumentModels models = Studio();
    RemoveUnusedLists(models, kTexts);
    EXPECT_EQ(Names(models.controllers), (std::vector<std::string>{"Shared CC", "Keys CC"}));
    EXPECT_EQ(Names(models.rpns), (std::vector<std::string>{"Standard", "B RPN"}));
    EXPECT_EQ(Names(models.nrpns), (std::vector<std::string>{"B NRPN", "(None)"}));

    // With no instruments left there are no empty values either, so even the default lists are
    // dropped.
    models.instruments.Clear();
    RemoveUnusedLists(models, kTexts);
    EXPECT_TRUE(models.controllers.Sections().empty());
    EXPECT_TRUE(models.nrpns.Sections().empty());
}

} // namespace
} // namespace curvio
