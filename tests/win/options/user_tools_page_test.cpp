// The user tools page of the options sheet, driven through the main frame's sheet: it lists the
// stored tools, its tool dialog adds and edits rows (OK only for a usable entry), its buttons
// delete and reorder them, OK stores the list numbered anew and the Tools menu follows it, and
// Cancel stores nothing.
#include "main_frame_fixture.h"

#include "framework/ole/file_drop.h"
#include "support/dialog_driver.h"
#include "support/menu_reading.h"
#include "win_test_support.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using curvio::UserTool;
using Values = std::map<std::string, std::string>;

// The tool dialog is found among the thread's windows by its title edit: the sheet, a dialog
// too, stays visible behind it.
std::function<void(HWND)>& PendingEntryStep() {
    static std::function<void(HWND)> step;
    return step;
}

BOOL CALLBACK FindEntryDialog(HWND wnd, LPARAM found) {
    if (IsWindowVisible(wnd) && GetDlgItem(wnd, IDC_TOOL_TITLE)) {
        *reinterpret_cast<HWND*>(found) = wnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK RunEntryStep(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindEntryDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || !PendingEntryStep())
        return;
    KillTimer(nullptr, timer);
    auto step = std::move(PendingEntryStep());
    PendingEntryStep() = nullptr;
    step(dialog);
}

// Presses `button` on the page and runs `step` on the tool dialog it opens.
void WithEntryDialog(HWND page, int button, std::function<void(HWND)> step) {
    bool ran = false;
    PendingEntryStep() = [&ran, step = std::move(step)](HWND dialog) {
        ran = true;
        step(dialog);
    };
    SetTimer(nullptr, 0, 20, RunEntryStep);
    SendMessageA(GetDlgItem(page, button), BM_CLICK, 0, 0);
    EXPECT_TRUE(ran);
}

// Types an entry into the tool dialog and presses OK.
void Enter(HWND dialog, const UserTool& tool) {
    SetDlgItemTextA(dialog, IDC_TOOL_TITLE, tool.title.c_str());
    SetDlgItemTextA(dialog, IDC_TOOL_COMMAND_LINE, tool.commandLine.c_str());
    test::Press(dialog, IDOK);
}

std::vector<UserTool> Rows(HWND page) {
    HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
    std::vector<UserTool> rows;
    const int count = ListView_GetItemCount(list);
    for (int i = 0; i < count; ++i) {
        char title[256] = {};
        char commandLine[256] = {};
        ListView_GetItemText(list, i, 0, title, sizeof title);
        ListView_GetItemText(list, i, 1, commandLine, sizeof commandLine);
        rows.push_back({title, commandLine});
    }
    return rows;
}

void SelectRow(HWND page, int index) {
    HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
    ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

bool Enabled(HWND window, int id) {
    return IsWindowEnabled(GetDlgItem(window, id)) != 0;
}

struct ButtonState {
    bool edit, remove, up, down;
    bool operator==(const ButtonState&) const = default;
};

ButtonState Buttons(HWND page) {
    return {Enabled(page, IDC_TOOLS_EDIT), Enabled(page, IDC_TOOLS_DELETE),
            Enabled(page, IDC_TOOLS_MOVE_UP), Enabled(page, IDC_TOOLS_MOVE_DOWN)};
}

class UserToolsPageTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        UseOwnProgramFolder();
    }
    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }

    void StoreValues(const Values& values) {
        CSettings settings(m_app.Profile());
        CRegKey key = settings.OpenUserToolsKey(true);
        ASSERT_TRUE(key);
        for (const auto& [name, data] : values)
            ASSERT_EQ(RegSetValueExA(key.Get(), name.c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(data.c_str()),
                                     static_cast<DWORD>(data.size() + 1)),
                      ERROR_SUCCESS);
    }

    Values StoredValues() {
        CSettings settings(m_app.Profile());
        CRegKey key = settings.OpenUserToolsKey(false);
        Values values;
        for (DWORD i = 0; key; ++i) {
            char name[300];
            char data[300];
            DWORD nameLength = sizeof name;
            DWORD dataLength = sizeof data;
            if (RegEnumValueA(key.Get(), i, name, &nameLength, nullptr, nullptr,
                              reinterpret_cast<BYTE*>(data), &dataLength) != ERROR_SUCCESS)
                break;
            values[name] = data;
        }
        return values;
    }

    // Makes the frame with the stored tools, opens the sheet on the user tools page (its last)
    // and runs `step` on the page; the step closes the sheet.
    void OpenPage(const std::function<void(HWND sheet, HWND page)>& step) {
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        bool ran = false;
        test::WhenDialogShows([&](HWND sheet) {
            ran = true;
            const int pages = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet));
            PropSheet_SetCurSel(sheet, nullptr, pages - 1);
            HWND page = PropSheet_GetCurrentPageHwnd(sheet);
            ASSERT_NE(GetDlgItem(page, IDC_TOOLS_LIST), nullptr);
            step(sheet, page);
        });
        m_frame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
        EXPECT_TRUE(ran);
    }

    std::vector<std::string> ToolsMenuTexts() {
        HMENU tools = curvio::test::PopupWith(GetMenu(m_frame->m_hWnd), ID_INSTRUMENT_SETUP);
        if (!tools)
            return {};
        m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(tools), 0);
        return curvio::test::MenuTexts(tools);
    }

    CTestMainFrame* m_frame = nullptr;
};

