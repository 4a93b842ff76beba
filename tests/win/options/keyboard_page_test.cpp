// The keyboard page of the options sheet, driven through the main frame's sheet: the command
// tree, the key of the selected command, the commands already on a key, restoring the built-in
// table, and OK that gives the main frame the edited table at once and for the next start.
#include "common/tree_item_text.h"
#include "core/menus/shortcut_editing.h"
#include "framework/system/resource_module.h"
#include "options_page_fixture.h"
#include "settings/accelerator_table.h"
#include "support/dialog_driver.h"
#include "support/menu_reading.h"
#include "win_test_support.h"

#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Index from zero in the sheet's tab order, where General is 0 and New Document is 1.
constexpr int kKeyboardPage = 2;
// The hot key control packs a key as one word: the virtual key in the low byte, the HOTKEYF
// modifiers in the high byte. Ctrl+O is thus 0x024F. These flags are not the HotKey::kMod values
// that the accelerator table is compared with further down.
constexpr WORD kCtrlO = MAKEWORD('O', HOTKEYF_CONTROL);
constexpr WORD kCtrlShiftQ = MAKEWORD('Q', HOTKEYF_CONTROL | HOTKEYF_SHIFT);

// The tree item whose command is `command` (0 for the first group of that text).
HTREEITEM FindItem(HWND tree, HTREEITEM item, UINT command, const std::string& text = {}) {
    // Walks depth first: an item, then everything below it, then its next sibling. A null item
    // ends the loop at once, so an item without children simply gives null and the search goes on
    // beside it.
    for (; item; item = TreeView_GetNextSibling(tree, item)) {
        char buffer[128] = {};
        TVITEMA info{};
        info.mask = TVIF_PARAM | TVIF_TEXT;
        info.hItem = item;
        info.pszText = buffer;
        info.cchTextMax = sizeof buffer;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
        // The item's lParam holds the command. Group items hold 0, so a search for a group needs
        // the text as well, while an empty text accepts the first item with the command.
        if (static_cast<UINT>(info.lParam) == command && (text.empty() || text == buffer))
            return item;
        if (HTREEITEM found = FindItem(tree, TreeView_GetChild(tree, item), command, text))
            return found;
    }
    return nullptr;
}

class KeyboardPageTest : public OptionsPageTest {
protected:
    // Hides the base method of the same name and fixes the page index; the base call has to be
    // qualified for that reason. Tests pass IDOK or IDCANCEL, and a value other than IDOK ends the
    // sheet with Cancel.
    void OnPage(const std::function<void(HWND)>& step, int button) {
        OptionsPageTest::OnPage(kKeyboardPage, step, button == IDOK ? PSBTN_OK : PSBTN_CANCEL);
    }
    static HWND Tree(HWND page) { return GetDlgItem(page, IDC_KEYS_TREE); }
    // A failed ASSERT returns from this helper alone, not from the test step that called it, so
    // the step carries on with the earlier selection. The same holds for SelectGroup.
    static void Select(HWND page, UINT command) {
        HTREEITEM item = FindItem(Tree(page), TreeView_GetRoot(Tree(page)), command);
        ASSERT_NE(item, nullptr) << command;
        // Selecting through the control makes the tree notify the page, which then shows the key
        // and description of the new item.
        TreeView_SelectItem(Tree(page), item);
    }
    static void SelectGroup(HWND page, const std::string& text) {
        HTREEITEM item = FindItem(Tree(page), TreeView_GetRoot(Tree(page)), 0, text);
        ASSERT_NE(item, nullptr) << text;
        TreeView_SelectItem(Tree(page), item);
    }
    // A key typed into the key control, as the control reports it to the page.
    static void TypeKey(HWND page, WORD key) {
        HWND control = GetDlgItem(page, IDC_KEYS_KEY);
        // The control holds the new key before the notification goes out, so a page that reads the
        // control back while handling EN_CHANGE finds this key. A key of 0 means that the control
        // is empty.
        SendMessageA(control, HKM_SETHOTKEY, key, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_KEYS_KEY, EN_CHANGE),
                     reinterpret_cast<LPARAM>(control));
    }
    static WORD ShownKey(HWND page) {
        return static_cast<WORD>(SendDlgItemMessageA(page, IDC_KEYS_KEY, HKM_GETHOTKEY, 0, 0));
    }
    static std::vector<std::string> Conflicts(HWND page) {
        HWND list = GetDlgItem(page, IDC_KEYS_CONFLICTS);
        std::vector<std::string> texts;
        // A hidden list counts as no conflicts, whatever strings it may still hold, because the
        // user sees none of them.
        if (!IsWindowVisible(list))
            return texts;
        for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
            // LB_GETTEXT takes no buffer size, so entries have to stay below 128 characters.
            char text[128] = {};
            SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            texts.push_back(text);
        }
        return texts;
    }
    std::string FileMenuText(int position) {
        HMENU file = GetSubMenu(GetMenu(m_frame->m_hWnd), 0);
        // The menu is never really opened here. The message gives the frame the same chance to
        // refresh the item texts as an opening menu would, and the text is read afterwards.
        m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
        return curvio::test::MenuText(file, position);
    }
};

