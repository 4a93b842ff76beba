// Menus drawn with icons: with the option on, each opened popup's commands become owner-drawn
// items that keep their text and shortcut, drawn with the image of the toolbar button of the
// same command or a check or radio mark; with the option off, they stay plain text items.
#include "main_frame_fixture.h"

#include "support/menu_reading.h"
#include "win_test_support.h"

#include <string>

namespace {

struct ItemType {
    bool ownerDrawn;
    ULONG_PTR data;
};

ItemType TypeOf(HMENU menu, UINT command) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    GetMenuItemInfoA(menu, command, FALSE, &info);
    return {(info.fType & MFT_OWNERDRAW) != 0, info.dwItemData};
}

class IconMenusTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        UseOwnProgramFolder();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        m_file = GetSubMenu(GetMenu(m_frame->m_hWnd), 0);
        ASSERT_NE(m_file, nullptr);
    }
    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }
    void OpenFileMenu(bool icons) {
        m_frame->m_settings.m_general.m_bIconMenus = icons;
        m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_file), 0);
    }
    // Draws the item into a picture as wide as `width` and as high as the item measures.
    HBITMAP DrawItem(UINT command, HDC dc, int width, UINT state = 0) {
        MEASUREITEMSTRUCT measure{};
        measure.CtlType = ODT_MENU;
        measure.itemID = command;
        measure.itemData = command;
        m_frame->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        m_height = static_cast<int>(measure.itemHeight);
        HBITMAP picture = CreateCompatibleBitmap(GetDC(nullptr), width, m_height);
        SelectObject(dc, picture);
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_MENU;
        draw.itemID = command;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        draw.hwndItem = reinterpret_cast<HWND>(m_file);
        draw.hDC = dc;
        draw.rcItem = {0, 0, width, m_height};
        draw.itemData = command;
        m_frame->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        return picture;
    }
    // How many pixels of the icon column differ from the menu colour.
    int MarkedPixels(HDC dc) const {
        const COLORREF menu = GetSysColor(COLOR_MENU);
        int marked = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < 18; ++x)
                marked += GetPixel(dc, x, y) != menu;
        return marked;
    }

    CTestMainFrame* m_frame = nullptr;
    HMENU m_file = nullptr;
    int m_height = 0;
};

TEST_F(IconMenusTest, CommandsBecomeOwnerDrawnWithTheirShortcutsOnlyWhileMenusShowIcons) {
    OpenFileMenu(true);
    EXPECT_TRUE(TypeOf(m_file, ID_FILE_NEW).ownerDrawn);
    EXPECT_EQ(TypeOf(m_file, ID_FILE_NEW).data, static_cast<ULONG_PTR>(ID_FILE_NEW));
    EXPECT_EQ(m_frame->IconMenus().TextOf(ID_FILE_NEW), "&New\tCtrl+N");
    EXPECT_EQ(m_frame->IconMenus().TextOf(ID_APP_EXIT), "E&xit");
    // Opened again, the items are rebuilt from their texts, not doubled or lost.
    OpenFileMenu(true);
    EXPECT_EQ(m_frame->IconMenus().TextOf(ID_FILE_NEW), "&New\tCtrl+N");

    OpenFileMenu(false);
    EXPECT_FALSE(TypeOf(m_file, ID_FILE_NEW).ownerDrawn);
    EXPECT_EQ(curvio::test::MenuText(m_file, 0), "&New\tCtrl+N");
    EXPECT_EQ(TypeOf(m_file, ID_FILE_NEW).data, 0u);
}

