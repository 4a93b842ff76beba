// The program's help topic folding, through the names of the ids it folds: a renumbered id
// folds as before.
#include "framework/window/context_help.h"
#include "mainframe/help_topic_folds.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

namespace {

using Kind = curvio::HelpRequest::Kind;

// Feeds help ids to FoldProgramHelpId and compares the request it returns, a kind with a topic
// number. Ids that share a help page must come back as that page's id, and ids without a shared
// page must come back unchanged. Command adds the command base to a plain resource id, so inputs
// and expected topics are built from the same names and no number is written out for a page.
constexpr std::uint32_t Command(unsigned id) {
    return static_cast<std::uint32_t>(kHelpIdCommandBase + id);
}

// Each row pairs an id with the topic it must show. The neighbours of a range matter as much as
// its members: ID_FILE_MRU_FILE4 folds to ID_FILE_MRU_FILE1, while the id one above it comes back
// as itself, so a range that reaches too far fails here. The shared topic need not be the first id
// of a range, as ID_FAVORITES_ZOOM_FIRST folds to ID_FAVORITES_ZOOM_LAST.
TEST(HelpTopicFolds, RangesControlsAndSystemItemsShowTheirSharedTopic) {
    const struct {
        std::uint32_t id;
        std::uint32_t topic;
    } cases[] = {
        {Command(ID_FILE_MRU_FILE1), Command(ID_FILE_MRU_FILE1)},
        {Command(ID_FILE_MRU_FILE4), Command(ID_FILE_MRU_FILE1)},
        {Command(ID_FILE_MRU_FILE4 + 1), Command(ID_FILE_MRU_FILE4 + 1)}, // past the list
        {Command(ID_POINT_LAST), Command(ID_POINT_FIRST)},
        {Command(ID_ZOOM_LAST), Command(ID_ZOOM_FIRST)},
        {Command(IDC_ZOOM), Command(ID_ZOOM_FIRST)},
        {Command(ID_ZOOM_IN), Command(ID_ZOOM_FIRST)},
        {Command(ID_KIND_LAST), Command(ID_KIND_FIRST)},
        {Command(IDC_EVENT_KIND), Command(ID_KIND_FIRST)},
        {Command(ID_PARAMETER_FIRST + 4000), Command(ID_PARAMETER_FIRST)},
        {Command(IDC_PARAMETER), Command(ID_PARAMETER_FIRST)},
        {Command(ID_CHANNEL_LAST), Command(ID_CHANNEL_FIRST)},
        {Command(IDC_CHANNEL), Command(ID_CHANNEL_FIRST)},
        {Command(ID_VIEW_EVENTBAR), Command(ID_VIEW_TOOLBAR)},
        {Command(ID_VIEW_TIMEBAR), Command(ID_VIEW_TOOLBAR)},
        {Command(ID_VIEW_INSTRUMENTBAR), Command(ID_VIEW_TOOLBAR)},
        {Command(ID_FAVORITES_MENU_LAST), Command(ID_FAVORITES_MENU_FIRST)},
        {Command(ID_INSTRUMENT_LAST), Command(ID_INSTRUMENT_FIRST)},
        {Command(IDC_INSTRUMENT), Command(ID_INSTRUMENT_FIRST)},
        {Command(ID_TOOL_FIRST + 464), Command(ID_TOOL_SEPARATOR)},
        {Command(ID_FAVORITES_ZOOM_FIRST), Command(ID_FAVORITES_ZOOM_LAST)},
        {Command(IDC_DOC_TABS), static_cast<std::uint32_t>(kHelpIdResourceBase + IDD_DOCBAR)},
        {Command(IDC_STEP), Command(ID_CURVE_STEP_DIALOG)},
        {Command(IDC_BEAT_UNIT), Command(ID_CURVE_TIME_BASE)},
        {Command(IDC_TPQN), Command(ID_CURVE_TIME_BASE)},
        {Command(IDC_BEAT_UNIT + 1), Command(IDC_BEAT_UNIT + 1)}, // between the time bar's controls
        {Command(IDS_SC_SIZE), Command(SC_SIZE)},
        {Command(IDS_SC_CLOSE), Command(SC_CLOSE)},
        {Command(IDS_SC_RESTORE), Command(SC_RESTORE)},
        {Command(IDS_SC_CLOSE - 1), Command(IDS_SC_CLOSE - 1)}, // no system item of its own
        {Command(ID_CURVE_SEND), Command(ID_CURVE_SEND)},       // a command with its own topic
    };
    for (const auto& c : cases) {
        // The trace prints the id with the command base already added; subtract the base to find
        // the row's name.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FoldProgramHelpId(c.id), (curvio::HelpRequest{Kind::Topic, c.topic}));
    }
}

TEST(HelpTopicFolds, NoCommandAsksForNothingAndTheMainFrameOpensTheContents) {
    // The base alone stands for command 0 and must equal a default-made request, not a topic
    // numbered with the base.
    EXPECT_EQ(FoldProgramHelpId(Command(0)), curvio::HelpRequest{});
    EXPECT_EQ(FoldProgramHelpId(static_cast<std::uint32_t>(kHelpIdResourceBase + IDR_MAINFRAME)),
              (curvio::HelpRequest{Kind::Contents, 0}));
}

} // namespace
