#pragma once
// Every numeric id of the resource module and of the commands the program routes. The numbers
// are fixed: stored accelerator tables, menus and other programs rely on them. This header is
// read by the resource compiler as well as by C++, so it holds only #define lines.

// Main frame resources (menu, accelerators, icon, title) and the curve document template
// resources (document strings, menu, icon).
#define IDR_MAINFRAME 128
#define IDR_CURVETYPE 129
#define IDC_HAND_FALLBACK 130

// Strings of the application shell.
#define IDS_REGISTRY_KEY 127
#define IDS_DOCUMENT_FILTER 131
#define IDS_WINDOW_CLASS 138
#define IDS_CAPTION_ERROR 139
#define IDS_CAPTION_QUESTION 140
#define IDS_CAPTION_WARNING 141
#define IDS_CAPTION_INFORMATION 142
#define IDS_HANDOFF_BLOCK 143
#define IDS_CONFIRM_CLEANUP 144
#define IDS_CLEANUP_DONE 145
#define IDS_SETTINGS_SECTION 150
#define IDS_CAL_LIST_WINDOW 219
#define IDS_START_SWITCH 226
#define IDS_GENERAL_OPTIONS 1039
#define IDS_LAUNCH_ENTRY_KEY 1040

// The About box: its template and controls, the program's web address (also the caption of the
// button that opens it), the names of the version values shown in the controls of the same
// numbers, and the question before the address is opened.
#define IDD_ABOUTBOX 100
#define IDS_ABOUT_ADDRESS 133
#define IDS_ABOUT_PRODUCT 134
#define IDS_ABOUT_VERSION 135
#define IDS_ABOUT_LEGAL 136
#define IDS_ABOUT_VISIT_QUESTION 137
#define IDC_ABOUT_ADDRESS 1002
#define IDC_ABOUT_EXPLORER 1003
#define IDC_ABOUT_PATH 1005
#define IDC_ABOUT_PRODUCT IDS_ABOUT_PRODUCT
#define IDC_ABOUT_VERSION IDS_ABOUT_VERSION
#define IDC_ABOUT_LEGAL IDS_ABOUT_LEGAL

// Strings of the curve document. 61940 and up are the program's own additions.
#define IDS_DOCUMENT_DAMAGED 1003
#define IDS_DOCUMENT_TOO_MANY_POINTS 61940

// CAL program templates: curve events and the list-box loops.
#define IDS_CAL_PITCH_WHEEL 160
#define IDS_CAL_CHANNEL_PRESSURE 161
#define IDS_CAL_CONTROL_CHANGE 162
#define IDS_CAL_LOOP 218
#define IDS_CAL_LOOP_PARAMETER 220
#define IDS_CAL_LOOP_PARAMETER_END 221
#define IDS_CAL_HEADER_A 408
#define IDS_CAL_HEADER 412
#define IDS_CAL_LOOP_PITCH_WHEEL 1155
#define IDS_CAL_LOOP_CHANNEL_PRESSURE 1156
#define IDS_CAL_LOOP_CONTROL_CHANGE 1157

// Messages of the application framework (document open and save, recent files).
#define IDS_FW_OPEN_FAILED 61900
#define IDS_FW_SAVE_FAILED 61901
#define IDS_FW_SAVE_CHANGES 61902
#define IDS_FW_UNNAMED 61903
#define IDS_FW_DOCUMENT_TOO_LARGE 61904
#define IDS_FW_NO_RECENT_FILES 61905
#define IDS_FW_INVALID_DOCUMENT 61906
#define IDS_FW_ALL_FILES 61907
#define IDS_FW_UNEXPECTED_ERROR 61908

// Framework commands.
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_FILE_SAVE_AS 57604
#define ID_FILE_MRU_FILE1 57616
#define ID_FILE_MRU_FILE2 57617
#define ID_FILE_MRU_FILE3 57618
#define ID_FILE_MRU_FILE4 57619
#define ID_FILE_MRU_LAST 57631
#define ID_WINDOW_ARRANGE 57649
#define ID_WINDOW_CASCADE 57650
#define ID_WINDOW_TILE_HORZ 57651
#define ID_WINDOW_TILE_VERT 57652
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665

// Program commands.
#define ID_APP_CLEANUP 32779
#define ID_HELP_TIPS 32894

