// The favorites window as the user works with it: where it opens, which commands it offers
// for the focused folder or document, and the file commands, whose changes on disk the tree
// and the list follow through the watcher.
#include "fav_window_fixture.h"

#include "win/support/key_held.h"

#include "win/support/answered_boxes.h"
#include "win/support/dialog_driver.h"

#include "core/favorites/list_layout.h"
#include "favorites/fav_zoom.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

namespace curvio::test {
namespace {

// The shell asks before it deletes: the next dialog is answered with Yes.
void ConfirmShellQuestion() {
    ::test::WhenDialogShows([](HWND dialog) {
        // A dialog without a Yes button yields a null handle here, and the answer falls back to
        // IDOK. The command is posted, not sent, so this callback returns before the dialog acts
        // on it.
        const HWND yes = GetDlgItem(dialog, IDYES);
        PostMessageA(dialog, WM_COMMAND, yes ? IDYES : IDOK, reinterpret_cast<LPARAM>(yes));
    });
}

// Types a name into the name dialog and confirms it.
void ConfirmName(HWND dialog, const std::string& name) {
    // Both calls are synchronous: when this returns, the dialog has already taken or refused the
    // name. The new folder test relies on that when it looks at the dialog right after the first
    // attempt.
    SetDlgItemTextA(dialog, IDC_FAV_NAME_EDIT, name.c_str());
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

// The layout record in the host is the window's memory: the test fills it before Open, and the
// window must both start from it and write its changes back to it.
TEST_F(FavWindowTest, OpensWhereItWasAndRemembersPlaceInformationBarAndTreeWidth) {
    m_host->layout.m_rcFavorites = {120, 80, 760, 560};
    m_host->layout.m_bFavInfoBar = false;
    m_host->layout.m_cxFavTree = 210;
    ASSERT_TRUE(Open());
    const HWND frame = m_host->frame->m_hWnd;
    RECT rect{};
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.left, 120);
    EXPECT_EQ(rect.top, 80);
    EXPECT_EQ(rect.right, 760);
    EXPECT_EQ(rect.bottom, 560);
    EXPECT_FALSE(IsWindowVisible(m_host->frame->InfoBar().m_hWnd));
    EXPECT_EQ(m_host->frame->Splitter().GetColumnWidth(0), 210);
    EXPECT_EQ(GetFocus(), TreeWnd()) << "the tree is the active view";

    // The command toggles a bar that started hidden. The layout record has to change at once,
    // since it is read here while the window is still open.
    Command(ID_FAV_INFOBAR);
    EXPECT_TRUE(IsWindowVisible(m_host->frame->InfoBar().m_hWnd));
    EXPECT_TRUE(m_host->layout.m_bFavInfoBar);
    RECT treeRect{};
    GetWindowRect(TreeWnd(), &treeRect);
    RECT barRect{};
    GetWindowRect(m_host->frame->InfoBar().m_hWnd, &barRect);
    EXPECT_GE(treeRect.top, barRect.bottom) << "the panes make room for the bar";

    // SetWindowPos takes a size while the layout keeps edges, so 150 + 600 gives right 750 and 90
    // + 400 gives bottom 490. The record is compared before Close, so the place must be stored as
    // the window moves, not only when it closes.
    SetWindowPos(frame, nullptr, 150, 90, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(m_host->layout.m_rcFavorites, (LayoutRect{150, 90, 750, 490}));
    Close();
    EXPECT_EQ(m_host->frame, nullptr);
    EXPECT_FALSE(m_host->layout.m_bFavoritesMaximized);
    EXPECT_EQ(m_host->layout.m_cxFavTree, 210);
    EXPECT_EQ(m_host->views.tree, nullptr);
    EXPECT_EQ(m_host->views.list, nullptr);
}

TEST_F(FavWindowTest, ClosedMaximizedItOpensMaximizedAndKeepsTheNormalPlace) {
    m_host->layout.m_rcFavorites = {100, 100, 700, 500};
    ASSERT_TRUE(Open());
    // Maximizing also changes the window's rectangle, but that one must not reach m_rcFavorites,
    // or the normal place would be lost for the next opening.
    ShowWindow(m_host->frame->m_hWnd, SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(m_host->frame->m_hWnd));
    EXPECT_EQ(m_host->layout.m_rcFavorites, (LayoutRect{100, 100, 700, 500}));
    Close();
    EXPECT_TRUE(m_host->layout.m_bFavoritesMaximized);

    ASSERT_TRUE(Open());
    EXPECT_TRUE(IsZoomed(m_host->frame->m_hWnd));
    // Restoring shows that the reopened window was given its normal place as well as the maximized
    // state. Closing it restored must then clear the flag again.
    ShowWindow(m_host->frame->m_hWnd, SW_RESTORE);
    RECT rect{};
    GetWindowRect(m_host->frame->m_hWnd, &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.right, 700);
    Close();
    EXPECT_FALSE(m_host->layout.m_bFavoritesMaximized);
}

// Walks one window through several focus and selection states and compares the enabled state of
// ten commands in each with a table.
TEST_F(FavWindowTest, CommandsFollowTheFocusAndTheSelection) {
    m_program.MakeFolder("favorite\\Bass");
    WriteDocument(m_program, "favorite\\Bass\\Sweep.cvd", SwingCurve(1));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Bass"}));

    struct Case {
        const char* name;
        std::function<void()> arrange;
        // new folder, move, copy, delete, rename, explore, properties, open, cut, copy
        std::vector<bool> enabled;
    };
    // The cases run in this order on the same window and build on each other: selecting Bass in
    // the second fills the list for the third and fourth, and the last one still has the entry
    // selected by the fourth, which is why open, cut and copy stay enabled there.
    const std::vector<Case> cases = {
        {"tree, root item",
         [&] {
             SelectFolder({});
             SetFocus(TreeWnd());
         },
         {true, true, true, false, false, true, true, false, false, true}},
        {"tree, a folder",
         [&] {
             SelectFolder({"Bass"});
             SetFocus(TreeWnd());
         },
         {true, true, true, true, true, true, true, false, false, true}},
        {"list without a selection",
         [&] {
             ASSERT_TRUE(WaitForList(1));
             // An index of -1 clears the selection of a list box, so the list has the focus and an
             // entry but nothing chosen.
             SendMessageA(ListWnd(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
             SetFocus(ListWnd());
         },
         {true, false, false, false, false, false, false, false, false, false}},
        {"list with a selection",
         [&] {
             SendMessageA(ListWnd(), LB_SETCURSEL, 0, 0);
             SetFocus(ListWnd());
         },
         {true, true, true, true, true, true, true, true, true, true}},
        // The document commands of the list follow its selection wherever the focus is.
        {"neither view",
         [&] { SetFocus(m_host->frame->InfoBar().m_hWnd); },
         {true, false, false, false, false, false, false, true, true, true}},
    };
    // Paired by index with the enabled column of each case, so the order here must match the order
    // given in the struct. For example, index 7 is ID_FAV_OPEN and is true only in the last two
    // cases.
    const UINT ids[] = {ID_FAV_NEWFOLDER, ID_FAV_MOVETO,  ID_FAV_COPYTO,     ID_FAV_DELETE,
                        ID_FAV_RENAME,    ID_FAV_EXPLORE, ID_FAV_PROPERTIES, ID_FAV_OPEN,
                        ID_FAV_CUT,       ID_FAV_COPY};
    for (const Case& c : cases) {
        c.arrange();
        for (size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(Enabled(ids[i]), c.enabled[i]) << c.name << ", command " << ids[i];
    }
    for (UINT always : {UINT{ID_FAV_CLOSE}, UINT{ID_FAV_INFOBAR}, 101u, 110u})
        EXPECT_TRUE(Enabled(always)) << always;
}

TEST_F(FavWindowTest, TheFileMenuIsTheFocusedViewsMenu) {
    m_program.MakeFolder("favorite\\Bass");
    ASSERT_TRUE(Open());
    HMENU bar = GetMenu(m_host->frame->m_hWnd);
    ASSERT_EQ(GetMenuItemCount(bar), 3) << "file, thumbnail size, view";
    HMENU file = GetSubMenu(bar, 0);
    // Reads the menu anew on each call, because the same popup handle holds different items after
    // each WM_INITMENUPOPUP.
    auto ids = [&] {
        std::vector<UINT> found;
        for (int i = 0; i < GetMenuItemCount(file); ++i)
            found.push_back(GetMenuItemID(file, i));
        return found;
    };
    SetFocus(TreeWnd());
    // Sending the message directly lets the frame fill the popup for the focused view without
    // entering the modal menu loop, which would block the test.
    m_host->frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    std::vector<UINT> tree = ids();
    EXPECT_NE(std::find(tree.begin(), tree.end(), ID_FAV_NEWFOLDER), tree.end());
    EXPECT_EQ(std::find(tree.begin(), tree.end(), ID_FAV_OPEN), tree.end());
    EXPECT_EQ(tree.back(), static_cast<UINT>(ID_FAV_CLOSE));

    ASSERT_TRUE(WaitForList(0)); // a filling list is disabled and takes no focus
    SetFocus(ListWnd());
    m_host->frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    // The list is empty, so Open may be disabled. Without GMDI_USEDISABLED the search would pass
    // over a disabled default item.
    EXPECT_EQ(GetMenuDefaultItem(file, FALSE, GMDI_USEDISABLED), static_cast<UINT>(ID_FAV_OPEN));
    EXPECT_EQ(ids().back(), static_cast<UINT>(ID_FAV_CLOSE));

    HMENU sizes = GetSubMenu(bar, 1);
    ASSERT_EQ(GetMenuItemCount(sizes), 10);
    // The sizes run downwards: position i holds command 110 - i. Position 7 is therefore 103,
    // whose label is 30%.
    EXPECT_EQ(GetMenuItemID(sizes, 0), 110u);
    EXPECT_EQ(GetMenuItemID(sizes, 9), 101u);
    char label[16] = {};
    GetMenuStringA(sizes, 7, label, sizeof label, MF_BYPOSITION);
    EXPECT_STREQ(label, "30%");
}

TEST_F(FavWindowTest, NewFolderRefusesANameTheFileSystemCannotTakeAndMakesTheFolder) {
    ASSERT_TRUE(Open());
    SelectFolder({});
    SetFocus(TreeWnd());
    // Has to exist before the command runs, so that the refusal message is recorded in it and can
    // be counted and read afterwards.
    CAnsweredBoxes boxes;
    bool stayedOpen = false;
    ::test::WhenDialogShows([&](HWND dialog) {
        // The colon makes the name unusable for a folder. The refusal must leave this same dialog
        // open, because the second name is typed into it and no other dialog is awaited.
        ConfirmName(dialog, "Bass:Low");
        stayedOpen = IsWindow(dialog) && IsWindowVisible(dialog);
        ConfirmName(dialog, "Drums");
    });
    Command(ID_FAV_NEWFOLDER);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("Bass:Low"), std::string::npos);
    // The disk is checked at once, as the command has finished its work when it returns. The tree
    // is waited for, since it learns of the folder through the watcher.
    EXPECT_FALSE(FileExists(Path("Bass:Low")));
    EXPECT_TRUE(FileExists(Path("Drums")));
    EXPECT_TRUE(WaitForFolder({"Drums"}));
}

TEST_F(FavWindowTest, RenameKeepsTheDocumentsFolderAndExtensionAndRefusesATakenFolderName) {
    m_program.MakeFolder("favorite\\Bass");
    m_program.MakeFolder("favorite\\Leads");
    WriteDocument(m_program, "favorite\\Bass\\Ramp.cvd", SwingCurve(2));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Leads"}));
    ASSERT_TRUE(FocusTheOnlyDocumentOf({"Bass"}));
    std::string proposed;
    ::test::WhenDialogShows([&](HWND dialog) {
        proposed = ::test::ItemText(dialog, IDC_FAV_NAME_EDIT);
        ConfirmName(dialog, "Slope");
    });
    // The dialog offers the bare name Ramp, and the typed Slope has to come back as
    // Bass\Slope.cvd: folder and extension are supplied by the command, not by the user.
    Command(ID_FAV_RENAME);
    EXPECT_EQ(proposed, "Ramp");
    EXPECT_TRUE(FileExists(Path("Bass\\Slope.cvd")));
    EXPECT_FALSE(FileExists(Path("Bass\\Ramp.cvd")));
    // The text of a list entry is the document's full path, so it is compared with Path and not
    // with the name alone.
    EXPECT_TRUE(WaitUntil(
        20000,
        [&] { return ListCount() == 1 && ListBoxText(ListWnd(), 0) == Path("Bass\\Slope.cvd"); }))
        << "the list follows: " << ListCount() << " " << ListBoxText(ListWnd(), 0);

    // Only the focus moves. Bass is still selected in the tree, so the same command now renames
    // the folder instead of the document.
    SetFocus(TreeWnd());
    ::test::WhenDialogShows([&](HWND dialog) {
        proposed = ::test::ItemText(dialog, IDC_FAV_NAME_EDIT);
        ConfirmName(dialog, "Leads");
    });
    Command(ID_FAV_RENAME);
    EXPECT_EQ(proposed, "Bass");
    EXPECT_TRUE(FileExists(Path("Bass\\Slope.cvd"))) << "a taken name is refused";
}

TEST_F(FavWindowTest, RenamingALabelInPlaceRefusesAClashAndRenamesOtherwise) {
    m_program.MakeFolder("favorite\\Bass");
    m_program.MakeFolder("favorite\\Leads");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Leads"}));
    ASSERT_TRUE(SelectFolder({"Bass"}));
    SetFocus(TreeWnd());
    // Returns whether the label editor opened, not whether the name was accepted: the refused name
    // Leads yields true as well. FALSE in the closing call means the edit is not cancelled, so the
    // typed text goes through the tree's own check.
    auto renameInPlace = [&](const char* text) {
        SendMessageA(TreeWnd(), WM_KEYDOWN, VK_F2, 0);
        const HWND edit = TreeView_GetEditControl(TreeWnd());
        if (!edit)
            return false;
        SetWindowTextA(edit, text);
        TreeView_EndEditLabelNow(TreeWnd(), FALSE);
        return true;
    };
    ASSERT_TRUE(renameInPlace("Leads"));
    EXPECT_EQ(TreeItemText(TreeWnd(), TreeView_GetSelection(TreeWnd())), "Bass");
    EXPECT_TRUE(FileExists(Path("Bass")));

    ASSERT_TRUE(renameInPlace("Low end"));
    EXPECT_TRUE(FileExists(Path("Low end")));
    EXPECT_FALSE(FileExists(Path("Bass")));
    // The current folder must name the new path straight away, without waiting for the watcher.
    // The waits below then check the tree itself; the argument false waits for an item to be
    // absent.
    EXPECT_EQ(Tree().CurrentFolder(), Path("Low end"));
    EXPECT_TRUE(WaitForFolder({"Bass"}, false));
    EXPECT_TRUE(WaitForFolder({"Low end"}));

    ASSERT_TRUE(SelectFolder({}));
    SendMessageA(TreeWnd(), WM_KEYDOWN, VK_F2, 0);
    EXPECT_EQ(TreeView_GetEditControl(TreeWnd()), nullptr) << "the root item keeps its label";
}

TEST_F(FavWindowTest, MoveCopyAndDeleteChangeTheDiskAndTheViewsFollow) {
    m_program.MakeFolder("favorite\\Bass");
    m_program.MakeFolder("favorite\\Leads");
    m_program.MakeFolder("favorite\\Old");
    WriteDocument(m_program, "favorite\\Bass\\Ramp.cvd", SwingCurve(3));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Old"}));

    // The folder Bass goes into Leads.
    m_host->chosenFolder = Path("Leads");
    // The chosen folder is set beforehand because the host answers the folder question from it
    // while the command runs. The single entry in browserTitles shows that the question was asked
    // once.
    ASSERT_TRUE(SelectFolder({"Bass"}));
    SetFocus(TreeWnd());
    Command(ID_FAV_MOVETO);
    EXPECT_TRUE(FileExists(Path("Leads\\Bass\\Ramp.cvd")));
    EXPECT_TRUE(WaitForFolder({"Leads", "Bass"}));
    EXPECT_TRUE(WaitForFolder({"Bass"}, false));
    ASSERT_EQ(m_host->browserTitles.size(), 1u);

    // Its document is copied into Old, byte for byte.
    ASSERT_TRUE(FocusTheOnlyDocumentOf({"Leads", "Bass"}));
    m_host->chosenFolder = Path("Old");
    Command(ID_FAV_COPYTO);
    EXPECT_EQ(FileContent(Path("Old\\Ramp.cvd")), FileContent(Path("Leads\\Bass\\Ramp.cvd")));

    // Delete with Shift held: the document and then the folder Old are gone for good.
    SendMessageA(ListWnd(), LB_SETCURSEL, 0, 0);
    {
        // Shift counts as held only inside this block. The answer is armed before the key is sent,
        // since the deletion does not return until the shell's question has been answered.
        KeyHeld shift(VK_SHIFT);
        ConfirmShellQuestion();
        SendMessageA(ListWnd(), WM_KEYDOWN, VK_DELETE, 0);
    }
    EXPECT_FALSE(FileExists(Path("Leads\\Bass\\Ramp.cvd")));
    EXPECT_TRUE(WaitUntil(20000, [&] { return ListCount() == 0; })) << "the list follows";
    ASSERT_TRUE(SelectFolder({"Old"}));
    SetFocus(TreeWnd());
    {
        // The document went by the Delete key, the folder goes by the menu command, so both ways
        // in are covered. Old still holds the copied Ramp.cvd, so a folder with content is deleted
        // here.
        KeyHeld shift(VK_SHIFT);
        ConfirmShellQuestion();
        Command(ID_FAV_DELETE);
    }
    EXPECT_FALSE(FileExists(Path("Old")));
    EXPECT_TRUE(WaitForFolder({"Old"}, false));
}

TEST_F(FavWindowTest, ThumbnailSizeCommandsChangeTheEntryHeight) {
    m_program.MakeFolder("favorite\\Bass");
    WriteDocument(m_program, "favorite\\Bass\\A.cvd", SwingCurve(1));
    WriteDocument(m_program, "favorite\\Bass\\B.cvd", SwingCurve(2));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Bass"}));
    ASSERT_TRUE(SelectFolder({"Bass"}));
    ASSERT_TRUE(WaitForList(2));
    const int caption = List().CaptionHeight();
    // The window starts at full size, where the picture is 128 pixels high and the caption adds
    // its own height.
    EXPECT_EQ(SendMessageA(ListWnd(), LB_GETITEMHEIGHT, 0, 0), caption + 128);
    struct Case {
        UINT id;
        int picture;
    };
    // The command id minus 100 is the size in tenths, and the picture height is rounded down: 103
    // gives 128 * 3 / 10 = 38, 101 gives 12 and 110 gives 128.
    for (const Case c : {Case{103, 38}, Case{101, 12}, Case{110, 128}}) {
        // The second entry is selected, not the first, so that a selection falling back to the top
        // would be noticed.
        SendMessageA(ListWnd(), LB_SETCURSEL, 1, 0);
        Command(c.id);
        EXPECT_EQ(CurrentFavZoom().index, static_cast<int>(c.id) - 100);
        EXPECT_TRUE(WaitUntil(20000, [&] {
            return ListCount() == 2 &&
                   SendMessageA(ListWnd(), LB_GETITEMHEIGHT, 0, 0) == caption + c.picture;
        })) << c.id;
        EXPECT_TRUE(WaitForList(2));
        EXPECT_EQ(SendMessageA(ListWnd(), LB_GETCURSEL, 0, 0), 1) << "the selection stays";
        EXPECT_FALSE(::test::ItemText(m_host->frame->InfoBar().m_hWnd, IDC_FAV_INFO_TPQN).empty())
            << "and the information bar describes it again";
    }
}

TEST_F(FavWindowTest, TheInformationBarDescribesTheSelectedDocument) {
    m_program.MakeFolder("favorite\\Bass");
    CCurvioDocData doc = SwingCurve(2);
    doc.m_tpqn = 480;
    WriteDocument(m_program, "favorite\\Bass\\A.cvd", doc);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Bass"}));
    ASSERT_TRUE(SelectFolder({"Bass"}));
    ASSERT_TRUE(WaitForList(1));
    RECT entry{};
    SendMessageA(ListWnd(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&entry));
    // The point lies 5 pixels inside the entry's corner. One press has to do two things: select
    // the entry, which fills the bar, and offer the drag, which the host records.
    SendMessageA(ListWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(entry.left + 5, entry.top + 5));
    EXPECT_EQ(SendMessageA(ListWnd(), LB_GETCURSEL, 0, 0), 0);
    const HWND bar = m_host->frame->InfoBar().m_hWnd;
    EXPECT_EQ(::test::ItemText(bar, IDC_FAV_INFO_TPQN), "480 TPQN");
    EXPECT_FALSE(::test::ItemText(bar, IDC_FAV_INFO_KIND).empty());
    ASSERT_EQ(m_host->dragged.size(), 1u) << "a press on an entry offers a drag";
    EXPECT_EQ(m_host->dragged[0].path, Path("Bass\\A.cvd"));
    EXPECT_TRUE(m_host->dragged[0].leaveRect);

    SendMessageA(ListWnd(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(m_host->opened, std::vector<std::string>{Path("Bass\\A.cvd")});
    // The root folder holds no documents of its own here, so selecting it empties the list.
    SelectFolder({});
    EXPECT_TRUE(WaitForList(0));
    EXPECT_EQ(::test::ItemText(bar, IDC_FAV_INFO_TPQN), "") << "emptied with the list";
}

TEST_F(FavWindowTest, TabAndThePaneCommandsMoveTheFocusBetweenThePanes) {
    ASSERT_TRUE(Open());
    SetFocus(TreeWnd());
    SendMessageA(TreeWnd(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), ListWnd());
    // Keyboard focus and the frame's active view are separate states and have to move together, so
    // both are checked after each step.
    EXPECT_EQ(m_host->frame->GetActiveView(), &List());
    m_host->frame->Splitter().ActivateNextPane(false);
    EXPECT_EQ(GetFocus(), TreeWnd());
    EXPECT_EQ(m_host->frame->GetActiveView(), &Tree());
}

TEST_F(FavWindowTest, ClosingWhileAFillRunsEndsTheListThreadAndTheWatcher) {
    m_program.MakeFolder("favorite\\Many");
    for (int i = 0; i < 200; ++i)
        WriteDocument(m_program, "favorite\\Many\\doc" + std::to_string(i) + ".cvd", SwingCurve(i));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Many"}));
    ASSERT_TRUE(SelectFolder({"Many"}));
    // Waits for the first entries only, not for all 200, so that the window can be closed while
    // the fill is still under way.
    ASSERT_TRUE(WaitUntil(20000, [&] { return ListCount() > 0; }));
    m_host->watch.Watcher()->RequestRescan();
    HANDLE watcher = nullptr;
    // The duplicate belongs to the test and stays valid whatever Stop does with the watcher's own
    // handle, so the thread's end can still be observed afterwards.
    DuplicateHandle(GetCurrentProcess(), m_host->watch.Watcher()->ThreadHandle(),
                    GetCurrentProcess(), &watcher, 0, FALSE, DUPLICATE_SAME_ACCESS);
    m_host->frame->DestroyWindow(); // stops the list thread, which still fills
    EXPECT_EQ(m_host->frame, nullptr);
    // The timeout of 0 means no waiting: DestroyWindow itself must have waited for the fill to
    // end. The same holds below for Stop and the watcher thread.
    EXPECT_EQ(WaitForSingleObject(m_host->watch.Events().listIdle, 0), WAIT_OBJECT_0)
        << "no fill runs any more";
    m_host->watch.Stop();
    EXPECT_EQ(WaitForSingleObject(watcher, 0), WAIT_OBJECT_0);
    CloseHandle(watcher);
}

TEST_F(FavWindowTest, TheBarBetweenThePanesDragsAndARightClickUndoesTheDrag) {
    m_host->layout.m_cxFavTree = 180;
    ASSERT_TRUE(Open());
    CFavoriteSplitterWnd& splitter = m_host->frame->Splitter();
    RECT tree{};
    GetWindowRect(TreeWnd(), &tree);
    // The mouse messages carry client coordinates of the splitter, so the tree's screen rectangle
    // is converted, both corners at once. One pixel past its right edge is on the bar.
    MapWindowPoints(nullptr, splitter.m_hWnd, reinterpret_cast<POINT*>(&tree), 2);
    const int barX = tree.right + 1;
    auto mouse = [&](UINT msg, int x) { splitter.SendMessage(msg, 0, MAKELPARAM(x, 100)); };

    mouse(WM_LBUTTONDOWN, barX);
    ASSERT_TRUE(splitter.IsTracking());
    mouse(WM_MOUSEMOVE, barX + 60);
    // 180 + 60 = 240, already reached during the move and before any release.
    EXPECT_EQ(splitter.GetColumnWidth(0), 240) << "the panes follow the pointer";
    mouse(WM_RBUTTONDOWN, barX + 60);
    EXPECT_FALSE(splitter.IsTracking());
    EXPECT_EQ(splitter.GetColumnWidth(0), 180);

    // The cancelled drag put the width back to 180, so barX still hits the bar. This drag ends
    // with a release and keeps 180 + 40 = 220, which Close must leave in the layout record.
    mouse(WM_LBUTTONDOWN, barX);
    mouse(WM_MOUSEMOVE, barX + 40);
    mouse(WM_LBUTTONUP, barX + 40);
    EXPECT_FALSE(splitter.IsTracking());
    EXPECT_EQ(splitter.GetColumnWidth(0), 220);
    Close();
    EXPECT_EQ(m_host->layout.m_cxFavTree, 220);
}

} // namespace
} // namespace curvio::test
