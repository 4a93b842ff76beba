#pragma once
// The program's help topic folding: the help ids of command ranges, of toolbar controls and of
// the system menu's items are shown with one topic each, the main frame's own id opens the help
// contents, and the id of no command asks for no help.
#include "core/app/help_topics.h"

#include <cstdint>

curvio::HelpRequest FoldProgramHelpId(std::uint32_t id);
