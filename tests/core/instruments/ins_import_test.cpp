/*
 * Checks the import of instrument definition text into four separate models: instruments,
 * controllers, RPNs and NRPNs. A header line starting with a dot picks the model that the
 * following sections go to, and an unlisted header makes its sections be skipped. Name lists are
 * then resolved in file order, each taking the lines of the list its leading BasedOn line names,
 * and sorted by number. Instruments go through neither step and keep their lines as written.
 */
#include "core/instruments/ins_import.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

// The order is that of the models: instruments, controllers, RPNs, NRPNs. Headers match without
// regard to case, as .CONTROLLER NAMES below shows.
const InsGroupHeaders kHeaders{".Instrument Definitions", ".Controller Names", ".RPN Names",
                               ".NRPN Names"};

// Keeps file order and repeated names, so the comparisons also check the order of the sections.
std::vector<std::string> NamesOf(const SectionFile& file) {
    std::vector<std::string> names;
    for (const Section& section : file.Sections())
        names.push_back(section.name);
    return names;
}

// The text mixes CRLF and bare LF line ends, and returns to the controller group at the end to
// show that a repeated header adds to the same model. Two kinds of line have no home and vanish:
// those before the first known group, and 2=before a section, which follows a group header but no
// section name.
TEST(InsImport, SectionsGoToTheModelOfTheirGroupAndOtherGroupsAreSkipped) {
    const InstrumentModels imported = ImportInsFile("; header comment\r\n"
                                                    "[Before any group]\r\n"
                                                    "1=lost\r\n"
                                                    ".patch names\r\n"
                                                    "[Patches]\r\n"
                                                    "0=Piano\r\n"
                                                    ".CONTROLLER NAMES\r\n"
                                                    "2=before a section\r\n"
                                                    "[Ctl]\r\n"
                                                    "  7=Volume  \r\n"
                                                    "\r\n"
                                                    "1=Modulation\r\n"
                                                    ".Instrument Definitions\r\n"
                                                    "[Synth]\r\n"
                                                    "Control=Ctl\r\n"
                                                    "Patch[*]=Patches\r\n"
                                                    ".RPN Names\r\n"
                                                    "[Rpn]\r\n"
                                                    "0=Bend range\r\n"
                                                    ".NRPN Names\n"
                                                    "[Nrpn]\n"
                                                    "200=Cutoff\n"
                                                    ".Controller Names\n"
                                                    "[More]\n"
                                                    "3=Three\n",
                                                    kHeaders);
    EXPECT_EQ(NamesOf(imported.instruments), (std::vector<std::string>{"Synth"}));
    // The instrument model keeps its order; its lines are not numbers.
    EXPECT_EQ(*imported.instruments.FindSection("Synth"),
              (SectionLines{"Control=Ctl", "Patch[*]=Patches"}));
    // Patches is absent because its group is not among the headers; More comes from the second
    // controller group.
    EXPECT_EQ(NamesOf(imported.controllers), (std::vector<std::string>{"Ctl", "More"}));
    // Blanks around a line are trimmed and the blank line is dropped. The file has 7 before 1, so
    // the order here comes from the sort.
    EXPECT_EQ(*imported.controllers.FindSection("Ctl"), (SectionLines{"1=Modulation", "7=Volume"}));
    EXPECT_EQ(NamesOf(imported.rpns), (std::vector<std::string>{"Rpn"}));
    EXPECT_EQ(NamesOf(imported.nrpns), (std::vector<std::string>{"Nrpn"}));
    EXPECT_EQ(*imported.nrpns.FindSection("Nrpn"), (SectionLines{"200=Cutoff"}));
}

