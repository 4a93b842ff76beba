// The two favorites views side by side in a plain window, as a person sees them: the folder
// tree over a library on disk and the thumbnails of the selected folder's documents. The
// picture is saved under the build tree.
#include "fav_documents.h"
#include "fav_list_frame.h"
#include "wait_until.h"
#include "win_test_support.h"

#include "favorites/disk_listing.h"
#include "favorites/fav_list_thread.h"
#include "favorites/fav_tree_items.h"
#include "favorites/system_code_page.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

using namespace test;

TEST(FavoritesBrowser, ScreenshotOfTheFolderTreeBesideTheThumbnails) {
    TempFolder library;
    // "Pads" stands before "Pads\\Warm" so that the parent folder exists when its subfolder is
    // made.
    for (const char* folder : {"Bass", "Leads", "Pads", "Pads\\Warm", "Strings"}) {
        library.MakeFolder(folder);
    }
    const char* documents[] = {"Bass\\Filter sweep.cvd", "Bass\\Wobble.cvd", "Bass\\Slow rise.cvd",
                               "Leads\\Vibrato.cvd"};
    // Variants 2 to 5 give four different curves; since SwingCurve takes the event kind from
    // variant % 5, the kinds are 2, 3, 4 and 0.
    for (int i = 0; i < 4; ++i) {
        WriteDocument(library, documents[i], SwingCurve(i + 2));
    }

    FavListFrame frame({240, 4, 660, 520});
    frame.factor = 1.0;
    const HWND tree =
        CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                        WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS,
                        4, 4, 232, 516, frame.Frame(), nullptr, GetModuleHandleA(nullptr), nullptr);
    const HIMAGELIST images =
        CreateFavTreeImageList(LoadIconA(nullptr, IDI_APPLICATION), library.Path());
    TreeView_SetImageList(tree, images, TVSIL_NORMAL);

    const CodePageText cp = SystemCodePageText();
    const auto model = BuildFavModel(
        library.Path(), [&](const std::string& path) { return ListDirectoryOnDisk(cp, path); }, cp);
    RebuildFolderTree(tree, *model, "Favorites", cp);
    const HTREEITEM root = TreeView_GetRoot(tree);
    const HTREEITEM bass = TreeView_GetChild(tree, root);
    ASSERT_EQ(TreeItemText(tree, bass), "Bass");
    // Two siblings on from Bass is Pads, past Leads. It is the one folder with a subfolder, so
    // expanding it brings Warm into the picture. This relies on the order of the tree's items, of
    // which the check above covers the first.
    TreeView_Expand(tree, TreeView_GetNextSibling(tree, TreeView_GetNextSibling(tree, bass)),
                    TVE_EXPAND);
    TreeView_SelectItem(tree, bass);

    // Declared outside the block below, so the events outlive the thread that is given a reference
    // to them.
    const CFavSharedEventsOwner eventsOwner;
    const FavSharedEvents& events = eventsOwner.Get();
    {
        CFavListThread thread(frame.List(), events, ThumbnailContext());
        ASSERT_TRUE(thread.Start());
        // Reset before the fill is posted: a signal left from earlier would end the wait too soon,
        // and a reset after posting could wipe out the signal of this very fill.
        ResetEvent(events.listIdle);
        thread.PostFill(library / "Bass", 10);
        // Both conditions must hold: the idle event is set and the list has the three documents of
        // Bass. The document in Leads must not be counted.
        ASSERT_TRUE(WaitUntil(20000, [&] {
            return WaitForSingleObject(events.listIdle, 0) == WAIT_OBJECT_0 && frame.Count() == 3;
        }));
        SendMessageA(frame.List(), LB_SETCURSEL, 1, 0);

        // Above every other window of the session, so that the screen shows its pixels.
        SetWindowPos(frame.Frame(), HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(frame.Frame());
        SetFocus(frame.List());
        // Each poll repaints the frame and its children at once, then looks for the root's label,
        // so the picture is taken only after the tree's text has shown or five seconds have
        // passed.
        EXPECT_TRUE(WaitUntil(5000, [&] {
            RedrawWindow(frame.Frame(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME);
            return RootLabelShows(tree);
        }));
        // The result is ignored because the call also fails when the directory is already there.
        CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
        EXPECT_TRUE(SaveScreenshot(frame.Frame(),
                                   std::string(CURVIO_TEST_OUTPUT) + "\\favorites_browser.bmp"));
        // Stopped while the list window it was given still exists.
        thread.Stop(nullptr);
    }
    DestroyWindow(tree);
    // A tree view does not destroy the image list set on it, so the test does, once the tree that
    // used it is gone.
    ImageList_Destroy(images);
}

} // namespace
} // namespace curvio
