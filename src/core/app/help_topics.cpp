#include "core/app/help_topics.h"

namespace curvio {

namespace {
struct Fold {
    std::uint32_t first;
    std::uint32_t last;
    std::uint32_t topic;
};

// Ranges and single ids, each with the topic that stands for them.
constexpr Fold kFolds[] = {
#define HELP_FOLD(first, last, topic) {first, last, topic},
#include "core/app/help_folds.def"
#undef HELP_FOLD
};

constexpr std::uint32_t kNoCommand = 0x10000;
constexpr std::uint32_t kMainFrameResource = 131200;
} // namespace

HelpRequest FoldHelpId(std::uint32_t id) {
    if (id == kNoCommand)
        return {};
    if (id == kMainFrameResource)
        return {HelpRequest::Kind::Contents, 0};
    for (const Fold& fold : kFolds)
        if (id >= fold.first && id <= fold.last)
            return {HelpRequest::Kind::Topic, fold.topic};
    return {HelpRequest::Kind::Topic, id};
}

} // namespace curvio
