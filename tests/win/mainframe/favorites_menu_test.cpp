// The main window's Favorites menu over a favorites folder of the test's own: the folders and
// documents in model order, folders with something in them as submenus, the chosen document
// opened, the menu made anew after a change on disk; and the paths the status bar shows while
// a favorites entry, a recent file or a document window is highlighted.
#include "main_frame_fixture.h"

#include "framework/docview/recent_file_list.h"
#include "support/menu_reading.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using curvio::test::PopupStartingWith;

// The items of a menu as lines: the text, "/" after a submenu's with its items indented
// below, and "*" after an owner-drawn item.
void Describe(HMENU menu, const std::string& indent, std::vector<std::string>& out) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_SUBMENU;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        if (info.fType & MFT_SEPARATOR) {
            out.push_back(indent + "-");
            continue;
        }
        out.push_back(indent + curvio::test::MenuText(menu, i) + (info.hSubMenu ? "/" : "") +
                      (info.fType & MFT_OWNERDRAW ? "*" : ""));
        if (info.hSubMenu)
            Describe(info.hSubMenu, indent + "  ", out);
    }
}

std::vector<std::string> Describe(HMENU menu) {
    std::vector<std::string> out;
    Describe(menu, "", out);
    return out;
}

// The command of the item with the text in the menu or its submenus, 0 when none has it.
UINT CommandOf(HMENU menu, const std::string& text) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU submenu = GetSubMenu(menu, i)) {
            if (const UINT id = CommandOf(submenu, text))
                return id;
        } else if (curvio::test::MenuText(menu, i) == text) {
            return GetMenuItemID(menu, i);
        }
    }
    return 0;
}

class FavoritesMenuTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        UseOwnProgramFolder();
        m_root = m_folder / "favorite";
        fs::create_directories(m_root / "Bass" / "Empty");
        fs::create_directories(m_root / "Drums");
        AddDocument("bezier.cvd", m_root / "Bass" / "Deep.cvd");
        AddDocument("line.cvd", m_root / "Rock&Roll.cvd");
        AddDocument("nrpn.cvd", m_root / "zeta.cvd");
        std::ofstream(m_root / "notes.txt") << "not a document";
    }

    void TearDown() override {
        DestroyFrame(m_frame);
        MainFrameTest::TearDown();
    }

    static void AddDocument(const char* fixture, const fs::path& to) {
        fs::copy_file(fs::path(curvio::test::WindowsPath(CURVIO_TEST_DATA)) / fixture, to);
    }

    void MakeFrame(bool iconMenus = true) {
        m_frame = MakeCurveFrame<CMDIChildWnd, CView>();
        ASSERT_NE(m_frame, nullptr);
        m_frame->m_settings.m_general.m_bIconMenus = iconMenus;
        // Wide enough for the status bar to show a whole path of the test's folder.
        MoveWindow(m_frame->m_hWnd, 0, 0, GetSystemMetrics(SM_CXSCREEN), 600, TRUE);
        ShowWindow(m_frame->m_hWnd, SW_SHOW);
        Pump();
    }

    // The Favorites menu as it is when it opens.
    HMENU OpenFavorites() {
        HMENU popup = PopupStartingWith(GetMenu(m_frame->m_hWnd), ID_VIEW_FAVORITES);
        if (popup)
            m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
        return popup;
    }

    std::string StatusAfterSelecting(UINT id, HMENU menu) {
        m_frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(id, MF_STRING),
                             reinterpret_cast<LPARAM>(menu));
        return m_frame->Bars().StatusBar().GetPaneText(0);
    }

    fs::path m_root;
    CMainFrame* m_frame = nullptr;
};

TEST_F(FavoritesMenuTest, ListsTheFoldersAndDocumentsInModelOrderDrawnWithIconsOrPlain) {
    MakeFrame();
    for (const bool iconMenus : {true, false}) {
        m_frame->m_settings.m_general.m_bIconMenus = iconMenus;
        HMENU popup = OpenFavorites();
        ASSERT_NE(popup, nullptr);
        const std::string drawn = iconMenus ? "*" : "";
        EXPECT_EQ(Describe(popup), (std::vector<std::string>{
                                       "Favorites &Window" + drawn,
                                       "-",
                                       "Bass/" + drawn,
                                       "  Empty" + drawn, // an empty folder is an item
                                       "  Deep" + drawn,
                                       "Drums" + drawn,
                                       "Rock&&Roll" + drawn, // no mnemonic
                                       "zeta" + drawn,
                                   }))
            << "icon menus " << iconMenus;
        // Every entry has its own command, numbered down the menu, submenus included.
        const CFavoritesMenu& menu = m_frame->FavoritesMenu();
        std::vector<std::string> numbered;
        for (UINT id = ID_FAVORITES_MENU_FIRST;
             const curvio::FavMenuEntry* entry = menu.EntryOf(id); ++id)
            numbered.push_back(entry->text);
        EXPECT_EQ(numbered, (std::vector<std::string>{"Bass", "Empty", "Deep", "Drums", "Rock&Roll",
                                                      "zeta"}));
        EXPECT_EQ(CommandOf(popup, "zeta"), ID_FAVORITES_MENU_FIRST + 5u);
        const curvio::FavMenuEntry* empty = menu.EntryOf(CommandOf(popup, "Empty"));
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->folder);
        EXPECT_EQ(fs::path(empty->path), m_root / "Bass" / "Empty");
        EXPECT_EQ(fs::path(menu.EntryOf(CommandOf(popup, "Deep"))->path),
                  m_root / "Bass" / "Deep.cvd");
        EXPECT_EQ(WaitForSingleObject(m_frame->FavoritesWatch().Events().favMenuIdle, 0),
                  WAIT_OBJECT_0)
            << "rescans may go on once the menu is built";
    }
}

