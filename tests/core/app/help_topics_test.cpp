#include "core/app/help_topics.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(HelpTopics, RangesAndSingleIdsFoldToTheirTopicAndOtherIdsPassUnchanged) {
    using Kind = HelpRequest::Kind;
    constexpr HelpFold kFolds[] = {
        {100, 109, 100}, // a range onto its first id
        {120, 120, 100}, // a single id onto the same topic
        {130, 139, 139}, // a range onto its last id
        {135, 135, 500}, // inside an earlier range: that range counts
    };
    const HelpFolding folding{1, 2, kFolds};
    const struct {
        std::uint32_t id;
        HelpRequest expected;
    } cases[] = {
        {1, {Kind::None, 0}},      {2, {Kind::Contents, 0}},  {100, {Kind::Topic, 100}},
        {105, {Kind::Topic, 100}}, {109, {Kind::Topic, 100}}, {110, {Kind::Topic, 110}},
        {99, {Kind::Topic, 99}},   {120, {Kind::Topic, 100}}, {121, {Kind::Topic, 121}},
        {130, {Kind::Topic, 139}}, {135, {Kind::Topic, 139}}, {0, {Kind::Topic, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldHelpId(c.id, folding), c.expected) << c.id;
}

} // namespace
} // namespace curvio
