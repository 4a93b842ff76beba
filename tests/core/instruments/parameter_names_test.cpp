/*
 * Checks how section files turn into the name tables of an instrument's controllers, RPNs and
 * NRPNs. The section texts are parsed in memory, so each expected table can be read off the text
 * above it. An instrument's section names one list per kind, that list is looked up in the section
 * file of its kind, and its lines become the entries. The last test covers the helpers that map an
 * event kind to a table and make a name fit for a menu.
 */
#include "core/instruments/parameter_names.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

SectionFile Parsed(std::string_view text) {
    SectionFile file;
    file.Parse(text);
    return file;
}

// The first three are the keys looked up in an instrument's section, the other three the lists
// used when a key gives nothing. Both run in the order controller, RPN, NRPN.
const InstrumentFileTexts kTexts{{"Control", "RPN", "NRPN"}, {"Standard", "Standard", "(None)"}};

TEST(ParameterNames, EveryLineWithAnEqualsSignIsAnEntryInFileOrder) {
    const SectionFile names = Parsed("[List]\n"
                                     "7=Volume\n"
                                     "1=Modulation\n"
                                     "7=Volume again\n" // same number: both listed
                                     "no equals sign\n"
                                     "=Unnumbered\n"
                                     " 10x = Pan & Balance\n"
                                     "[Empty]\n"
                                     "text only\n");
    // The section is written [List], so this also shows that the lookup ignores case.
    const ParameterNameTable table = BuildParameterNameTable(names, "list");
    // The number is read as far as its digits go: " 10x " gives 10, and no digits give 0. Blanks
    // after the equals sign stay in the name.
    const std::vector<ParameterName> expected{{7, "Volume"},
                                              {1, "Modulation"},
                                              {7, "Volume again"},
                                              {0, "Unnumbered"},
                                              {10, " Pan & Balance"}};
    EXPECT_EQ(table.entries, expected);
    // (7 + 11 + 13 + 11 + 15) bytes with terminators over 5 names.
    EXPECT_EQ(table.averageNameLength, 57u / 5u);

    // A section without entries and an absent one give the same result, with an average of 0
    // although there are no names to divide by.
    for (const char* list : {"Empty", "Missing"}) {
        const ParameterNameTable none = BuildParameterNameTable(names, list);
        EXPECT_TRUE(none.entries.empty()) << list;
        EXPECT_EQ(none.averageNameLength, 0u) << list;
    }
}

TEST(ParameterNames, AnInstrumentNamesItsListsAndFallsBackToTheDefaults) {
    const SectionFile instruments = Parsed("[Synth]\n"
                                           "control=Synth Controls\n"
                                           "RPN=Synth RPNs\n"
                                           "NRPN=Synth NRPNs\n"
                                           "[Bare]\n"
                                           "[Blank]\n"
                                           "Control=\n"
                                           "NRPN=Only NRPNs\n");
    // An empty value falls back just as a missing key does, as Blank shows for Control. An unknown
    // instrument gives no lists at all instead of the defaults.
    const struct {
        const char* instrument;
        std::optional<std::array<std::string, kParameterKinds>> lists;
    } cases[] = {
        {"synth", std::array<std::string, 3>{"Synth Controls", "Synth RPNs", "Synth NRPNs"}},
        {"Bare", std::array<std::string, 3>{"Standard", "Standard", "(None)"}},
        {"Blank", std::array<std::string, 3>{"Standard", "Standard", "Only NRPNs"}},
        {"Unknown", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstrumentListNames(instruments, c.instrument, kTexts), c.lists) << c.instrument;
}

TEST(ParameterNames, SelectingAnInstrumentBuildsOneTablePerKind) {
    const SectionFile instruments = Parsed("[Synth]\nRPN=Synth RPNs\n[Other]\n");
    const SectionFile controllers = Parsed("[Standard]\n1=Modulation\n7=Volume\n");
    const SectionFile rpns = Parsed("[Standard]\n0=Bend range\n[Synth RPNs]\n5=Depth\n");
    const SectionFile nrpns = Parsed("[(None)]\nno names\n");
    const auto tables =
        SelectInstrumentTables(instruments, {&controllers, &rpns, &nrpns}, "SYNTH", kTexts);
    // Synth has no Control key, so its controllers come from Standard. Its own RPN list replaces
    // the Standard one, which is why Bend range is absent below.
    EXPECT_EQ(tables[0].entries, (std::vector<ParameterName>{{1, "Modulation"}, {7, "Volume"}}));
    EXPECT_EQ(tables[1].entries, (std::vector<ParameterName>{{5, "Depth"}}));
    EXPECT_TRUE(tables[2].entries.empty());

    // An instrument the file does not hold empties every table.
    for (const auto& table :
         SelectInstrumentTables(instruments, {&controllers, &rpns, &nrpns}, "Gone", kTexts))
        EXPECT_TRUE(table.entries.empty());
}

TEST(ParameterNames, KindsAndMenuTexts) {
    EXPECT_EQ(ParameterKindOf(EventKind::PitchWheel), std::nullopt);
    EXPECT_EQ(ParameterKindOf(EventKind::ChannelPressure), std::nullopt);
    EXPECT_EQ(ParameterKindOf(EventKind::ControlChange), ParameterKind::Controller);
    EXPECT_EQ(ParameterKindOf(EventKind::Rpn), ParameterKind::Rpn);
    EXPECT_EQ(ParameterKindOf(EventKind::Nrpn), ParameterKind::Nrpn);

    // A menu takes a single & as the mark of an access key, so each one is doubled to appear as
    // text.
    EXPECT_EQ(MenuItemText("Pan & Balance"), "Pan && Balance");
    EXPECT_EQ(MenuItemText("&&x&"), "&&&&x&&");
    EXPECT_EQ(MenuItemText(""), "");
}

} // namespace
} // namespace curvio