TEST_F(IconMenusTest, ItemsAreMeasuredFromTheirTextAndDrawnWithTheirButtonsImage) {
    ASSERT_GE(m_frame->MenuImages().ImageOf(ID_FILE_NEW), 0);
    EXPECT_EQ(m_frame->MenuImages().ImageOf(ID_APP_EXIT), -1);
    OpenFileMenu(true);
    HDC dc = CreateCompatibleDC(nullptr);
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemID = ID_FILE_NEW;
    ASSERT_TRUE(m_frame->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure)));
    EXPECT_GE(measure.itemHeight, 17u);
    EXPECT_GT(measure.itemWidth, 18u + 20u);

    HBITMAP withImage = DrawItem(ID_FILE_NEW, dc, 160);
    EXPECT_GT(MarkedPixels(dc), 20);
    HBITMAP plain = DrawItem(ID_APP_EXIT, dc, 160);
    EXPECT_EQ(MarkedPixels(dc), 0);
    // A checked command without an image shows the check mark in its column.
    HBITMAP checked = DrawItem(ID_APP_EXIT, dc, 160, ODS_CHECKED);
    EXPECT_GT(MarkedPixels(dc), 10);
    DeleteDC(dc);
    for (HBITMAP picture : {withImage, plain, checked})
        DeleteObject(picture);
}

// The picture the next open popup menu is saved to, from inside its loop, before it closes.
std::string g_menuPicture;

int g_ticksShown = 0;

void CALLBACK ShootOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND menu = FindWindowA("#32768", nullptr);
    if (!menu || !IsWindowVisible(menu))
        return;
    // The menu loop paints the popup once it waits for input: the picture is taken a tick later.
    if (++g_ticksShown < 2)
        return;
    KillTimer(nullptr, timer);
    UpdateWindow(menu);
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    SaveScreenshot(menu, std::string(CURVIO_TEST_OUTPUT) + "\\" + g_menuPicture);
    EndMenu();
}

// Opens the popup as the user would and saves its picture.
void ShootMenu(HWND owner, HMENU popup, const std::string& picture) {
    g_menuPicture = picture;
    g_ticksShown = 0;
    SetTimer(nullptr, 0, 50, ShootOpenMenu);
    TrackPopupMenu(popup, TPM_LEFTALIGN, 100, 100, 0, owner, nullptr);
}

TEST_F(IconMenusTest, AnOpenMenuShowsItsIcons) {
    m_frame->m_settings.m_general.m_bIconMenus = true;
    // On top of the other tests' windows, so that the picture shows the menu.
    SetWindowPos(m_frame->m_hWnd, HWND_TOPMOST, 20, 20, 700, 500, SWP_SHOWWINDOW);
    SetForegroundWindow(m_frame->m_hWnd);
    Pump();
    ShootMenu(m_frame->m_hWnd, m_file, "file_menu_icons.bmp");
    EXPECT_TRUE(TypeOf(m_file, ID_FILE_NEW).ownerDrawn);
}

// The document's Edit menu and the Tools menu as they open over a curve document.
class IconMenuPicturesTest : public MainFrameTest {};

TEST_F(IconMenuPicturesTest, TheEditAndToolsMenusOfADocumentShowTheirIcons) {
    UseOwnProgramFolder();
    CCurvioDoc* doc = nullptr;
    CMainFrame* frame = MakeFrameWithDocument(doc);
    ASSERT_NE(frame, nullptr);
    frame->m_settings.m_general.m_bIconMenus = true;
    SetWindowPos(frame->m_hWnd, HWND_TOPMOST, 20, 20, 700, 500, SWP_SHOWWINDOW);
    SetForegroundWindow(frame->m_hWnd);
    Pump();
    HMENU bar = GetMenu(frame->m_hWnd);
    HMENU edit = curvio::test::PopupWith(bar, ID_EDIT_UNDO);
    HMENU tools = curvio::test::PopupWith(bar, ID_INSTRUMENT_SETUP);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(tools, nullptr);
    ShootMenu(frame->m_hWnd, edit, "edit_menu_icons.bmp");
    ShootMenu(frame->m_hWnd, tools, "tools_menu_icons.bmp");
    EXPECT_TRUE(TypeOf(edit, ID_EDIT_UNDO).ownerDrawn);
    EXPECT_TRUE(TypeOf(tools, ID_INSTRUMENT_SETUP).ownerDrawn);
    DestroyFrame(frame);
}

} // namespace