TEST(InsImport, BasedOnTakesTheBaseLinesAndOverridesThoseOfTheSameKey) {
    const struct {
        const char* what;
        const char* names;
        const char* list;
        // Expected lines after merging and sorting. File order matters: a base that comes later is
        // copied before its own turn, so its BasedOn line is carried along as ordinary text. In
        // the self-based list with 1=a and 1=b, the copy holds both; 1=a and then 1=b are written
        // over the first, while the second still holds 1=b.
        SectionLines lines;
    } cases[] = {
        {"own line replaces the base's, in the base's place",
         "[A]\n7=Volume\n10=Pan\n[B]\nBasedOn=A\n7=Vol2\n",
         "B",
         {"7=Vol2", "10=Pan"}},
        {"keys compare case-insensitively; new keys are added, then all sorted",
         "[A]\nx=1\n10=Pan\n[B]\nbasedon=a\nX=2\n3=Three\nno key\n",
         "B",
         {"X=2", "3=Three", "10=Pan"}},
        {"a base resolved earlier is copied resolved and sorted",
         "[A]\n9=Nine\n1=One\n[B]\nBasedOn=A\n5=Five\n[C]\nBasedOn=B\n1=Uno\n",
         "C",
         {"1=Uno", "5=Five", "9=Nine"}},
        {"a later base is taken as it stands, unresolved",
         "[C]\nBasedOn=B\n1=Uno\n[B]\nBasedOn=A\n9=Nine\n[A]\n2=Two\n",
         "C",
         {"BasedOn=A", "1=Uno", "9=Nine"}},
        {"a BasedOn line that is not the first is an ordinary line",
         "[A]\n1=One\n[B]\n2=Two\nBasedOn=A\n",
         "B",
         {"BasedOn=A", "2=Two"}},
        {"an unknown base leaves the list as it is, sorted",
         "[B]\nBasedOn=Missing\n7=Seven\n2=Two\n",
         "B",
         {"BasedOn=Missing", "2=Two", "7=Seven"}},
        {"of own lines of one key the last stays, in the place of the first",
         "[A]\n1=One\n[B]\nBasedOn=A\n5=a\n1=b\n5=c\n1=d\n",
         "B",
         {"1=d", "5=c"}},
        {"the base is the first list of its name, found case-insensitively",
         "[A]\n1=first\n[a]\n1=second\n[B]\nBasedOn=a\n2=Two\n",
         "B",
         {"1=first", "2=Two"}},
        {"only the first base line of a key is replaced; equal numbers keep their order",
         "[A]\n4=x\n04=y\n[B]\nBasedOn=A\n4=z\n",
         "B",
         {"4=z", "04=y"}},
        {"a list based on itself keeps its lines",
         "[A]\nBasedOn=A\n3=c\n1=a\n",
         "A",
         {"BasedOn=A", "1=a", "3=c"}},
        {"a list based on itself with a key twice takes the last line in both places",
         "[A]\nBasedOn=A\n1=a\n1=b\n",
         "A",
         {"BasedOn=A", "1=b", "1=b"}},
    };
    for (const auto& c : cases) {
        // The cases hold only sections, and sections outside a known group are lost, so the group
        // header is put in front here.
        const std::string text = std::string(".Controller Names\n") + c.names;
        const InstrumentModels imported = ImportInsFile(text, kHeaders);
        const SectionLines* lines = imported.controllers.FindSection(c.list);
        // Stops before the pointer is dereferenced if the list was not imported.
        ASSERT_NE(lines, nullptr) << c.what;
        EXPECT_EQ(*lines, c.lines) << c.what;
    }
}

// Derived names a base that exists only among the RPN lists, so it counts as unknown and keeps its
// BasedOn line. Synth does have a Base in its own group, yet it does not receive RPN=x, because
// instruments are not resolved.
TEST(InsImport, InheritanceStaysWithinItsGroupAndNotInTheInstruments) {
    const InstrumentModels imported = ImportInsFile(".RPN Names\n"
                                                    "[Base]\n1=Fine tune\n"
                                                    ".NRPN Names\n"
                                                    "[Derived]\nBasedOn=Base\n5=Five\n"
                                                    ".Instrument Definitions\n"
                                                    "[Base]\nRPN=x\n"
                                                    "[Synth]\nBasedOn=Base\nNRPN=Derived\n",
                                                    kHeaders);
    EXPECT_EQ(*imported.nrpns.FindSection("Derived"), (SectionLines{"BasedOn=Base", "5=Five"}));
    EXPECT_EQ(*imported.instruments.FindSection("Synth"),
              (SectionLines{"BasedOn=Base", "NRPN=Derived"}));
}

// Covers empty text, a section without a group, non-ASCII bytes before an unclosed bracket, and a
// lone dot, which opens no known group. Each must give four empty models.
TEST(InsImport, AFileWithoutGroupsGivesEmptyModels) {
    for (const char* text : {"", "[A]\n1=x\n", "\xff\xfe[A", ".\n[A]\n1=x\n"}) {
        const InstrumentModels imported = ImportInsFile(text, kHeaders);
        EXPECT_TRUE(imported.instruments.Sections().empty());
        EXPECT_TRUE(imported.controllers.Sections().empty());
        EXPECT_TRUE(imported.rpns.Sections().empty());
        EXPECT_TRUE(imported.nrpns.Sections().empty());
    }
}

} // namespace
} // namespace curvio