// The tip dialog: its template and controls, the tips file beside the program, the key of a
// tip's text, the caption, and the text shown when there is no tip (it takes the file's path).
// Without a tip the title is the error caption; the two fonts take the dialog font's character
// set and fallback face.
#define IDD_TIP 191
#define IDC_TIP_TITLE 1040
#define IDC_TIP_TEXT 1041
#define IDC_TIP_PREVIOUS 1081
#define IDC_TIP_NEXT 1082
#define IDC_TIP_AT_STARTUP 1083
#define IDC_TIP_LIST 1104
#define IDS_TIPS_FILE 1163
#define IDS_TIPS_NONE 1164
#define IDS_TIPS_TEXT_KEY 1165
#define IDS_TIP_CAPTION 1167

// Child window ids of the MDI frame: the first MDI child gets this id, the client window its own.
#define ID_MDI_FIRST_CHILD 0xFF00
#define ID_PANE_FIRST 0xE900

// Delivery to the host: DDE failures, the host's name, the busy item and warning, the SMF
// hand-over templates, and the target track dialog.
#define IDS_HOST_SELECT_TRACK 153
#define IDS_DDE_FAILED 154
#define IDS_DDE_NOT_INITIALIZED 155
#define IDS_DDE_INVALID_PARAMETER 156
#define IDS_HOST_NOT_RUNNING 157
#define IDS_HOST_NAME 158
#define IDD_TARGET_TRACK 198
#define IDS_CLIPBOARD_FORMAT_FAILED 222
#define IDS_SMF_FIXED_TARGET 223
#define IDS_SMF_MERGE_FILE 224
#define IDS_SMF_CHOSEN_TARGET 245
#define IDS_HOST_BUSY 1159
#define IDS_HOST_BUSY_ITEM 1160
#define IDS_FILE_WRITE_FAILED 1168
#define IDC_TARGET_TRACK_LIST 1000
#define ID_CURVE_SEND 32793

// The curve editor view: a point's tooltip and the menu-bar item whose submenu is the view's
// context menu.
#define IDS_POINT_TOOLTIP 1033
#define IDS_VIEW_CONTEXT_MENU 1085
// The parameter box's tip for controllers, RPNs and NRPNs: takes the kind's name.
#define IDS_PARAMETER_TIP 235

// Event kind names and the parameter range message of the parameter box.
#define IDS_KIND_RPN 168
#define IDS_KIND_NRPN 169
#define IDS_PARAMETER_RANGE 227
#define IDS_KIND_CONTROLLER 401

// Storage keys of the settings (value names of the settings section, its subkeys, the launch
// entry's value names and category text).
#define IDS_SETTINGS_COLORS 149
#define IDS_SETTINGS_USER_TOOLS 229
#define IDS_SETTINGS_BAR_STATE 1034
#define IDS_SETTINGS_WINDOW_LAYOUT 1035
#define IDS_SETTINGS_CURRENT_INSTRUMENT 1037
#define IDS_LAUNCH_COMMAND 1041
#define IDS_LAUNCH_DISPLAY_NAME 1042
#define IDS_LAUNCH_DESCRIPTION 1043
#define IDS_LAUNCH_CATEGORY 1044
#define IDS_LAUNCH_CATEGORY_NAME 1045
#define IDS_LAUNCH_HELP_FILE 1046
#define IDS_LAUNCH_ENABLED 1047
#define IDS_SETTINGS_BACKGROUND_PICTURE 1048
#define IDS_SETTINGS_ACCELERATORS 1051
#define IDS_SETTINGS_DELIVERY_OPTIONS 1066
#define IDS_SETTINGS_VERSION 1067
#define IDS_SETTINGS_NEW_DOCUMENT_DEFAULTS 1109
#define IDS_SETTINGS_HOT_KEY 1113
#define IDS_SETTINGS_HOST_PROGRAM 1114

