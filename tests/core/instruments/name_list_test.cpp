/*
 * Checks the editing of a single name list and the building of definitions from the names a
 * plug-in reports. Lists are read into number and name entries, checked while being edited, and
 * stored again under a possibly new name that is passed on to the instruments. For plug-ins,
 * reported names are gathered through a callback and then filtered by each kind's number range,
 * with a fixed list standing in where nothing remains.
 */
#include "core/instruments/name_list.h"
#include "core/instruments/plugin_definitions.h"

#include "setup_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using test::Parsed;
const InstrumentSetupTexts& kTexts = test::kSetupTexts;

// A key that reads as zero is kept only when written as a single 0, so 00 and x drop out, as do
// lines without a key or an equals sign. The first equals sign splits the line, which makes
// Pan=Balance the whole name of 10.
TEST(NameList, ListsNonZeroNumbersAndTheSingleZero) {
    const SectionFile names = Parsed("[L]\n0=Bank\n00=Double zero\nx=Letter\n7=Volume\n"
                                     "no equals\n=Nameless\n10=Pan=Balance\n-1=Minus\n");
    EXPECT_EQ(ReadNameList(names, "l"),
              (std::vector<NameListEntry>{
                  {"0", "Bank"}, {"7", "Volume"}, {"10", "Pan=Balance"}, {"-1", "Minus"}}));
    EXPECT_TRUE(ReadNameList(names, "missing").empty());
}

// Storing over an existing list replaces it: 9=stale is gone and two sections remain, not three.
// The entries stay in the order given, 10 before 2, without sorting. MINE follows the rename too,
// since names match without regard to case.
TEST(NameList, StoringWritesTheGivenOrderAndRenamesTheListForItsInstruments) {
    InstrumentModels models;
    models.instruments = Parsed("[A]\nControl=Mine\n[B]\nControl=MINE\n[C]\nControl=Other\n");
    models.controllers = Parsed("[Mine]\n1=Mod\n7=Vol\n[Other]\n2=x\n[Renamed]\n9=stale\n");
    StoreNameList(models, ParameterKind::Controller, "Mine", "Renamed",
                  {{"10", "Pan"}, {"2", "Breath"}}, kTexts);
    EXPECT_EQ(models.controllers.FindSection("Mine"), nullptr);
    EXPECT_EQ(*models.controllers.FindSection("Renamed"), (SectionLines{"10=Pan", "2=Breath"}));
    EXPECT_EQ(models.controllers.Sections().size(), 2u);
    EXPECT_EQ(models.instruments.GetValue("A", "Control", ""), "Renamed");
    EXPECT_EQ(models.instruments.GetValue("B", "Control", ""), "Renamed");
    EXPECT_EQ(models.instruments.GetValue("C", "Control", ""), "Other");
}

// Text that is no number gives no result, while a number out of range gives an error carrying the
// event kind and the highest value allowed. The form 1:2 joins two 7-bit halves: 1 * 128 + 2 =
// 130, and 127 * 128 + 127 = 16383 is the limit for RPN and NRPN.
TEST(NameList, EntryNumbersFollowTheParameterBoxRules) {
    struct Case {
        ParameterKind kind;
        const char* text;
        std::optional<ParameterNumberResult> expected;
    };
    const Case cases[] = {
        {ParameterKind::Controller, "74", 74},
        {ParameterKind::Controller, "128", ParameterRangeError{EventKind::ControlChange, 127}},
        {ParameterKind::Controller, "Volume", std::nullopt},
        {ParameterKind::Controller, "", std::nullopt},
        {ParameterKind::Rpn, "1:2", 130},
        {ParameterKind::Rpn, "16384", ParameterRangeError{EventKind::Rpn, 16383}},
        {ParameterKind::Nrpn, "16383", 16383},
        {ParameterKind::Nrpn, "-1", ParameterRangeError{EventKind::Nrpn, 16383}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EntryNumber(c.kind, c.text), c.expected);
    }
}

// The last argument is the index of the entry being edited, not its number. Entry 1 may keep its
// own 7, but it may not take 1, which belongs to entry 0. Without an index all entries count.
TEST(NameList, ANumberIsTakenByAnotherEntryOnly) {
    const std::vector<NameListEntry> entries{{"1", "Mod"}, {"7", "Vol"}};
    EXPECT_TRUE(NumberTaken(entries, 7, std::nullopt));
    EXPECT_FALSE(NumberTaken(entries, 7, 1));
    EXPECT_TRUE(NumberTaken(entries, 1, 1));
    EXPECT_FALSE(NumberTaken(entries, 2, std::nullopt));
}

