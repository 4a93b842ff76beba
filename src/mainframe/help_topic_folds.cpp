#include "mainframe/help_topic_folds.h"

#include "framework/window/context_help.h"
#include "resources/resource_ids.h"

namespace {

constexpr std::uint32_t Command(unsigned id) {
    return static_cast<std::uint32_t>(kHelpIdCommandBase + id);
}

constexpr std::uint32_t Resource(unsigned id) {
    return static_cast<std::uint32_t>(kHelpIdResourceBase + id);
}

// A range of commands shown with `topic`.
constexpr curvio::HelpFold Commands(unsigned first, unsigned last, unsigned topic) {
    return {Command(first), Command(last), Command(topic)};
}

// One command shown with `topic`.
constexpr curvio::HelpFold One(unsigned id, unsigned topic) {
    return Commands(id, id, topic);
}

constexpr curvio::HelpFold kFolds[] = {
    Commands(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, ID_FILE_MRU_FILE1),
    Commands(ID_POINT_FIRST, ID_POINT_LAST, ID_POINT_FIRST),
    Commands(ID_ZOOM_FIRST, ID_ZOOM_LAST, ID_ZOOM_FIRST),
    One(IDC_ZOOM, ID_ZOOM_FIRST),
    One(ID_ZOOM_OUT, ID_ZOOM_FIRST),
    One(ID_ZOOM_IN, ID_ZOOM_FIRST),
    Commands(ID_KIND_FIRST, ID_KIND_LAST, ID_KIND_FIRST),
    One(IDC_EVENT_KIND, ID_KIND_FIRST),
    Commands(ID_PARAMETER_FIRST, ID_PARAMETER_LAST, ID_PARAMETER_FIRST),
    One(IDC_PARAMETER, ID_PARAMETER_FIRST),
    Commands(ID_CHANNEL_FIRST, ID_CHANNEL_LAST, ID_CHANNEL_FIRST),
    One(IDC_CHANNEL, ID_CHANNEL_FIRST),
    // The bar toggles share the toolbar's.
    One(ID_VIEW_EVENTBAR, ID_VIEW_TOOLBAR),
    One(ID_VIEW_VIEWBAR, ID_VIEW_TOOLBAR),
    One(ID_VIEW_TIMEBAR, ID_VIEW_TOOLBAR),
    One(ID_VIEW_INSTRUMENTBAR, ID_VIEW_TOOLBAR),
    Commands(ID_FAVORITES_MENU_FIRST, ID_FAVORITES_MENU_LAST, ID_FAVORITES_MENU_FIRST),
    Commands(ID_INSTRUMENT_FIRST, ID_INSTRUMENT_LAST, ID_INSTRUMENT_FIRST),
    One(IDC_INSTRUMENT, ID_INSTRUMENT_FIRST),
    // The user tools' range begins with the separator that heads them.
    Commands(ID_TOOL_SEPARATOR, ID_TOOL_LAST, ID_TOOL_SEPARATOR),
    Commands(ID_FAVORITES_ZOOM_FIRST, ID_FAVORITES_ZOOM_LAST, ID_FAVORITES_ZOOM_LAST),
    {Command(IDC_DOC_TABS), Command(IDC_DOC_TABS), Resource(IDD_DOCBAR)},
    One(IDC_STEP, ID_CURVE_STEP_DIALOG),
    One(IDC_BEATS, ID_CURVE_TIME_BASE),
    One(IDC_BEAT_UNIT, ID_CURVE_TIME_BASE),
    One(IDC_TPQN, ID_CURVE_TIME_BASE),
    // The system menu's items: their prompts' ids become the system commands' own.
    One(IDS_SC_SIZE, SC_SIZE),
    One(IDS_SC_MOVE, SC_MOVE),
    One(IDS_SC_MINIMIZE, SC_MINIMIZE),
    One(IDS_SC_MAXIMIZE, SC_MAXIMIZE),
    One(IDS_SC_NEXTWINDOW, SC_NEXTWINDOW),
    One(IDS_SC_CLOSE, SC_CLOSE),
    One(IDS_SC_RESTORE, SC_RESTORE),
};

constexpr curvio::HelpFolding kFolding{Command(0), Resource(IDR_MAINFRAME), kFolds};

} // namespace

curvio::HelpRequest FoldProgramHelpId(std::uint32_t id) {
    return curvio::FoldHelpId(id, kFolding);
}