TEST_F(KeyboardPageTest, TheTreeNamesEveryGroupAndCommandWithoutMnemonics) {
    OnPage(
        [&](HWND page) {
            HWND tree = Tree(page);
            EXPECT_EQ(TreeItemText(tree, TreeView_GetRoot(tree)), "File");
            EXPECT_EQ(TreeItemText(tree, FindItem(tree, TreeView_GetRoot(tree), ID_FILE_SAVE_AS)),
                      "Save As...");
            // Channel commands count from 0 and their texts from 1, so offset 15 reads "16".
            EXPECT_EQ(
                TreeItemText(tree, FindItem(tree, TreeView_GetRoot(tree), ID_CHANNEL_FIRST + 15)),
                "16");
            EXPECT_EQ(TreeItemText(tree, FindItem(tree, TreeView_GetRoot(tree), ID_ZOOM_FIRST)),
                      "100%");
            EXPECT_EQ(TreeItemText(tree, FindItem(tree, TreeView_GetRoot(tree), ID_ZOOM_LAST)),
                      "10%");
            // The count takes in groups as well as commands at every depth, so a change to the
            // commands or groups the tree lists has to be followed here.
            EXPECT_EQ(static_cast<int>(TreeView_GetCount(tree)), 80);
            // A picture of the page with a command and a key in use, for a person to look at.
            Select(page, ID_FILE_NEW);
            TypeKey(page, kCtrlO);
            HWND sheet = GetParent(page);
            // Paints what is still pending, so that the picture shows the key just typed and its
            // conflict.
            UpdateWindow(sheet);
            // The result is ignored because the call also fails when the folder is already there.
            CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
            EXPECT_TRUE(
                SaveScreenshot(sheet, std::string(CURVIO_TEST_OUTPUT) + "\\keyboard_page.bmp"));
        },
        IDCANCEL);
}

TEST_F(KeyboardPageTest, ACommandShowsItsKeyAndDescriptionAndAGroupShowsNone) {
    OnPage(
        [&](HWND page) {
            Select(page, ID_FILE_NEW);
            EXPECT_EQ(ShownKey(page), MAKEWORD('N', HOTKEYF_CONTROL));
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_KEYS_KEY)));
            std::string prompt = LoadResString(ID_FILE_NEW);
            // Only the part before the line break is the description. Without a line break find
            // gives npos and the whole string is kept.
            prompt = prompt.substr(0, prompt.find('\n'));
            EXPECT_EQ(WindowText(GetDlgItem(page, IDC_KEYS_DESCRIPTION)), prompt);
            EXPECT_TRUE(Conflicts(page).empty());

            // The fourth zoom command. Its description comes from one string for zoom items, not
            // from a string under the command's own number as with New, and it has no key, which
            // reads as 0.
            Select(page, ID_ZOOM_FIRST + 3);
            const std::string zoom = LoadResString(IDS_ZOOM_ITEM_PROMPT);
            EXPECT_EQ(WindowText(GetDlgItem(page, IDC_KEYS_DESCRIPTION)),
                      zoom.substr(0, zoom.find('\n')));
            EXPECT_EQ(ShownKey(page), 0);

            // A group is chosen straight after a command, so the field, the description and the
            // list must be emptied and not left over from the item before.
            SelectGroup(page, "File");
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_KEYS_KEY)));
            EXPECT_EQ(ShownKey(page), 0);
            EXPECT_EQ(WindowText(GetDlgItem(page, IDC_KEYS_DESCRIPTION)), "");
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_KEYS_CONFLICTS)));
        },
        IDCANCEL);
}