// Main frame bars: toolbar resources (with their bitmaps), bar ids, titles, status panes.
#define IDR_EVENTBAR 133
#define IDR_TIMEBAR 169
#define IDR_VIEWBAR 144
#define IDR_INSTRUMENTBAR 106
#define IDW_EVENTBAR 120
#define IDW_VIEWBAR 121
#define IDW_TIMEBAR 122
#define IDW_INSTRUMENTBAR 129
#define IDW_DOCBAR 130
#define IDW_TOOLBAR 0xE800
#define IDW_STATUS_BAR 0xE801
#define IDS_TITLE_TOOLBAR 151
#define IDS_TITLE_EVENTBAR 152
#define IDS_TITLE_VIEWBAR 159
#define IDS_TITLE_INSTRUMENTBAR 177
#define IDS_TITLE_TIMEBAR 409
#define IDS_PANE_POSITION 146
#define IDS_PANE_TPQN 147
#define IDS_PANE_INSTRUMENT 243
#define IDS_PANE_TIME_SIGNATURE 410
#define IDS_KIND_PITCH_WHEEL 1015
#define IDS_KIND_CHANNEL_PRESSURE 1110
#define IDS_CHANNEL 1102
#define IDS_BAR_MENU 1014
#define IDS_DIALOG_CHARSET 1170
#define IDS_DIALOG_FACE 1171
#define IDS_DIALOG_FACE_FALLBACK 1172
#define IDS_IDLE_MESSAGE 0xE001

// Toolbar controls of the main frame (their ids are the command ids of their notifications).
#define IDC_EVENT_KIND 1002
#define IDC_PARAMETER 32788
#define IDC_CHANNEL 32789
#define IDC_STEP 32790
#define IDC_ZOOM 32798
#define IDC_BEATS 32813
#define IDC_BEAT_UNIT 32814
#define IDC_TPQN 32817
#define IDC_INSTRUMENT 40003

// Commands of the main frame and of the curve document that its bars and menus carry.
#define ID_VIEW_ALWAYSONTOP 32772
#define ID_CURVE_ADD_BEZIER 32774
#define ID_CURVE_ADD_LINE 32775
#define ID_CURVE_REMOVE_LAST 32776
#define ID_VIEW_EVENTBAR 32787
#define ID_HOST_SELECTTRACK 32792
#define ID_ZOOM_OUT 32799
#define ID_ZOOM_IN 32800
#define ID_VIEW_VIEWBAR 32801
#define ID_INSTRUMENT_SETUP 32803
#define ID_VIEW_TIMEBAR 32816
#define ID_VIEW_FAVORITES 32822
#define ID_CURVE_STEP_DIALOG 32876
#define ID_NEXT_PANE 32878
#define ID_PREV_PANE 32879
#define ID_VIEW_OPTIONS 32880
#define ID_CURVE_EXPORT 32895
#define ID_VIEW_INSTRUMENTBAR 40004
#define ID_VIEW_DOCBAR 40005
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801
#define ID_EDIT_UNDO 57643
#define ID_EDIT_REDO 57644

// Help: the contents, context-help mode, help on the active context, the default topic; the
// message when help cannot be started and the prompt while context-help mode runs.
#define ID_HELP_INDEX 57667
#define ID_CONTEXT_HELP 57669
#define ID_HELP 57670
#define ID_DEFAULT_HELP 57671
#define IDS_FW_HELP_FAILED 61920
#define IDS_HELP_MODE_MESSAGE 0xE002
// Help ids that context help folds into other topics, for ids not named elsewhere here: the
// favorites menu's items, the favorites window's zoom commands, and the platform's prompts of
// the system commands (0xEF00 + the command's index), which are the help ids of the system
// menu's items.
#define ID_FAVORITES_MENU_FIRST 15000
#define ID_FAVORITES_MENU_LAST 19999
#define ID_FAVORITES_ZOOM_FIRST 101
#define ID_FAVORITES_ZOOM_LAST 110
#define IDS_SC_SIZE 0xEF00
#define IDS_SC_MOVE 0xEF01
#define IDS_SC_MINIMIZE 0xEF02
#define IDS_SC_MAXIMIZE 0xEF03
#define IDS_SC_NEXTWINDOW 0xEF04
#define IDS_SC_CLOSE 0xEF06
#define IDS_SC_RESTORE 0xEF12

// The favorites button of the program's file dialogs.
#define IDS_FAVORITES_BUTTON 1158

// The hidden list box the CAL helper library reads.
#define IDC_CAL_LIST 126

// The switch hot key could not be registered (another program holds the key).
#define IDS_HOTKEY_TAKEN 1116

