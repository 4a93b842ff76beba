#include "core/instruments/instrument_merge.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace curvio {
namespace {

const std::array<std::string, kParameterKinds> kKeys{"Control", "RPN", "NRPN"};

SectionFile Parsed(std::string_view text) {
    SectionFile file;
    file.Parse(text);
    return file;
}

InstrumentModels Imported() {
    InstrumentModels models;
    models.instruments = Parsed("[Synth]\nControl=Synth CC\nRPN=Shared\nNRPN=Synth NRPN\n"
                                "[Keys]\nControl=Shared\nRPN=Shared\n"
                                "[Unchosen]\nControl=Unchosen CC\n");
    models.controllers = Parsed("[Synth CC]\n1=Imported mod\n[Shared]\n7=Imported volume\n"
                                "[Unchosen CC]\n2=Breath\n");
    models.rpns = Parsed("[Shared]\n0=Imported bend\n");
    models.nrpns = Parsed("[Synth NRPN]\n300=Cutoff\n");
    return models;
}

InstrumentModels Program() {
    InstrumentModels models;
    models.instruments = Parsed("[Synth]\nControl=Old CC\nExtra=kept?\n[Mine]\nControl=Mine CC\n");
    models.controllers = Parsed("[Synth CC]\n1=My mod\n[Shared]\n7=My volume\n[Mine CC]\n3=x\n");
    models.rpns = Parsed("[Shared]\n0=My bend\n");
    models.nrpns = Parsed("");
    return models;
}

// Answers the questions in turn and records what was asked.
struct Answers {
    std::deque<ReplaceAnswer> answers;
    std::vector<std::pair<std::string, ParameterKind>> asked;
    ReplaceListQuestion Question() {
        return [this](std::string_view list, ParameterKind kind) {
            asked.emplace_back(std::string(list), kind);
            const ReplaceAnswer answer = answers.empty() ? ReplaceAnswer::No : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        };
    }
};

std::string FirstLine(const SectionFile& file, std::string_view section) {
    const SectionLines* lines = file.FindSection(section);
    return lines && !lines->empty() ? lines->front() : std::string("(none)");
}

TEST(InstrumentMerge, ChosenInstrumentsReplaceTheProgramsAndBringTheirLists) {
    InstrumentModels program = Program();
    Answers answers;
    answers.answers = {ReplaceAnswer::Yes, ReplaceAnswer::No};
    MergeInstruments({"Synth", "Missing"}, Imported(), program, kKeys, answers.Question());

    // The instrument's section is made anew at the end, naming the imported lists.
    ASSERT_EQ(program.instruments.Sections().size(), 2u);
    EXPECT_EQ(program.instruments.Sections()[0].name, "Mine");
    EXPECT_EQ(program.instruments.Sections()[1].name, "Synth");
    EXPECT_EQ(program.instruments.Sections()[1].lines,
              (SectionLines{"Control=Synth CC", "RPN=Shared", "NRPN=Synth NRPN"}));
    // Lists the program has are asked about; a list it lacks is copied without a question.
    const std::vector<std::pair<std::string, ParameterKind>> asked{
        {"Synth CC", ParameterKind::Controller}, {"Shared", ParameterKind::Rpn}};
    EXPECT_EQ(answers.asked, asked);
    EXPECT_EQ(FirstLine(program.controllers, "Synth CC"), "1=Imported mod"); // Yes
    EXPECT_EQ(FirstLine(program.rpns, "Shared"), "0=My bend");               // No
    EXPECT_EQ(FirstLine(program.nrpns, "Synth NRPN"), "300=Cutoff");         // new
    EXPECT_EQ(FirstLine(program.controllers, "Mine CC"), "3=x");
    EXPECT_EQ(program.controllers.FindSection("Unchosen CC"), nullptr);
}

TEST(InstrumentMerge, YesToAllHoldsForOneInstrumentAndEachListIsTakenOncePerKind) {
    InstrumentModels program = Program();
    Answers answers;
    answers.answers = {ReplaceAnswer::YesToAll, ReplaceAnswer::No};
    MergeInstruments({"Synth", "Keys"}, Imported(), program, kKeys, answers.Question());
    // Synth: Yes to all for its controllers also replaces its RPN list unasked. Keys: its
    // controller list is asked about again (a new instrument); its RPN list was taken already.
    const std::vector<std::pair<std::string, ParameterKind>> asked{
        {"Synth CC", ParameterKind::Controller}, {"Shared", ParameterKind::Controller}};
    EXPECT_EQ(answers.asked, asked);
    EXPECT_EQ(FirstLine(program.controllers, "Synth CC"), "1=Imported mod");
    EXPECT_EQ(FirstLine(program.rpns, "Shared"), "0=Imported bend");
    EXPECT_EQ(FirstLine(program.controllers, "Shared"), "7=My volume");
    // An instrument that names no list of a kind gets an empty value for it.
    EXPECT_EQ(program.instruments.GetValue("Keys", "NRPN", "missing"), "");
}

TEST(InstrumentMerge, ListsTheImportDoesNotHoldAreNeitherAskedAboutNorTouched) {
    InstrumentModels imported = Imported();
    imported.controllers.DeleteSection("Synth CC");
    InstrumentModels program = Program();
    Answers answers;
    MergeInstruments({"Synth"}, imported, program, kKeys, answers.Question());
    EXPECT_EQ(answers.asked,
              (std::vector<std::pair<std::string, ParameterKind>>{{"Shared", ParameterKind::Rpn}}));
    EXPECT_EQ(FirstLine(program.controllers, "Synth CC"), "1=My mod");
}

} // namespace
} // namespace curvio
