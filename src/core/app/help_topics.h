#pragma once
// Help ids of many commands share one topic: a request for any of them opens that topic.
#include <cstdint>
#include <span>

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

// The help ids `first` to `last` show the topic `topic`.
struct HelpFold {
    std::uint32_t first;
    std::uint32_t last;
    std::uint32_t topic;
};

// What a program's help ids are shown with: one id that asks for no help, one that opens the
// contents, and the folds (the first that holds an id counts).
struct HelpFolding {
    std::uint32_t noHelp;
    std::uint32_t contents;
    std::span<const HelpFold> folds;
};

// The topic a context help id is shown with; an id no fold holds is its own topic.
HelpRequest FoldHelpId(std::uint32_t id, const HelpFolding& folding);

} // namespace curvio