// Commands of the curve document: menu ranges, dialogs, duplicate.
#define ID_KIND_FIRST 32855
#define ID_KIND_LAST 32859
#define ID_CHANNEL_FIRST 32860
#define ID_CHANNEL_LAST 32875
#define ID_ZOOM_FIRST 32881
#define ID_ZOOM_LAST 32890
#define ID_CURVE_TIME_BASE 32891
#define ID_CURVE_DUPLICATE 32893
#define ID_PARAMETER_FIRST 20000
#define ID_PARAMETER_LAST 28999
#define ID_POINT_FIRST 29000
#define ID_POINT_LAST 29999
// Status texts of the document menu's kind, channel, zoom and point items (the point's index).
#define IDS_CHANNEL_ITEM_PROMPT 1028
#define IDS_KIND_ITEM_PROMPT 1029
#define IDS_POINT_ITEM_PROMPT 1031
#define IDS_ZOOM_ITEM_PROMPT 1049

// The user tools at the end of the Tools menu: a separator heads them, tool i has 14001 + i.
#define ID_TOOL_SEPARATOR 14000
#define ID_TOOL_FIRST 14001
#define ID_TOOL_LAST 14999

// Dialogs of the curve document and the editor, with their controls. Button 3 applies without
// closing.
#define IDD_TRACK_NUMBER 137
#define IDD_SAMPLING_STEP 178
#define IDD_POINT_PROPERTIES 179
#define IDD_TIME_BASE 181
#define IDC_APPLY 3
#define IDC_TRACK_NUMBER 1000
#define IDC_TIME_BASE_SPIN 1000
#define IDC_STEP_EDIT 1040
#define IDC_POINT_VALUE 1041
#define IDC_POINT_TIME 1042
#define IDC_TIME_BASE_UNIT 1050
#define IDC_TIME_BASE_TPQN 1051
#define IDC_TIME_BASE_BEATS 1052

// Strings of the document commands: export dialog, point dialog caption, status panes.
#define IDS_EXPORT_FILTER 225
#define IDS_PANE_TPQN_TEXT 407
#define IDS_PANE_TIME_SIGNATURE_TEXT 411
#define IDS_POINT_CAPTION 1026
#define IDS_EXPORT_TITLE 1069

// The document tab bar: its dialog bar template and the tab control on it.
#define IDD_DOCBAR 108
#define IDC_DOC_TABS 1003

// Instrument definitions: the program's files in its folder, the keys of an instrument's
// section (the RPN and NRPN keys are the kind names 168 and 169), the default lists, the group
// headers of an imported instrument definition file, and the texts of the parameter and
// instrument menus.
#define IDS_INS_FILTER 163
#define IDS_INS_GROUP_INSTRUMENTS 164
#define IDS_INS_NO_INSTRUMENTS 165
#define IDS_INSTRUMENT_FILE 166
#define IDS_INSTRUMENT_KEY_CONTROLLERS 167
#define IDS_INS_GROUP_CONTROLLERS 170
#define IDS_INS_GROUP_NRPNS 171
#define IDS_INS_GROUP_RPNS 172
#define IDS_CONTROLLER_NAMES_FILE 173
#define IDS_RPN_NAMES_FILE 174
#define IDS_NRPN_NAMES_FILE 175
#define IDS_MERGE_REPLACE_LIST 176
#define IDS_DEFAULT_LIST 178
#define IDS_NO_LIST 179
#define IDS_PARAMETER_MENU_TITLE 228
#define IDS_INSTRUMENT_ITEM_PROMPT 1027
#define IDS_PARAMETER_ITEM_PROMPT 1071
// The program's own addition: a definition file that exists but cannot be read.
#define IDS_INSTRUMENT_FILE_UNREADABLE 61941
#define ID_INSTRUMENT_FIRST 10000
#define ID_INSTRUMENT_LAST 13999