TEST_F(KeyboardPageTest, AKeyInUseListsTheOtherCommandsAndF1ListsHelp) {
    OnPage(
        [&](HWND page) {
            Select(page, ID_FILE_NEW);
            TypeKey(page, kCtrlO);
            // Ctrl+O is typed for New, so the list names Open and not the command being edited.
            EXPECT_EQ(Conflicts(page), std::vector<std::string>{"Open..."});
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, IDC_KEYS_CONFLICTS_LABEL)));
            TypeKey(page, MAKEWORD(VK_F1, 0));
            const std::vector<std::string> f1 = Conflicts(page);
            // Guards the call to back() below, which an empty vector does not allow. A failure
            // leaves just this step; OnPage still presses the button, so the modal loop ends.
            ASSERT_FALSE(f1.empty());
            // Help is looked for at the end, so commands that use F1 may stand before it.
            EXPECT_EQ(f1.back(), LoadResString(IDS_KEYS_HELP_KEY));
            TypeKey(page, kCtrlShiftQ);
            EXPECT_TRUE(Conflicts(page).empty());
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_KEYS_CONFLICTS_LABEL)));
        },
        IDCANCEL);
    // Cancel keeps the table as it was.
    EXPECT_EQ(curvio::CommandShortcut(m_frame->m_settings.m_accelerators, ID_FILE_NEW),
              (curvio::ShortcutKey{'N', curvio::HotKey::kModControl}));
}

TEST_F(KeyboardPageTest, OkInstallsTheEditedTableForTheMenusAndTheNextStart) {
    OnPage(
        [&](HWND page) {
            Select(page, ID_FILE_NEW);
            TypeKey(page, kCtrlShiftQ);
            // Moving on to Save must not lose the key typed for New: both edits are expected in
            // the table after OK.
            Select(page, ID_FILE_SAVE);
            TypeKey(page, 0); // Save loses its shortcut
        },
        IDOK);
    // Reads the entries back from the live accelerator handle, so the test covers both the table
    // Windows uses and the copy in the settings.
    const curvio::AcceleratorTable installed = EntriesOf(m_frame->m_hAccelTable);
    EXPECT_EQ(installed, m_frame->m_settings.m_accelerators);
    EXPECT_EQ(curvio::CommandShortcut(installed, ID_FILE_NEW),
              (curvio::ShortcutKey{'Q', curvio::HotKey::kModControl | curvio::HotKey::kModShift}));
    EXPECT_TRUE(curvio::CommandShortcut(installed, ID_FILE_SAVE).IsEmpty());
    EXPECT_EQ(FileMenuText(0), "&New\tCtrl+Shift+Q");

    // The key works: the frame translates it into the command.
    MSG press{m_frame->m_hWnd, WM_KEYDOWN, 'Q', 0, 0, {}};
    // WM_KEYDOWN does not carry Ctrl and Shift; TranslateAccelerator takes them from the thread's
    // key state. The test therefore marks both as down (0x80 is the down bit) and puts the saved
    // state back right after the call, so that later tests do not see held keys.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE pressed[256];
    std::copy(std::begin(keys), std::end(keys), pressed);
    pressed[VK_CONTROL] = pressed[VK_SHIFT] = 0x80;
    SetKeyboardState(pressed);
    const int translated = TranslateAcceleratorA(m_frame->m_hWnd, m_frame->m_hAccelTable, &press);
    SetKeyboardState(keys);
    EXPECT_NE(translated, 0);

    // Closing the frame and making another stands for the next program start. m_frame takes the
    // new frame, so TearDown closes that one.
    CloseFrame(m_frame);
    m_frame = MakeFrame();
    ASSERT_NE(m_frame, nullptr);
    EXPECT_EQ(m_frame->m_settings.m_accelerators, installed);
}

TEST_F(KeyboardPageTest, RestoreDefaultsBringsBackTheBuiltInTable) {
    const curvio::AcceleratorTable builtIn = BuiltInAccelerators(IDR_MAINFRAME);
    // With an empty built-in table the comparisons below would prove little.
    ASSERT_FALSE(builtIn.empty());
    curvio::AcceleratorTable edited = builtIn;
    // An empty key takes the shortcut away from New. The edited table is installed before the
    // sheet opens, so the page starts from it and shows 0.
    curvio::SetCommandShortcut(edited, ID_FILE_NEW, {});
    m_frame->InstallAccelerators(edited);
    OnPage(
        [&](HWND page) {
            Select(page, ID_FILE_NEW);
            EXPECT_EQ(ShownKey(page), 0);
            SendMessageA(GetDlgItem(page, IDC_OPT_RESTORE_DEFAULTS), BM_CLICK, 0, 0);
            // The selected command shows its restored key without being selected again.
            EXPECT_EQ(ShownKey(page), MAKEWORD('N', HOTKEYF_CONTROL));
        },
        IDOK);
    EXPECT_EQ(m_frame->m_settings.m_accelerators, builtIn);
}

} // namespace
