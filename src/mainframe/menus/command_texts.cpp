/*
 * Finds the menu text of a command: a fixed table leads to a string resource, the zoom range has
 * its text calculated, and other ids give nothing. The table is searched first, so a command named
 * there never reaches the zoom calculation. No text is kept between calls; the string is loaded
 * again each time.
 */
#include "mainframe/menus/command_texts.h"

#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <cstdio>

namespace {

struct CommandString {
    UINT command;
    UINT text;
};

// The search stops at the first row with the command, so a second row for the same id would have
// no effect. The kind rows need the command ids and the string ids to run in the same order:
// ID_KIND_FIRST + 2 takes the string IDS_COMMAND_KIND_FIRST + 2.
constexpr CommandString kCommandStrings[] = {
    {ID_FILE_NEW, IDS_COMMAND_FILE_NEW},
    {ID_FILE_OPEN, IDS_COMMAND_FILE_OPEN},
    {ID_CURVE_DUPLICATE, IDS_COMMAND_CURVE_DUPLICATE},
    {ID_FILE_CLOSE, IDS_COMMAND_FILE_CLOSE},
    {ID_FILE_SAVE, IDS_COMMAND_FILE_SAVE},
    {ID_FILE_SAVE_AS, IDS_COMMAND_FILE_SAVE_AS},
    {ID_CURVE_EXPORT, IDS_COMMAND_CURVE_EXPORT},
    {ID_FILE_IMPORTPRESETS, IDS_COMMAND_FILE_IMPORT_PRESETS},
    {ID_APP_CLEANUP, IDS_COMMAND_APP_CLEANUP},
    {ID_APP_EXIT, IDS_COMMAND_APP_EXIT},
    {ID_EDIT_UNDO, IDS_COMMAND_EDIT_UNDO},
    {ID_EDIT_REDO, IDS_COMMAND_EDIT_REDO},
    {ID_CURVE_SEND, IDS_COMMAND_CURVE_SEND},
    {ID_CURVE_ADD_LINE, IDS_COMMAND_CURVE_ADD_LINE},
    {ID_CURVE_ADD_BEZIER, IDS_COMMAND_CURVE_ADD_BEZIER},
    {ID_CURVE_REMOVE_LAST, IDS_COMMAND_CURVE_REMOVE_LAST},
    {ID_KIND_FIRST, IDS_COMMAND_KIND_FIRST},
    {ID_KIND_FIRST + 1, IDS_COMMAND_KIND_FIRST + 1},
    {ID_KIND_FIRST + 2, IDS_COMMAND_KIND_FIRST + 2},
    {ID_KIND_FIRST + 3, IDS_COMMAND_KIND_FIRST + 3},
    {ID_KIND_FIRST + 4, IDS_COMMAND_KIND_FIRST + 4},
    {ID_CURVE_STEP_DIALOG, IDS_COMMAND_CURVE_STEP_DIALOG},
    {ID_CURVE_TIME_BASE, IDS_COMMAND_CURVE_TIME_BASE},
    {ID_HOST_SELECTTRACK, IDS_COMMAND_HOST_SELECTTRACK},
    {ID_VIEW_TOOLBAR, IDS_COMMAND_VIEW_TOOLBAR},
    {ID_VIEW_EVENTBAR, IDS_COMMAND_VIEW_EVENTBAR},
    {ID_VIEW_TIMEBAR, IDS_COMMAND_VIEW_TIMEBAR},
    {ID_VIEW_VIEWBAR, IDS_COMMAND_VIEW_VIEWBAR},
    {ID_VIEW_INSTRUMENTBAR, IDS_COMMAND_VIEW_INSTRUMENTBAR},
    {ID_VIEW_DOCBAR, IDS_COMMAND_VIEW_DOCBAR},
    {ID_VIEW_STATUS_BAR, IDS_COMMAND_VIEW_STATUS_BAR},
    {ID_VIEW_ALWAYSONTOP, IDS_COMMAND_VIEW_ALWAYSONTOP},
    {ID_VIEW_FAVORITES, IDS_COMMAND_VIEW_FAVORITES},
    {ID_INSTRUMENT_SETUP, IDS_COMMAND_INSTRUMENT_SETUP},
    {ID_VIEW_OPTIONS, IDS_COMMAND_VIEW_OPTIONS},
    {ID_WINDOW_CASCADE, IDS_COMMAND_WINDOW_CASCADE},
    {ID_WINDOW_TILE_HORZ, IDS_COMMAND_WINDOW_TILE_HORZ},
    {ID_WINDOW_TILE_VERT, IDS_COMMAND_WINDOW_TILE_VERT},
    {ID_WINDOW_ARRANGE, IDS_COMMAND_WINDOW_ARRANGE},
    {ID_HELP_INDEX, IDS_COMMAND_HELP_INDEX},
    {ID_CONTEXT_HELP, IDS_COMMAND_CONTEXT_HELP},
    {ID_HELP_TIPS, IDS_COMMAND_HELP_TIPS},
    {ID_APP_ABOUT, IDS_COMMAND_APP_ABOUT},
};

// The zoom items name their level, 100% for the first down to 10% for the last.
constexpr int kZoomPercentStep = 10;
// Both ends of the range count, hence the + 1. The percentages hang on this count: ten items start
// at 100%, and an eleventh id in the range would make the first one 110%.
constexpr int kZoomItemCount = ID_ZOOM_LAST - ID_ZOOM_FIRST + 1;

} // namespace

std::optional<std::string> CommandText(UINT command) {
    for (const CommandString& entry : kCommandStrings) {
        if (entry.command != command)
            continue;
        // Without its string the item keeps the text it has.
        std::string text = LoadResString(entry.text);
        // An empty string ends the search with no text; the later rows and the zoom range are not
        // tried.
        return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
    }
    if (command >= ID_ZOOM_FIRST && command <= ID_ZOOM_LAST) {
        char text[16];
        // With ten items, ID_ZOOM_FIRST + 3 gives (10 - 3) * 10, the text "70%". The range test
        // above keeps the unsigned subtraction from wrapping.
        std::snprintf(text, sizeof text, "%d%%",
                      (kZoomItemCount - static_cast<int>(command - ID_ZOOM_FIRST)) *
                          kZoomPercentStep);
        return std::string(text);
    }
    return std::nullopt;
}