// The options sheet and its general, new-document and output pages. String 1050 formats a
// resulting canvas size (one integer, pixels). Controls 999 and 1000 are the up/down buttons the
// new-document page makes for its step and beats edits.
#define IDS_OPTIONS_CAPTION 1038
#define IDS_OPTIONS_CANVAS_SIZE 1050
#define IDD_OPTIONS_GENERAL 180
#define IDD_OPTIONS_NEW_DOCUMENT 184
#define IDD_OPTIONS_OUTPUT 187
#define IDC_OPT_NEW_DOC_AT_STARTUP 1043
#define IDC_OPT_ICON_MENUS 1044
#define IDC_OPT_LAUNCH_ENTRY 1045
#define IDC_OPT_CANVAS_WIDTH 1046
#define IDC_OPT_CANVAS_HEIGHT 1047
#define IDC_OPT_CANVAS_WIDTH_TEXT 1048
#define IDC_OPT_CANVAS_HEIGHT_TEXT 1049
#define IDC_OPT_TIPS_AT_STARTUP 1050
#define IDC_OPT_CAL_HEADER_A 1051
#define IDC_OPT_PREVIEW_POPUP 1052
#define IDC_OPT_CENTER_ON_RESIZE 1053
#define IDC_OPT_CANVAS_LABEL_1 1092
#define IDC_OPT_CANVAS_LABEL_2 1093
#define IDC_OPT_CANVAS_LABEL_3 1094
#define IDC_NEWDOC_STEP_SPIN 999
#define IDC_NEWDOC_BEATS_SPIN 1000
#define IDC_NEWDOC_BEAT_UNIT 1050
#define IDC_NEWDOC_TPQN 1051
#define IDC_NEWDOC_BEATS 1052
#define IDC_NEWDOC_ZOOM 1065
#define IDC_NEWDOC_KIND 1066
#define IDC_NEWDOC_CHANNEL 1067
#define IDC_NEWDOC_STEP 1068
#define IDC_NEWDOC_LABEL_FIRST 1095
#define IDC_NEWDOC_LABEL_LAST 1100
#define IDC_OPT_RESTORE_DEFAULTS 1060
#define IDC_OUT_FIXED_TARGET_LABEL 1002
#define IDC_OUT_LENGTH_CHECK 1075
#define IDC_OUT_LENGTH_SPIN 1076
#define IDC_OUT_LENGTH_LIMIT 1077
#define IDC_OUT_LENGTH_LABEL_1 1078
#define IDC_OUT_LENGTH_LABEL_2 1079
#define IDC_OUT_LENGTH_LABEL_3 1080
#define IDC_OUT_FIXED_TARGET 1081
#define IDC_OUT_FIXED_TARGET_SPIN 1082
#define IDC_OUT_FIXED_TARGET_CHECK 1083
#define IDC_OUT_SMF 1088
#define IDC_OUT_CAL 1090
#define IDC_OUT_SMF_TEMP_FILE 1091
// The hot key page: the switch hot key and the host program's file, with its browse button and
// the file-open filter (description and pattern pairs, one a line).
#define IDD_OPTIONS_HOT_KEY 185
#define IDC_HOTKEY_KEY 1069
#define IDC_HOTKEY_HOST_PROGRAM 1070
#define IDC_HOTKEY_BROWSE 1003
#define IDC_HOTKEY_KEY_LABEL 1059
#define IDC_HOTKEY_HOST_LABEL 1071
#define IDS_HOST_PROGRAM_FILTER 1115