TEST_F(UserToolsPageTest, ThePageListsTheStoredToolsInOrderAndCancelStoresNothing) {
    const Values stored = {{"1-Two", "two.exe /b"}, {"0-One", "one.exe"}, {"2--", ""}};
    StoreValues(stored);
    const std::string longCommand = "C:\\" + std::string(200, 'w') + ".exe";
    std::vector<UserTool> shown;
    std::vector<ButtonState> states;
    int titleWidth = 0;
    int commandWidth = 0;
    OpenPage([&](HWND sheet, HWND page) {
        char title[32] = {};
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = title;
        tab.cchTextMax = sizeof title;
        HWND tabs = PropSheet_GetTabControl(sheet);
        SendMessageA(tabs, TCM_GETITEMA, TabCtrl_GetItemCount(tabs) - 1,
                     reinterpret_cast<LPARAM>(&tab));
        EXPECT_STREQ(title, "User Tools");
        shown = Rows(page);
        HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
        titleWidth = ListView_GetColumnWidth(list, 0);
        commandWidth = ListView_GetColumnWidth(list, 1);
        states.push_back(Buttons(page)); // no selection
        SelectRow(page, 0);
        states.push_back(Buttons(page));
        SelectRow(page, 1);
        states.push_back(Buttons(page));
        SelectRow(page, 2);
        states.push_back(Buttons(page));
        // A change, then Cancel.
        WithEntryDialog(page, IDC_TOOLS_ADD, [&](HWND dialog) {
            Enter(dialog, {"Long", longCommand});
        });
        EXPECT_EQ(Rows(page).size(), 4u);
        // The command line column grew to the new, longer command line.
        EXPECT_GT(ListView_GetColumnWidth(list, 1), commandWidth);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(shown, (std::vector<UserTool>{{"One", "one.exe"}, {"Two", "two.exe /b"}, {"-", ""}}));
    // Short texts give the least widths plus the margin.
    EXPECT_EQ(titleWidth, 120 + 24);
    EXPECT_EQ(commandWidth, 200 + 24);
    const std::vector<ButtonState> expected = {{false, false, false, false},
                                               {true, true, false, true},
                                               {true, true, true, true},
                                               {true, true, true, false}};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(StoredValues(), stored);
    EXPECT_EQ(m_frame->UserTools().Tools().size(), 3u);
}

TEST_F(UserToolsPageTest, TheToolDialogTakesOnlyUsableEntriesAndOkStoresTheAddedTool) {
    StoreValues({{"0-One", "one.exe"}, {"1-Two", "two.exe"}});
    struct Case {
        UserTool entry;
        bool okEnabled;
    };
    const Case cases[] = {
        {{"", ""}, false},
        {{"Notepad", ""}, false},
        {{"", "notepad.exe"}, false},
        {{"-", "notepad.exe"}, false},
        {{"-", ""}, true},
        {{"Notepad", "notepad.exe"}, true},
    };
    std::vector<bool> okStates;
    std::string caption;
    LRESULT titleLimit = 0;
    LRESULT commandLimit = 0;
    bool openAfterRefusedOk = false;
    bool closedAfterOk = false;
    std::vector<UserTool> rows;
    OpenPage([&](HWND sheet, HWND page) {
        SelectRow(page, 0);
        HWND entryDialog = nullptr;
        WithEntryDialog(page, IDC_TOOLS_ADD, [&](HWND dialog) {
            entryDialog = dialog;
            caption = WindowText(dialog);
            titleLimit = SendDlgItemMessageA(dialog, IDC_TOOL_TITLE, EM_GETLIMITTEXT, 0, 0);
            commandLimit =
                SendDlgItemMessageA(dialog, IDC_TOOL_COMMAND_LINE, EM_GETLIMITTEXT, 0, 0);
            for (const Case& entry : cases) {
                SetDlgItemTextA(dialog, IDC_TOOL_TITLE, entry.entry.title.c_str());
                SetDlgItemTextA(dialog, IDC_TOOL_COMMAND_LINE, entry.entry.commandLine.c_str());
                okStates.push_back(Enabled(dialog, IDOK));
            }
            // OK (as Enter sends it) with a title but no command line leaves the dialog open.
            Enter(dialog, {"Notepad", ""});
            openAfterRefusedOk = IsWindow(dialog) && IsWindowVisible(dialog);
            Enter(dialog, {"&Notepad", "notepad.exe readme.txt"});
        });
        closedAfterOk = !IsWindow(entryDialog);
        rows = Rows(page);
        EXPECT_TRUE(Enabled(sheet, 12321)); // Apply
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    EXPECT_EQ(caption, "Add User Tool");
    EXPECT_EQ(titleLimit, 250);
    EXPECT_EQ(commandLimit, 255);
    std::vector<bool> expected;
    for (const Case& entry : cases)
        expected.push_back(entry.okEnabled);
    EXPECT_EQ(okStates, expected);
    EXPECT_TRUE(openAfterRefusedOk);
    EXPECT_TRUE(closedAfterOk);
    // The new row comes right after the selected one.
    const std::vector<UserTool> tools = {
        {"One", "one.exe"}, {"&Notepad", "notepad.exe readme.txt"}, {"Two", "two.exe"}};
    EXPECT_EQ(rows, tools);
    EXPECT_EQ(StoredValues(), (Values{{"0-One", "one.exe"},
                                      {"1-&Notepad", "notepad.exe readme.txt"},
                                      {"2-Two", "two.exe"}}));
    EXPECT_EQ(m_frame->UserTools().Tools(), tools);
    const std::vector<std::string> menu = ToolsMenuTexts();
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(menu.end() - 3, menu.end()),
              (std::vector<std::string>{"One", "&Notepad", "Two"}));
}

TEST_F(UserToolsPageTest, EditDeleteAndMovesAreStoredRenumberedInListOrder) {
    StoreValues({{"0-A", "a.exe"}, {"1-B", "b.exe"}, {"2-C", "c.exe"}, {"3-D", "d.exe"}});
    std::string caption;
    UserTool prefilled;
    std::vector<std::vector<UserTool>> steps;
    ButtonState afterMoveToTop{};
    OpenPage([&](HWND sheet, HWND page) {
        // Without a selection the edit command does nothing.
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_TOOLS_EDIT, BN_CLICKED), 0);
        SelectRow(page, 1);
        WithEntryDialog(page, IDC_TOOLS_EDIT, [&](HWND dialog) {
            caption = WindowText(dialog);
            prefilled = {test::ItemText(dialog, IDC_TOOL_TITLE),
                         test::ItemText(dialog, IDC_TOOL_COMMAND_LINE)};
            Enter(dialog, {"Bee", "bee.exe -x"});
        });
        steps.push_back(Rows(page));
        SelectRow(page, 2);
        SendMessageA(GetDlgItem(page, IDC_TOOLS_DELETE), BM_CLICK, 0, 0);
        steps.push_back(Rows(page));
        SelectRow(page, 2);
        SendMessageA(GetDlgItem(page, IDC_TOOLS_MOVE_UP), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(page, IDC_TOOLS_MOVE_UP), BM_CLICK, 0, 0);
        afterMoveToTop = Buttons(page);
        steps.push_back(Rows(page));
        SendMessageA(GetDlgItem(page, IDC_TOOLS_MOVE_DOWN), BM_CLICK, 0, 0);
        steps.push_back(Rows(page));
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    EXPECT_EQ(caption, "Edit User Tool");
    EXPECT_EQ(prefilled, (UserTool{"B", "b.exe"}));
    const std::vector<std::vector<UserTool>> expected = {
        {{"A", "a.exe"}, {"Bee", "bee.exe -x"}, {"C", "c.exe"}, {"D", "d.exe"}},
        {{"A", "a.exe"}, {"Bee", "bee.exe -x"}, {"D", "d.exe"}},
        {{"D", "d.exe"}, {"A", "a.exe"}, {"Bee", "bee.exe -x"}},
        {{"A", "a.exe"}, {"D", "d.exe"}, {"Bee", "bee.exe -x"}},
    };
    EXPECT_EQ(steps, expected);
    // The moved row stays selected at the top: it cannot move up further.
    EXPECT_EQ(afterMoveToTop, (ButtonState{true, true, false, true}));
    EXPECT_EQ(StoredValues(),
              (Values{{"0-A", "a.exe"}, {"1-D", "d.exe"}, {"2-Bee", "bee.exe -x"}}));
    EXPECT_EQ(m_frame->UserTools().Tools(), expected.back());
}

TEST_F(UserToolsPageTest, F2RenamesTheSelectedToolInPlaceAndRefusesAnUnusableTitle) {
    StoreValues({{"0-Old", "old.exe"}, {"1--", ""}});
    struct Step {
        int row;
        const char* typed;
        WPARAM key; // VK_RETURN confirms, VK_ESCAPE cancels
    };
    const Step steps[] = {
        {0, "", VK_RETURN},         // empty: refused
        {0, "Gone", VK_ESCAPE},     // cancelled
        {1, "Named", VK_RETURN},    // a separator has no command line to go with a title
        {0, "&Renamed", VK_RETURN}, // accepted
    };
    std::vector<std::vector<UserTool>> shown;
    LRESULT limit = 0;
    OpenPage([&](HWND sheet, HWND page) {
        HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
        for (const Step& step : steps) {
            SelectRow(page, step.row);
            SetFocus(list);
            SendMessageA(list, WM_KEYDOWN, VK_F2, 0);
            HWND edit = ListView_GetEditControl(list);
            ASSERT_NE(edit, nullptr);
            limit = SendMessageA(edit, EM_GETLIMITTEXT, 0, 0);
            SetWindowTextA(edit, step.typed);
            SendMessageA(edit, WM_KEYDOWN, step.key, 0);
            shown.push_back(Rows(page));
        }
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    EXPECT_EQ(limit, 250);
    const std::vector<UserTool> unchanged = {{"Old", "old.exe"}, {"-", ""}};
    const std::vector<UserTool> renamed = {{"&Renamed", "old.exe"}, {"-", ""}};
    EXPECT_EQ(shown,
              (std::vector<std::vector<UserTool>>{unchanged, unchanged, unchanged, renamed}));
    EXPECT_EQ(StoredValues(), (Values{{"0-&Renamed", "old.exe"}, {"1--", ""}}));
    EXPECT_EQ(m_frame->UserTools().Tools(), renamed);
}

// The centre of a row in the list's client coordinates.
POINT RowCentre(HWND list, int row) {
    RECT rect{};
    ListView_GetItemRect(list, row, &rect, LVIR_BOUNDS);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Starts a row drag as the list reports it, with the mouse messages that follow already queued.
void DragRow(HWND page, int row, const std::vector<MSG>& queued) {
    HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
    for (const MSG& msg : queued)
        PostMessageA(list, msg.message, msg.wParam, msg.lParam);
    NMLISTVIEW begin{};
    begin.hdr = {list, IDC_TOOLS_LIST, LVN_BEGINDRAG};
    begin.iItem = row;
    SendMessageA(page, WM_NOTIFY, IDC_TOOLS_LIST, reinterpret_cast<LPARAM>(&begin));
}

MSG Mouse(UINT message, POINT at) {
    MSG msg{};
    msg.message = message;
    msg.lParam = MAKELPARAM(at.x, at.y);
    return msg;
}

TEST_F(UserToolsPageTest, ARowDraggedOntoAnotherTakesItsPlaceAndEscapeLeavesTheOrder) {
    StoreValues({{"0-One", "one.exe"}, {"1-Two", "two.exe"}, {"2-Three", "three.exe"}});
    std::vector<UserTool> afterEscape;
    std::vector<UserTool> afterDrop;
    int selected = -1;
    OpenPage([&](HWND sheet, HWND page) {
        HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
        MSG escape{};
        escape.message = WM_KEYDOWN;
        escape.wParam = VK_ESCAPE;
        DragRow(page, 0, {Mouse(WM_MOUSEMOVE, RowCentre(list, 2)), escape});
        afterEscape = Rows(page);
        DragRow(page, 0,
                {Mouse(WM_MOUSEMOVE, RowCentre(list, 1)), Mouse(WM_MOUSEMOVE, RowCentre(list, 2)),
                 Mouse(WM_LBUTTONUP, RowCentre(list, 2))});
        afterDrop = Rows(page);
        selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
        EXPECT_EQ(GetCapture(), nullptr);
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    const std::vector<UserTool> stored{
        {"One", "one.exe"}, {"Two", "two.exe"}, {"Three", "three.exe"}};
    EXPECT_EQ(afterEscape, stored);
    EXPECT_EQ(afterDrop, (std::vector<UserTool>{
                             {"Two", "two.exe"}, {"Three", "three.exe"}, {"One", "one.exe"}}));
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(StoredValues(),
              (Values{{"0-Two", "two.exe"}, {"1-Three", "three.exe"}, {"2-One", "one.exe"}}));
    EXPECT_EQ(ToolsMenuTexts().back(), "One");
}

// Reads the open popup menu's items from inside its loop, then closes it.
struct ShownMenu {
    bool seen = false;
    UINT defaultItem = 0;
    std::vector<bool> enabled;
};
ShownMenu g_menu;

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND window = FindWindowA("#32768", nullptr);
    auto menu = window ? reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)) : nullptr;
    if (!menu)
        return;
    KillTimer(nullptr, timer);
    g_menu.seen = true;
    g_menu.defaultItem = GetMenuDefaultItem(menu, FALSE, 0);
    for (UINT id : {IDC_TOOLS_EDIT, IDC_TOOLS_DELETE, IDC_TOOLS_MOVE_UP, IDC_TOOLS_MOVE_DOWN})
        g_menu.enabled.push_back(!(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED));
    EndMenu();
}

TEST_F(UserToolsPageTest, TheRowMenuOffersWhatTheButtonsOfferWithEditAsItsDefault) {
    StoreValues({{"0-One", "one.exe"}, {"1-Two", "two.exe"}});
    std::vector<ShownMenu> menus;
    OpenPage([&](HWND sheet, HWND page) {
        HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
        for (int row : {0, 1}) {
            SelectRow(page, row);
            g_menu = {};
            SetTimer(nullptr, 0, 20, ReadOpenMenu);
            // From the keyboard: the menu opens at the selected row.
            SendMessageA(page, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), -1);
            menus.push_back(g_menu);
        }
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    ASSERT_EQ(menus.size(), 2u);
    for (const ShownMenu& menu : menus) {
        EXPECT_TRUE(menu.seen);
        EXPECT_EQ(menu.defaultItem, static_cast<UINT>(IDC_TOOLS_EDIT));
    }
    EXPECT_EQ(menus[0].enabled, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(menus[1].enabled, (std::vector<bool>{true, true, true, false}));
}

TEST_F(UserToolsPageTest, AProgramDroppedOnARowOpensTheToolDialogForANewToolAfterIt) {
    StoreValues({{"0-One", "one.exe"}, {"1-Two", "two.exe"}});
    const std::filesystem::path program = m_folder / "My Synth.exe";
    { std::ofstream(program) << "MZ"; }
    std::string title;
    std::string commandLine;
    std::vector<UserTool> rows;
    DWORD effect = 0;
    OpenPage([&](HWND sheet, HWND page) {
        HWND list = GetDlgItem(page, IDC_TOOLS_LIST);
        auto* target = static_cast<IDropTarget*>(GetPropA(list, "OleDropTargetInterface"));
        ASSERT_NE(target, nullptr);
        POINT at = RowCentre(list, 0);
        ClientToScreen(list, &at);
        auto* data = new CFileListDataObject({program.string()});
        effect = DROPEFFECT_COPY | DROPEFFECT_LINK | DROPEFFECT_MOVE;
        target->DragEnter(data, MK_LBUTTON, {at.x, at.y}, &effect);
        DWORD dropEffect = effect;
        PendingEntryStep() = [&](HWND dialog) {
            title = test::ItemText(dialog, IDC_TOOL_TITLE);
            commandLine = test::ItemText(dialog, IDC_TOOL_COMMAND_LINE);
            test::Press(dialog, IDOK);
        };
        SetTimer(nullptr, 0, 20, RunEntryStep);
        target->Drop(data, MK_LBUTTON, {at.x, at.y}, &dropEffect);
        data->Release();
        Pump(); // the page takes the drop from its posted notice
        rows = Rows(page);
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY | DROPEFFECT_LINK));
    EXPECT_EQ(title, "My Synth");
    EXPECT_EQ(commandLine, program.string());
    EXPECT_EQ(rows, (std::vector<UserTool>{
                        {"One", "one.exe"}, {"My Synth", program.string()}, {"Two", "two.exe"}}));
}

} // namespace
