/*
 * Checks the real CAL template texts rather than the short ones of the program tests. The table is
 * first searched for the ids the program needs, then loaded and run through both writers for each
 * event kind to see that the brackets balance. The last test swaps in one unfit text at a time and
 * expects loading to fail, so that a bad template is caught before any program is written.
 */
#include "cal_depth.h"
#include "cal_template_texts.h"
#include "core/core_error.h"
#include "resources/cal_template_ids.h"
#include "core/midi/cal_writer.h"

#include <gtest/gtest.h>

#include <map>

namespace curvio {
namespace {

using test::FinalDepth;

TEST(CalTemplates, ResourceScriptHoldsEveryTemplateOnce) {
    std::map<unsigned, int> seen;
    for (const StringTableEntry& entry : kCalTemplateTexts) {
        ++seen[entry.id];
        EXPECT_NE(std::string(entry.text), "") << entry.id;
    }
    for (unsigned id : {408u, 412u, 160u, 161u, 162u, 1155u, 1156u, 1157u, 218u, 220u, 221u}) {
        // Indexing adds a missing id with a count of 0, so an absent template fails here just like
        // a duplicate.
        EXPECT_EQ(seen[id], 1) << "template " << id;
    }
}

TEST(CalTemplates, EveryProgramIsOneBalancedForm) {
    const CalTemplates templates = LoadCalTemplates(kCalTemplateTexts);
    for (std::uint8_t kind = 0; kind <= 4; ++kind) {
        for (bool headerA : {false, true}) {
            // Channel 15 and parameter 16383 are the largest values, which gives the longest
            // numbers in the text.
            const CalProgramFormat format{static_cast<EventKind>(kind), 15, 16383, headerA};
            CalEventListWriter list(templates, format);
            CalListWriter loop(templates, format);
            // Two events make sure that the event lines also balance when repeated.
            for (std::uint32_t tick : {0u, 10u}) {
                list.Add(tick, 1);
                loop.Add(tick, 1);
            }
            for (const CalProgram& program : {list.Finish(), loop.Finish()}) {
                EXPECT_EQ(FinalDepth(program.text), 0)
                    << "kind " << int(kind) << " list form " << program.listForm << "\n"
                    << program.text;
                EXPECT_TRUE(program.text.ends_with(" )"));
            }
        }
    }
}

TEST(CalTemplates, LoopsReadTheQueueThroughTheHelperLibrary) {
    const CalTemplates templates = LoadCalTemplates(kCalTemplateTexts);
    // Controller, pitch and pressure loops share the wrapper, while RPN and NRPN have a loop of
    // their own, so both are searched.
    for (const std::string* loop : {&templates.loopWrapper, &templates.parameterLoop}) {
        EXPECT_NE(loop->find("\"GetCalListWnd\""), std::string::npos);
        EXPECT_NE(loop->find("\"GetLong\""), std::string::npos);
        EXPECT_NE(loop->find("2147483647"), std::string::npos);
    }
}

TEST(CalTemplates, LoadingRejectsATemplateThatDoesNotFitItsRole) {
    const auto loadWith = [](unsigned badId, std::string badText) {
        // The captures are copies because the returned function is used after the arguments of the
        // outer one are gone.
        return [=](unsigned id) {
            if (id == badId) {
                return badText;
            }
            for (const StringTableEntry& entry : kCalTemplateTexts) {
                if (entry.id == id) {
                    return std::string(entry.text);
                }
            }
            return std::string();
        };
    };
    // Id 0 is none of the template ids, so nothing is replaced. This shows that the failures below
    // come from the swapped text alone.
    EXPECT_NO_THROW(LoadCalTemplates(loadWith(0, "")));
    // Each text breaks its role by the number or the type of its arguments: this one has two
    // numbers where a wheel event takes three, and the next has %s in place of a number.
    EXPECT_THROW(LoadCalTemplates(loadWith(160, " (insert %d %d WHEEL)")), CoreError);
    EXPECT_THROW(LoadCalTemplates(loadWith(162, " (insert %d %d CONTROL %s %d)")), CoreError);
    EXPECT_THROW(LoadCalTemplates(loadWith(218, "(while 1 %d)")), CoreError);
    EXPECT_THROW(LoadCalTemplates(loadWith(220, "%d %d %d %d %d")), CoreError);
    EXPECT_THROW(LoadCalTemplates(loadWith(1157, "(insert t %d CONTROL 7 v)")), CoreError);
}

} // namespace
} // namespace curvio
