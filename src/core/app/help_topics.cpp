#include "core/app/help_topics.h"

namespace curvio {

HelpRequest FoldHelpId(std::uint32_t id, const HelpFolding& folding) {
    if (id == folding.noHelp)
        return {};
    if (id == folding.contents)
        return {HelpRequest::Kind::Contents, 0};
    for (const HelpFold& fold : folding.folds)
        if (id >= fold.first && id <= fold.last)
            return {HelpRequest::Kind::Topic, fold.topic};
    return {HelpRequest::Kind::Topic, id};
}

} // namespace curvio
