#pragma once
#include "resources/resource_ids.h"

// Help context ids the program asks for besides those of its commands (0x10000 + the command
// id) and of its dialogs and pages (0x20000 + the template id). The build of the help file
// checks that each of them, and each command and template of the resource module, has a topic
// (src/help/topics.txt); a pair IDH_x_FIRST, IDH_x_LAST stands for every id from one to the
// other.

// Message boxes with a Help button.
#define IDH_DOCUMENT_DAMAGED 0x40001
#define IDH_HOST_NOT_RUNNING 0x40002
#define IDH_NAME_NUMBER_TAKEN 0x40003
#define IDH_NO_INSTRUMENTS 0x40004
#define IDH_NAME_LIST_MISSING 0x40005
#define IDH_DELETE_SHARED_LIST 0x40006
#define IDH_HOT_KEY_TAKEN 0x40007
#define IDH_REMOVE_SETTINGS 0x40008
#define IDH_FAV_DIALOG_OPEN 0x40009
#define IDH_PRESET_BAD_PATH 0x4000A
#define IDH_NO_PRESETS 0x4000B
#define IDH_INSTRUMENT_NAME_TAKEN 0x4000C
#define IDH_HOST_BUSY 0x4000D
#define IDH_PARAMETER_RANGE 0x4000E
#define IDH_PLUGIN_FAILED 0x4000F
#define IDH_VISIT_ADDRESS (0x30000 + IDS_ABOUT_VISIT_QUESTION)

// Controls of the options pages that have a topic of their own.
#define IDH_OPT_NEW_DOC_AT_STARTUP 0x51000
#define IDH_OPT_TIPS_AT_STARTUP 0x51001
#define IDH_OPT_ICON_MENUS 0x51002
#define IDH_OPT_CENTER_ON_RESIZE 0x51003
#define IDH_OPT_LAUNCH_ENTRY 0x51004
#define IDH_OPT_CAL_HEADER_A 0x51005
#define IDH_OPT_CANVAS_SIZE 0x51006
#define IDH_OUT_SMF 0x51007
#define IDH_OUT_SMF_TEMP_FILE 0x51008
#define IDH_OUT_CAL 0x51009
#define IDH_OUT_LENGTH_CHECK 0x5100A
#define IDH_OUT_LENGTH_LIMIT 0x5100B
#define IDH_OPT_BACKGROUND_PICTURE 0x5100C
#define IDH_OPT_PREVIEW_POPUP 0x5100D
#define IDH_OUT_FIXED_TARGET 0x5100E
#define IDH_OUT_FIXED_TARGET_CHECK 0x5100F

// Context help over a window that has no topic of its own (the status bar, a dock bar).
#define IDH_NO_TOPIC 0x50000

// Items of the system menus, and their buttons in the caption.
#define IDH_SYSTEM_SIZE (0x10000 + 0xF000)
#define IDH_SYSTEM_MOVE (0x10000 + 0xF010)
#define IDH_SYSTEM_MINIMIZE (0x10000 + 0xF020)
#define IDH_SYSTEM_MAXIMIZE (0x10000 + 0xF030)
#define IDH_SYSTEM_NEXT_WINDOW (0x10000 + 0xF040)
#define IDH_SYSTEM_CLOSE (0x10000 + 0xF060)
#define IDH_SYSTEM_RESTORE (0x10000 + 0xF120)

// Menu items the program makes while it runs: the curve's points, the parameter names, the
// instruments, the user tools and the document windows of the Window menu (nine and the item
// that lists more).
#define IDH_POINT_ITEMS_FIRST (0x10000 + ID_POINT_FIRST)
#define IDH_POINT_ITEMS_LAST (0x10000 + ID_POINT_LAST)
#define IDH_PARAMETER_ITEMS_FIRST (0x10000 + ID_PARAMETER_FIRST)
#define IDH_PARAMETER_ITEMS_LAST (0x10000 + ID_PARAMETER_LAST)
#define IDH_INSTRUMENT_ITEMS_FIRST (0x10000 + ID_INSTRUMENT_FIRST)
#define IDH_INSTRUMENT_ITEMS_LAST (0x10000 + ID_INSTRUMENT_LAST)
#define IDH_TOOL_ITEMS_FIRST (0x10000 + ID_TOOL_FIRST)
#define IDH_TOOL_ITEMS_LAST (0x10000 + ID_TOOL_LAST)
#define IDH_WINDOW_ITEMS_FIRST (0x10000 + ID_MDI_FIRST_CHILD)
#define IDH_WINDOW_ITEMS_LAST (0x10000 + ID_MDI_FIRST_CHILD + 9)
