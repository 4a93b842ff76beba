#include "core/app/help_topics.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(HelpTopics, RangesFoldToTheirTopicAndOtherIdsPassUnchanged) {
    using Kind = HelpRequest::Kind;
    struct Case {
        std::uint32_t id;
        HelpRequest expected;
    };
    const Case cases[] = {
        {0x10000, {Kind::None, 0}},
        {131200, {Kind::Contents, 0}},
        {123152, {Kind::Topic, 123152}},
        {123155, {Kind::Topic, 123152}},
        {123156, {Kind::Topic, 123156}}, // just past the recent files
        {94536, {Kind::Topic, 94536}},
        {95535, {Kind::Topic, 94536}},
        {98426, {Kind::Topic, 98417}},
        {98335, {Kind::Topic, 98417}},
        {66538, {Kind::Topic, 98391}},
        {98395, {Kind::Topic, 98391}},
        {90000, {Kind::Topic, 85536}},
        {98324, {Kind::Topic, 85536}},
        {98325, {Kind::Topic, 98396}},
        {98411, {Kind::Topic, 98396}},
        {98352, {Kind::Topic, 124928}},
        {105540, {Kind::Topic, 124928}},
        {85535, {Kind::Topic, 80536}},
        {105539, {Kind::Topic, 75536}},
        {80000, {Kind::Topic, 79536}},
        {65637, {Kind::Topic, 65646}},
        {66539, {Kind::Topic, 131180}},
        {98326, {Kind::Topic, 98412}},
        {98350, {Kind::Topic, 98427}},
        {98353, {Kind::Topic, 98427}},
        {98351, {Kind::Topic, 98351}}, // between the time bar controls
        {126720, {Kind::Topic, 126976}},
        {126726, {Kind::Topic, 127072}},
        {126738, {Kind::Topic, 127264}},
        {126725, {Kind::Topic, 126725}},
        {65536 + 32793, {Kind::Topic, 65536 + 32793}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldHelpId(c.id), c.expected) << c.id;
}

} // namespace
} // namespace curvio
