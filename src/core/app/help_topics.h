#pragma once
// Help ids of many commands share one topic: a request for any of them opens that topic.
#include <cstdint>

namespace curvio {

struct HelpRequest {
    enum class Kind {
        None,     // no help at all
        Topic,    // the topic `id`
        Contents, // the help contents
    };
    Kind kind = Kind::None;
    std::uint32_t id = 0;
    bool operator==(const HelpRequest&) const = default;
};

// The topic a context help id is shown with.
HelpRequest FoldHelpId(std::uint32_t id);

} // namespace curvio
