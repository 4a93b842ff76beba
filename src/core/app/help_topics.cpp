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
    {123152, 123155, 123152},                         // recent files
    {94536, 95535, 94536},                            // point items
    {98417, 98426, 98417},                            // zoom items
    {98334, 98336, 98417},    {98391, 98395, 98391},  // event kind items and the event kind list
    {66538, 66538, 98391},    {85536, 94535, 85536},  // parameter names and the parameter box
    {98324, 98324, 85536},    {98396, 98411, 98396},  // channel items and the channel list
    {98325, 98325, 98396},    {98323, 98323, 124928}, // bar toggles
    {98337, 98337, 124928},   {98352, 98352, 124928},   {105540, 105540, 124928},
    {80536, 85535, 80536},                              // favorites menu
    {75536, 79535, 75536},                              // instrument items and the instrument list
    {105539, 105539, 75536},  {79536, 80535, 79536},    // user tools
    {65637, 65646, 65646},                              // favorites zoom commands
    {66539, 66539, 131180},                             // document tab bar
    {98326, 98326, 98412},                              // step edit
    {98349, 98350, 98427},                              // time bar controls
    {98353, 98353, 98427},    {126720, 126720, 126976}, // system commands
    {126721, 126721, 126992}, {126722, 126722, 127008}, {126723, 126723, 127024},
    {126724, 126724, 127040}, {126726, 126726, 127072}, {126738, 126738, 127264},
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