// The keyboard page of the options sheet: the command tree (groups and commands), the shortcut
// of the selected command, its description, and the other commands on the same key with their
// label. The command texts also name the commands elsewhere. The event bar's command text has
// an id of its own, since the view's context menu item takes the number the command texts would
// give it.
#define IDD_OPTIONS_KEYS 183
#define IDC_KEYS_TREE 1054
#define IDC_KEYS_KEY 1055
#define IDC_KEYS_DESCRIPTION 1057
#define IDC_KEYS_KEY_LABEL 1059
#define IDC_KEYS_CONFLICTS 1061
#define IDC_KEYS_CONFLICTS_LABEL 1063
#define IDC_KEYS_DESCRIPTION_LABEL 1064
#define IDC_KEYS_TREE_LABEL 1101
#define ID_FILE_IMPORTPRESETS 32836
#define IDS_PARAMETER_NAME_PROMPT 1030
#define IDS_COMMAND_FILE_NEW 1052
#define IDS_COMMAND_FILE_OPEN 1053
#define IDS_COMMAND_FILE_CLOSE 1054
#define IDS_COMMAND_FILE_SAVE 1055
#define IDS_COMMAND_FILE_SAVE_AS 1056
#define IDS_COMMAND_FILE_IMPORT_PRESETS 1057
#define IDS_COMMAND_APP_CLEANUP 1058
#define IDS_COMMAND_APP_EXIT 1059
#define IDS_COMMAND_EDIT_UNDO 1060
#define IDS_COMMAND_EDIT_REDO 1061
#define IDS_COMMAND_CURVE_SEND 1062
#define IDS_COMMAND_CURVE_ADD_LINE 1063
#define IDS_COMMAND_CURVE_ADD_BEZIER 1064
#define IDS_COMMAND_CURVE_REMOVE_LAST 1065
#define IDS_COMMAND_CURVE_EXPORT 1068
#define IDS_COMMAND_KIND_FIRST 1076
#define IDS_COMMAND_CURVE_STEP_DIALOG 1081
#define IDS_COMMAND_CURVE_TIME_BASE 1082
#define IDS_COMMAND_HOST_SELECTTRACK 1083
#define IDS_COMMAND_VIEW_TOOLBAR 1084
#define IDS_COMMAND_VIEW_EVENTBAR 1117
#define IDS_COMMAND_VIEW_TIMEBAR 1086
#define IDS_COMMAND_VIEW_VIEWBAR 1087
#define IDS_COMMAND_VIEW_STATUS_BAR 1088
#define IDS_COMMAND_VIEW_ALWAYSONTOP 1089
#define IDS_COMMAND_VIEW_FAVORITES 1090
#define IDS_COMMAND_INSTRUMENT_SETUP 1091
#define IDS_COMMAND_VIEW_OPTIONS 1092
#define IDS_COMMAND_WINDOW_CASCADE 1093
#define IDS_COMMAND_WINDOW_TILE_HORZ 1094
#define IDS_COMMAND_WINDOW_TILE_VERT 1095
#define IDS_COMMAND_WINDOW_ARRANGE 1096
#define IDS_COMMAND_HELP_INDEX 1097
#define IDS_COMMAND_CONTEXT_HELP 1098
#define IDS_COMMAND_APP_ABOUT 1099
#define IDS_KEYS_GROUP_FILE 1100
#define IDS_KEYS_GROUP_KINDS 1101
#define IDS_KEYS_GROUP_BARS 1103
#define IDS_KEYS_GROUP_FAVORITES 1104
#define IDS_KEYS_GROUP_TOOLS 1105
#define IDS_KEYS_GROUP_WINDOW 1106
#define IDS_KEYS_GROUP_HELP 1107
#define IDS_KEYS_HELP_KEY 1108
#define IDS_COMMAND_VIEW_INSTRUMENTBAR 1111
#define IDS_COMMAND_VIEW_DOCBAR 1112
#define IDS_COMMAND_CURVE_DUPLICATE 1162
#define IDS_COMMAND_HELP_TIPS 1166

// The colour page of the options sheet: the ten colour slots with their labels, the colour
// choices (the custom colour and the 25 system colours, with their labels), and the background
// picture with its browse button, its file-open filter and the message for a picture that
// cannot be shown.
#define IDD_OPTIONS_COLORS 186
#define IDC_COLORS_SLOTS 1073
#define IDC_COLORS_CHOICES 1062
#define IDC_COLORS_PICTURE 1107
#define IDC_COLORS_BROWSE 1108
#define IDC_COLORS_SLOTS_LABEL 1102
#define IDC_COLORS_CHOICES_LABEL 1103
#define IDC_COLORS_PICTURE_LABEL 1109
#define IDS_PICTURE_FILTER 1118
#define IDS_COLOR_SLOT_FIRST 1119
#define IDS_SYSTEM_COLOR_FIRST 1129
#define IDS_CUSTOM_COLOR 1154
#define IDS_PICTURE_UNUSABLE 1161