TEST(InstrumentEntryChoices, OfferTheFilesListsAndTheMissingFixedEntries) {
    const SectionFile names = Parsed("[Mine]\n[standard]\n");
    // The file's own standard already fills the place of Standard, so only (Bank) is added.
    EXPECT_EQ(ListChoices(ParameterKind::Controller, names, kTexts.fixed),
              (std::vector<std::string>{"Mine", "standard", "(Bank)"}));
    EXPECT_EQ(ListChoices(ParameterKind::Rpn, names, kTexts.fixed),
              (std::vector<std::string>{"Mine", "standard", "(None)"}));
    EXPECT_EQ(ListChoices(ParameterKind::Nrpn, Parsed(""), kTexts.fixed),
              std::vector<std::string>{"(None)"});
    // The kind's default is stored as an empty value. For RPN that is Standard, so (None) has to
    // be written out there, while for NRPN (None) is the default and becomes empty.
    EXPECT_EQ(StoredListValue(ParameterKind::Controller, "Standard", kTexts), "");
    EXPECT_EQ(StoredListValue(ParameterKind::Rpn, "(None)", kTexts), "(None)");
    EXPECT_EQ(StoredListValue(ParameterKind::Nrpn, "(None)", kTexts), "");
    EXPECT_EQ(StoredListValue(ParameterKind::Nrpn, "Mine", kTexts), "Mine");
}

TEST(PluginDefinitions, KeepNamedValidEntriesAndFallBackForKindsWithoutAny) {
    // Numbers above 127 are refused for controllers only, so 128 is dropped here while 200 stays
    // in the RPN list. The negative number and the empty name go as well. The third kind reports
    // nothing at all.
    const std::array<ReportedNames, kParameterKinds> reported{
        std::vector<ParameterName>{
            {7, "Volume"}, {128, "Too high"}, {-1, "Negative"}, {10, ""}, {1, "Mod"}},
        std::vector<ParameterName>{{200, "Only too high for controllers"}}, std::nullopt};
    const InstrumentModels models = PluginDefinitions("Synth", reported, kTexts);
    EXPECT_EQ(*models.instruments.FindSection("Synth"),
              (SectionLines{"Control=Synth Controller", "RPN=Synth RPN", "NRPN=(None)"}));
    // The plug-in's order is kept, with 7 before 1.
    EXPECT_EQ(*models.controllers.FindSection("Synth Controller"),
              (SectionLines{"7=Volume", "1=Mod"}));
    EXPECT_EQ(*models.rpns.FindSection("Synth RPN"),
              SectionLines{"200=Only too high for controllers"});
    EXPECT_TRUE(models.nrpns.Sections().empty());

    // Reporting an empty list, or only numbers beyond the limit, has the same effect as reporting
    // none: the fixed name is written and no section is made.
    const InstrumentModels bare = PluginDefinitions(
        "Bare",
        {std::vector<ParameterName>{{300, "Above 127"}}, std::vector<ParameterName>{},
         std::vector<ParameterName>{{16384, "Above 16383"}}},
        kTexts);
    EXPECT_EQ(*bare.instruments.FindSection("Bare"),
              (SectionLines{"Control=(Bank)", "RPN=(None)", "NRPN=(None)"}));
    EXPECT_TRUE(bare.controllers.Sections().empty());
}

// Reading stops at the first empty result or at kMaxReportedNames. The call count shows that the
// source is not asked once more after the bound is reached.
TEST(PluginDefinitions, AnEnumeratorThatNeverEndsIsReadUpToTheBound) {
    int calls = 0;
    const std::vector<ParameterName> names = ReadReportedNames([&calls] {
        ++calls;
        return std::optional<ParameterName>(ParameterName{calls % 128, "Endless"});
    });
    EXPECT_EQ(names.size(), kMaxReportedNames);
    EXPECT_EQ(calls, static_cast<int>(kMaxReportedNames));

    // Two calls give a name, with numbers 1 and 0, and the third ends the reading.
    int left = 2;
    EXPECT_EQ(ReadReportedNames([&left] {
                  return left-- > 0 ? std::optional<ParameterName>(ParameterName{left, "n"})
                                    : std::nullopt;
              }).size(),
              2u);
}

} // namespace
} // namespace curvio
