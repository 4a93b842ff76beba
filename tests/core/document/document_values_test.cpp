/*
 * Checks how zoom factors map to list indexes and back, and how edit text turns into a step or a
 * beat count. Text that is empty, malformed or out of range still gives a usable number, and the
 * spin cases start from that same forced number.
 */
#include "core/document/document_values.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(DocumentValues, ZoomIndexesRunFromFullSizeDownToATenth) {
    // The round trip must return the same index even though tenths such as 0.4 have no exact
    // binary form; a lookup that truncated could land one entry off.
    for (int index = 0; index < kZoomItems; ++index)
        EXPECT_EQ(ZoomToIndex(IndexToZoom(index)), index);
    EXPECT_EQ(ZoomToIndex(1.0), 0);
    EXPECT_EQ(ZoomToIndex(0.4), 6);
    EXPECT_EQ(ZoomToIndex(0.1), 9);
    // Stored zooms outside the list land on its ends.
    EXPECT_EQ(ZoomToIndex(3.0), 0);
    EXPECT_EQ(ZoomToIndex(0.0), 9);
    EXPECT_DOUBLE_EQ(IndexToZoom(6), 0.4);
}

TEST(DocumentValues, EditTextsAreForcedIntoTheirRanges) {
    struct StepCase {
        const char* text;
        double step;
    };
    // Steps stay within 0.001 to 1.0. Reading stops at the first character that does not fit, so
    // "0.25x" gives 0.25, and text without a leading number ends at the lower limit.
    for (const StepCase& c :
         {StepCase{"0.050", 0.05}, StepCase{"5", 1.0}, StepCase{"0", 0.001}, StepCase{"", 0.001},
          StepCase{"abc", 0.001}, StepCase{"-2", 0.001}, StepCase{"0.25x", 0.25}})
        EXPECT_DOUBLE_EQ(ParseStepText(c.text), c.step) << c.text;
    EXPECT_EQ(FormatStep(0.05), "0.050");
    EXPECT_EQ(FormatStep(1.0), "1.000");

    // A spin press steps from the text the edit shows, within the range.
    struct SpinCase {
        const char* text;
        int direction;
        bool large;
        const char* after;
    };
    // A small press moves by 0.001 and a large one by 0.010. The text is forced into range before
    // the move: "7" becomes 1.000 and then 0.999, "abc" becomes 0.001 and then 0.002.
    for (const SpinCase& c :
         {SpinCase{"0.500", 1, false, "0.501"}, SpinCase{"0.500", -1, false, "0.499"},
          SpinCase{"0.500", 1, true, "0.510"}, SpinCase{"0.005", -1, true, "0.001"},
          SpinCase{"0.995", 1, true, "1.000"}, SpinCase{"1.000", 1, false, "1.000"},
          SpinCase{"0.001", -1, false, "0.001"}, SpinCase{"0.1", 1, false, "0.101"},
          SpinCase{"abc", 1, false, "0.002"}, SpinCase{"7", -1, false, "0.999"}})
        EXPECT_EQ(SpinStepText(c.text, c.direction, c.large), c.after)
            << c.text << " " << c.direction << (c.large ? " large" : " small");

    struct BeatsCase {
        const char* text;
        int beats;
    };
    // Beats stay within 1 to 99, and trailing words are ignored.
    for (const BeatsCase& c :
         {BeatsCase{"4", 4}, BeatsCase{"0", 1}, BeatsCase{"-3", 1}, BeatsCase{"", 1},
          BeatsCase{"99", 99}, BeatsCase{"150", 99}, BeatsCase{"100", 99}, BeatsCase{"7 beats", 7}})
        EXPECT_EQ(ParseBeatsText(c.text), c.beats) << c.text;
}

} // namespace
} // namespace curvio