// The user tools page of the options sheet (list 1027 with its buttons) and the tool entry
// dialog (title 1106, command line 1107). String 236 (add) and 237 (edit) format the dialog
// title with string 230; strings 240 and 241 head the list's columns.
#define IDD_OPTIONS_USER_TOOLS 196
#define IDD_USER_TOOL_ENTRY 197
#define IDC_TOOLS_LIST 1027
#define IDC_TOOLS_ADD 1028
#define IDC_TOOLS_DELETE 1029
#define IDC_TOOLS_MOVE_UP 1030
#define IDC_TOOLS_MOVE_DOWN 1031
#define IDC_TOOLS_EDIT 1032
#define IDC_TOOL_TITLE 1106
#define IDC_TOOL_COMMAND_LINE 1107
#define IDS_USER_TOOL 230
#define IDS_USER_TOOL_ADD_TITLE 236
#define IDS_USER_TOOL_EDIT_TITLE 237
// The favorites browser: the names a pasted document takes when its own is taken, and the
// information bar's text for a document without a parameter.
#define IDS_FAV_COPY_PREFIX 233
#define IDS_FAV_NUMBERED_COPY_PREFIX 234
#define IDS_FAV_NO_PARAMETER 238
// The favorites window: its frame (menu, title), the name dialog, the information bar with its
// three texts, the window's own keyboard table, its commands, and the texts of its dialogs and
// menus. The shared context menus (IDR_LIST_ROW_MENU) hold the folder menu at position 2, the
// document menu at 3 and the window's View menu at 4.
#define IDR_FAV_FRAME 172
#define IDD_FAV_NAME 173
#define IDD_FAV_INFOBAR 177
#define IDR_FAV_ACCEL 199
#define IDW_FAV_INFOBAR 124
#define IDC_FAV_NAME_PROMPT 1034
#define IDC_FAV_NAME_EDIT 1019
#define IDC_FAV_INFO_KIND 1037
#define IDC_FAV_INFO_PARAMETER 1038
#define IDC_FAV_INFO_TPQN 1039
#define ID_FAV_NEWFOLDER 32824
#define ID_FAV_MOVETO 32825
#define ID_FAV_COPYTO 32826
#define ID_FAV_DELETE 32827
#define ID_FAV_RENAME 32828
#define ID_FAV_EXPLORE 32829
#define ID_FAV_PROPERTIES 32830
#define ID_FAV_CLOSE 32831
#define ID_FAV_OPEN 32832
#define ID_FAV_INFOBAR 32835
#define ID_FAV_CUT 32897
#define ID_FAV_COPY 32898
#define ID_FAV_PASTE 32899
#define IDS_FAV_RENAME_CAPTION 1004
#define IDS_FAV_RENAME_PROMPT 1005
#define IDS_FAV_MOVE_TITLE 1006
#define IDS_FAV_COPY_TITLE 1007
#define IDS_FAV_NEWFOLDER_CAPTION 1008
#define IDS_FAV_NEWFOLDER_PROMPT 1009
#define IDS_FAV_SIZE_MENU 1013
#define IDS_FAV_DIALOG_OPEN 1017
#define IDS_FAV_TITLE 1025
#define IDS_FAV_CLOSE_ITEM 1070
#define IDS_FAV_ROOT_LABEL 1173
#define IDS_FAV_BAD_NAME 1174
#define IDS_FAV_FOLDER_UNUSABLE 1175
#define IDS_TOOLS_TITLE_COLUMN 240
#define IDS_TOOLS_COMMAND_COLUMN 241