TEST_F(FavoritesMenuTest, AChosenDocumentOpensAsFromTheFileMenu) {
    MakeFrame();
    HMENU popup = OpenFavorites();
    for (const char* name : {"Deep", "zeta"}) {
        const UINT id = CommandOf(popup, name);
        ASSERT_NE(id, 0u) << name;
        m_frame->SendMessage(WM_COMMAND, id);
        Pump();
        CDocument* active = m_frame->GetActiveDocument();
        ASSERT_NE(active, nullptr) << name;
        EXPECT_EQ(active->GetPathName(), m_frame->FavoritesMenu().EntryOf(id)->path);
        EXPECT_EQ(active->GetTitle(), std::string(name) + ".cvd");
    }
    EXPECT_EQ(m_app.GetFirstDocTemplate()->Documents().size(), 2u);
}

TEST_F(FavoritesMenuTest, FollowsTheFolderWhenDocumentsComeAndGo) {
    MakeFrame();
    HMENU popup = OpenFavorites();
    ASSERT_NE(CommandOf(popup, "zeta"), 0u);
    fs::remove(m_root / "zeta.cvd");
    AddDocument("line.cvd", m_root / "Drums" / "Kick.cvd");
    // The watcher sees the change, the frame waits for quiet and the model is read again.
    const DWORD deadline = GetTickCount() + 20000;
    std::vector<std::string> texts = Describe(popup);
    const std::vector<std::string> wanted{
        "Favorites &Window*", "-", "Bass/*", "  Empty*", "  Deep*", "Drums/*", "  Kick*",
        "Rock&&Roll*"};
    while (texts != wanted && GetTickCount() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        Pump();
        OpenFavorites();
        texts = Describe(popup);
    }
    EXPECT_EQ(texts, wanted);
}

TEST_F(FavoritesMenuTest, TheStatusBarShowsThePathOfAFavoriteARecentFileAndADocumentWindow) {
    MakeFrame();
    m_app.LoadRecentFileList(0, "Recent File List", "File%d", 4, 30);
    HMENU popup = OpenFavorites();
    const UINT zeta = CommandOf(popup, "zeta");
    const std::string zetaPath = m_frame->FavoritesMenu().EntryOf(zeta)->path;
    EXPECT_EQ(StatusAfterSelecting(zeta, popup), zetaPath);
    // A folder entry that opens a submenu is a popup title: nothing.
    m_frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(2, MF_POPUP), reinterpret_cast<LPARAM>(popup));
    EXPECT_EQ(m_frame->Bars().StatusBar().GetPaneText(0), "");

    // Opening a document puts it first in the recent files and gives it a window.
    m_frame->SendMessage(WM_COMMAND, zeta);
    Pump();
    HMENU file = GetSubMenu(GetMenu(m_frame->m_hWnd), 0);
    EXPECT_EQ(StatusAfterSelecting(ID_FILE_MRU_FILE1, file), zetaPath);
    CMDIChildWnd* child = m_frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    const UINT windowItem = static_cast<UINT>(GetDlgCtrlID(child->m_hWnd));
    EXPECT_GE(windowItem, static_cast<UINT>(ID_MDI_FIRST_CHILD));
    EXPECT_EQ(StatusAfterSelecting(windowItem, file), zetaPath);

    // A path too long for the pane loses folders after its drive, and keeps its name.
    std::string deep = "C:";
    for (int i = 0; i < 40; ++i)
        deep += "\\folder" + std::to_string(i);
    deep += "\\last\\name.cvd";
    m_app.AddToRecentFileList(deep);
    const std::string shown = StatusAfterSelecting(ID_FILE_MRU_FILE1, file);
    EXPECT_EQ(shown.rfind("C:\\...\\", 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with("\\last\\name.cvd")) << shown;
    EXPECT_LT(shown.size(), deep.size());
    RECT pane{};
    SendMessageA(m_frame->Bars().StatusBar().m_hWnd, SB_GETRECT, 0,
                 reinterpret_cast<LPARAM>(&pane));
    EXPECT_LE(m_frame->Bars().StatusBar().TextWidth(shown), pane.right - pane.left - 10);
}

TEST_F(FavoritesMenuTest, AChosenFolderIsShownAndADocumentOpened) {
    MakeFrame();
    std::vector<std::string> opened;
    std::vector<std::string> shown;
    CFavImageList images;
    CFavoritesMenu menu(
        images, [&](const std::string& path) { opened.push_back(path); },
        [&](const std::string& path) { shown.push_back(path); });
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, ID_VIEW_FAVORITES, "Favorites");
    menu.OnInitMenuPopup(popup, m_frame->FavoritesWatch(), false, nullptr);
    for (const char* name : {"Empty", "Drums", "Rock&&Roll"})
        menu.Choose(CommandOf(popup, name));
    menu.Choose(ID_FAVORITES_MENU_LAST); // no entry
    EXPECT_EQ(shown, (std::vector<std::string>{menu.EntryOf(CommandOf(popup, "Empty"))->path,
                                               menu.EntryOf(CommandOf(popup, "Drums"))->path}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(fs::path(opened[0]), m_root / "Rock&Roll.cvd");
    DestroyMenu(popup);
}

} // namespace
