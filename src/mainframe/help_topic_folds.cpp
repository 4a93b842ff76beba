/*
 * Builds the program's table of help folds at compile time by including a definition file between
 * macros that turn its entries into id ranges with a topic. FoldProgramHelpId hands the table to
 * the core's folding.
 */
#include "mainframe/help_topic_folds.h"

#include "framework/window/context_help.h"
#include "resources/help_ids.h"
#include "resources/resource_ids.h"

namespace {

constexpr std::uint32_t Command(unsigned id) {
    return static_cast<std::uint32_t>(kHelpIdCommandBase + id);
}

constexpr std::uint32_t Resource(unsigned id) {
    return static_cast<std::uint32_t>(kHelpIdResourceBase + id);
}

#define HELP_COMMAND_ID(command) Command(command)
#define HELP_TEMPLATE_ID(id) Resource(id)
// Takes plain command ids and adds the command base to all three, whereas HELP_FOLD takes finished
// help ids.
#define HELP_COMMANDS(first, last, topic) {Command(first), Command(last), Command(topic)},
#define HELP_FOLD(first, last, topic)                                                              \
    {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last),                          \
     static_cast<std::uint32_t>(topic)},
constexpr curvio::HelpFold kFolds[] = {
#include "resources/help_folds.def"
};
#undef HELP_FOLD
#undef HELP_COMMANDS
#undef HELP_TEMPLATE_ID
#undef HELP_COMMAND_ID

constexpr curvio::HelpFolding kFolding{Command(0), Resource(IDR_MAINFRAME), kFolds};

} // namespace

curvio::HelpRequest FoldProgramHelpId(std::uint32_t id) {
    return curvio::FoldHelpId(id, kFolding);
}