// The instrument setup dialog: its tree of instruments and their lists with the tree's image
// list and its import and edit buttons; its context menu is submenu 1 of the lists' row menu,
// whose submenu 0 the name list shares with the user tools list. The tree's root is titled like the
// instrument bar. The fixed list names are the default list, no list, and the extra controller
// entry; the default controller and RPN lists are made of the lines of strings 182-217 and
// 300-304.
#define IDD_INSTRUMENT_SETUP 146
#define IDB_INSTRUMENT_TREE 149
#define IDC_SETUP_TREE 1010
#define IDC_SETUP_IMPORT_INS 1011
#define IDC_SETUP_IMPORT_PLUGIN 1012
#define IDC_SETUP_DELETE 1018
#define IDC_SETUP_EDIT 1019
#define IDS_INSTRUMENT_TREE_ROOT IDS_TITLE_INSTRUMENTBAR
#define IDS_EXTRA_CONTROLLER_LIST 180
#define IDS_INSTRUMENT_NAME_TAKEN 181
#define IDS_DEFAULT_CONTROLLER_FIRST 182
#define IDS_DEFAULT_CONTROLLER_LAST 217
#define IDS_DEFAULT_RPN_FIRST 300
#define IDS_DEFAULT_RPN_LAST 304
#define IDS_LIST_MISSING 405
#define IDS_DELETE_SHARED_LIST 406
// The program's own addition: the instrument of the definition files shipped with the program.
#define IDS_DEFAULT_INSTRUMENT 61942
// Importing instruments from an instrument definition file, and the question before an
// imported list replaces one of the program's (buttons Yes, No and Yes to all).
#define IDD_INS_IMPORT 147
#define IDC_INS_IMPORT_LIST 1012
// The program's own addition: the caption of the question before an imported list replaces
// one of the program's (the question dialog is the one of the preset import, below).
#define IDS_INS_IMPORT_CAPTION 61946
// Importing instruments from a soft-synth plug-in, and the choice of a multi-instrument
// plug-in's channel (columns headed like the user tools' title column and "Channel").
#define IDD_PLUGIN_IMPORT 102
#define IDD_PLUGIN_CHANNELS 103
#define IDC_PLUGIN_LIST 1000
#define IDC_PLUGIN_CHANNEL_LIST 1001
#define IDS_PLUGIN_FAILED 242
// The instrument entry dialog: the instrument's name and the lists it uses.
#define IDD_INSTRUMENT_ENTRY 150
#define IDC_ENTRY_INSTRUMENT_NAME 1025
#define IDC_ENTRY_CONTROLLER_LIST 1019
#define IDC_ENTRY_RPN_LIST 1020
#define IDC_ENTRY_NRPN_LIST 1021
// The name list dialog (the list's name, its entries and their buttons) and the name entry
// dialog (titled "Add"/"Edit" of the parameter kind's "number").
#define IDD_NAME_LIST 151
#define IDC_NAME_LIST_NAME 1026
#define IDC_NAME_LIST 1027
#define IDC_NAME_LIST_ADD 1028
#define IDC_NAME_LIST_DELETE 1029
#define IDC_NAME_LIST_UP 1030
#define IDC_NAME_LIST_DOWN 1031
#define IDC_NAME_LIST_EDIT 1032
#define IDS_NAME_COLUMN 305
#define IDS_NUMBER_COLUMN 306
#define IDD_NAME_ENTRY 152
#define IDC_NAME_ENTRY_NAME 1029
#define IDC_NAME_ENTRY_NUMBER 1030
#define IDS_NUMBER_TAKEN 404

// The menu of the lists' rows (its first submenu for the user tools list), the module with the
// cursor shown while a row is dragged, and the page's notice of a program dropped on its list.
#define IDR_LIST_ROW_MENU 155
#define IDS_DRAG_CURSOR_MODULE 403

// The event count pane of the status bar, the send forms it names, and the thinning tolerance:
// its stored value, its field on the output page and the message for a tolerance it refuses.
#define IDS_SETTINGS_THIN_TOLERANCE 2400
#define IDS_PANE_EVENTS 2401
#define IDS_PANE_EVENTS_TEXT 2402
#define IDS_PANE_EVENTS_THINNED_TEXT 2403
#define IDS_PANE_EVENTS_PARAMETER_RANGE 2404
#define IDS_SEND_FORM_CAL_EVENT_LIST 2405
#define IDS_SEND_FORM_CAL_LIST_BOX 2406
#define IDS_SEND_FORM_SMF_CLIPBOARD 2407
#define IDS_SEND_FORM_SMF_MERGE_FILE 2408
#define IDS_THIN_TOLERANCE_INVALID 2409
#define IDC_OUT_THIN_LABEL 1300
#define IDC_OUT_THIN_TOLERANCE 1301
#define IDC_OUT_THIN_UNITS 1302
#define IDS_USER_TOOLS_LEFT_OUT 61945
#define IDS_DROP_NOT_DOCUMENTS 61944

// Importing the presets of an older version (the command is listed with the commands above):
// the file filter and folder browser title, the messages, and the question before a document
// is replaced (buttons Yes, No and Yes to all end it with their ids).
#define IDS_PRESET_FOLDER_TITLE 239
#define IDS_PRESET_FILE_FILTER 1019
#define IDS_PRESET_WRITE_FAILED 1020
#define IDS_PRESET_REPLACE_QUESTION 1021
#define IDS_PRESET_CHOOSE_OTHER_NAME 1022
#define IDS_PRESET_READ_ONLY 1023
#define IDS_PRESET_NONE_FOUND 1024
#define IDS_PRESET_SAME_FILE 61943
#define IDS_PRESET_IMPORT_CAPTION 61947
// The question before an import replaces something of the user's, shared by the preset and the
// instrument imports.
#define IDD_REPLACE_QUESTION 148
#define IDC_REPLACE_QUESTION_TEXT 1014
#define IDC_REPLACE_QUESTION_ICON 2
#define IDC_YES_TO_ALL 8
