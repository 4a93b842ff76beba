#pragma once
// The favorites window in the test process over a host of the test's own: a program folder
// with a favorites folder under the temp folder (removed at the end), its watcher, a placement
// record, a hidden window standing in for the main window, and the folder browser's and the
// document opener's answers as the test sets them.
#include "fav_documents.h"
#include "fav_test_support.h"
#include "wait_until.h"

#include "favorites/fav_frame.h"
#include "favorites/fav_list_view.h"
#include "favorites/fav_tree_items.h"
#include "favorites/fav_tree_view.h"
#include "favorites/fav_watch.h"
#include "favorites/favorites_host.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace curvio::test {

class FakeFavoritesHost : public IFavoritesHost {
public:
    explicit FakeFavoritesHost(HWND mainWindow) : m_main(mainWindow) {}
    ~FakeFavoritesHost() {
        if (m_images)
            ImageList_Destroy(m_images);
    }

    HWND MainWindow() const override { return m_main; }
    WindowLayout& Layout() override { return layout; }
    CFavoritesWatch& FavoritesWatch() override { return watch; }
    FavViewWindows& ViewWindows() override { return views; }
    DWORD DragDocumentFile(HWND, const std::string& path, bool leaveRect) override {
        dragged.push_back({path, leaveRect});
        return DROPEFFECT_NONE;
    }
    std::optional<std::string> ChooseFavoritesFolder(HWND, const std::string& title) override {
        browserTitles.push_back(title);
        return chosenFolder;
    }
    bool OpenDocument(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    bool IsTopmost() const override { return topmost; }
    HIMAGELIST FavoritesImages() override {
        if (!m_images)
            m_images = CreateFavTreeImageList(LoadIconA(nullptr, IDI_APPLICATION), "C:\\");
        return m_images;
    }
    FavThumbnailContext ThumbnailContext() override { return test::ThumbnailContext(); }
    void RefreshCanvasPalette() override {}
    HFONT DialogFont() const override { return nullptr; }
    bool TranslateFavoritesKeys(HWND favorites, MSG* msg) override {
        if (!m_accel)
            m_accel = LoadAcceleratorsA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_FAV_ACCEL));
        return m_accel && TranslateAcceleratorA(favorites, m_accel, msg);
    }
    void FavoritesFrameDestroyed() override { frame = nullptr; }

    WindowLayout layout;
    CFavoritesWatch watch;
    FavViewWindows views;
    CFavoriteFrame* frame = nullptr;
    bool topmost = false;
    std::optional<std::string> chosenFolder;
    std::vector<std::string> browserTitles;
    std::vector<std::string> opened;
    struct Drag {
        std::string path;
        bool leaveRect;
    };
    std::vector<Drag> dragged;

private:
    HWND m_main;
    HIMAGELIST m_images = nullptr;
    HACCEL m_accel = nullptr;
};

class FavWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The favorites folder of the test's program folder.
    std::string Root() const { return m_program / "favorite"; }
    std::string Path(const std::string& relative) const { return Root() + "\\" + relative; }
    // Opens the favorites window (and starts the watcher with the first one); false when it
    // cannot be made.
    bool Open();
    // Closes it as the user does and waits until it is gone.
    void Close();
    CFavoriteTreeView& Tree() const { return *m_host->frame->TreeView(); }
    CFavoriteListBoxView& List() const { return *m_host->frame->ListView(); }
    HWND TreeWnd() const { return Tree().m_hWnd; }
    HWND ListWnd() const { return List().m_hWnd; }
    // Selects the folder item with the labels below the root (none: the root item).
    bool SelectFolder(const std::vector<std::string>& labels);
    // Waits until the tree shows an item at these labels, or no longer does.
    ::testing::AssertionResult WaitForFolder(const std::vector<std::string>& labels,
                                             bool present = true);
    // Waits until the list has filled and shows `count` documents.
    bool WaitForList(int count);
    // Selects the folder, waits for its one document and gives the list the focus with that
    // document selected.
    bool FocusTheOnlyDocumentOf(const std::vector<std::string>& labels);
    int ListCount() const;
    // The enabled state of a command as the frame's menus show it.
    bool Enabled(UINT id);
    void Command(UINT id);

    TempFolder m_program;
    MessageCounter m_mainWindow;
    std::unique_ptr<FakeFavoritesHost> m_host;
    static HMODULE s_resources;
};

// The tree item at these labels below the root, or null.
HTREEITEM FindTreeItem(HWND tree, const std::vector<std::string>& labels);

} // namespace curvio::test
