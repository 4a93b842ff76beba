/*
 * Drags made-up files over a CFavDropTarget and checks the drop effect, the highlight and the
 * files on disk afterwards. The fixture supplies what the target asks for through a FavDropSite: a
 * callback that maps a client point to a folder, and one that records whether something is
 * highlighted. Sources live in one temporary folder and arrive in another, so a copy and a move
 * can be told apart by what is left behind. One test stops at DragEnter and DragLeave, the other
 * goes on to Drop.
 */
#include "fav_test_support.h"

#include "favorites/fav_drop_target.h"
#include "favorites/system_code_page.h"
#include "framework/ole/file_drop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using test::FileContent;
using test::FileExists;
using test::TempFolder;

// A window whose upper half is a folder to drop into and whose lower half is not (a tree's
// empty space below its items).
class FavDropTargetTest : public ::testing::Test {
protected:
    FavDropTargetTest() {
        // The popup style leaves out border and caption, so all 200 by 200 pixels are client area
        // and y = 100 is exactly the middle.
        m_window = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        m_outside.MakeFile("sweep.cvd", "curve");
        m_outside.MakeFile("notes.txt", "text");
        m_outside.MakeFile("LOUD.CVD", "upper");
    }
    ~FavDropTargetTest() override { DestroyWindow(m_window); }

    // Both callbacks capture this fixture, so the returned target must not outlive the test. They
    // read and write its members directly, which is how a test sees the highlight change.
    CFavDropTarget Target(bool documentsOnly) {
        FavDropSite site;
        // The point arrives in client coordinates: y = 10 gives the favorites folder, y = 150
        // gives nullopt, which stands for a place that takes no drop.
        site.folderAt = [this](POINT client) -> std::optional<std::string> {
            if (client.y < 100) {
                return m_favorites.Path();
            }
            return std::nullopt;
        };
        site.highlight = [this](std::optional<POINT> at) { m_highlighted = at.has_value(); };
        site.documentsOnly = documentsOnly;
        return CFavDropTarget(m_window, site, SystemCodePageText());
    }

    // OLE hands a drop target screen coordinates, so the client point is converted first; x stays
    // at 50, inside the window.
    POINTL ScreenPoint(int y) const {
        POINT p{50, y};
        ClientToScreen(m_window, &p);
        return {p.x, p.y};
    }

    HWND m_window;
    TempFolder m_outside;
    TempFolder m_favorites;
    bool m_highlighted = false;
};

// In each row `allowed` is what the drag source permits and `effect` what the target should
// answer. Without Ctrl the answer is a move; when the source permits a copy alone, the answer is
// none and does not fall back to copying. With `list` set, one .cvd file among the dragged ones is
// enough, in either order, but the extension must be in lower case.
TEST_F(FavDropTargetTest, TheEffectFollowsCtrlTheFilesAndThePlaceUnderThePointer) {
    const DWORD both = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const struct {
        const char* what;
        bool list;
        std::vector<std::string> files;
        DWORD keys;
        int y;
        DWORD allowed;
        DWORD effect;
    } cases[] = {
        {"list, a document, Ctrl",
         true,
         {"sweep.cvd", "notes.txt"},
         MK_CONTROL,
         10,
         both,
         DROPEFFECT_COPY},
        {"list, a document", true, {"notes.txt", "sweep.cvd"}, 0, 10, both, DROPEFFECT_MOVE},
        {"list, a text file", true, {"notes.txt"}, 0, 10, both, DROPEFFECT_NONE},
        {"list, a capital extension", true, {"LOUD.CVD"}, 0, 10, both, DROPEFFECT_NONE},
        {"tree, a text file", false, {"notes.txt"}, 0, 10, both, DROPEFFECT_MOVE},
        {"tree, below the folders", false, {"notes.txt"}, 0, 150, both, DROPEFFECT_NONE},
        {"tree, the source only copies",
         false,
         {"notes.txt"},
         0,
         10,
         DROPEFFECT_COPY,
         DROPEFFECT_NONE},
        {"tree, nothing dragged", false, {}, 0, 10, both, DROPEFFECT_NONE},
    };
    for (const auto& c : cases) {
        std::vector<std::string> paths;
        for (const std::string& file : c.files) {
            paths.push_back(m_outside / file);
        }
        auto* data = new CFileListDataObject(paths);
        CFavDropTarget target = Target(c.list);
        // The effect parameter works both ways: it goes in as the permitted effects and comes back
        // as the chosen one, so it is set afresh for each row.
        DWORD effect = c.allowed;
        EXPECT_EQ(target.DragEnter(data, c.keys, ScreenPoint(c.y), &effect), S_OK);
        EXPECT_EQ(effect, c.effect) << c.what;
        // The highlight does not simply follow the effect. A tree folder lights up even when the
        // source permits no move (effect none), while the list stays dark if it would refuse the
        // files.
        EXPECT_EQ(m_highlighted, c.y < 100 && !c.files.empty() && (!c.list || c.effect != 0))
            << c.what;
        target.DragLeave();
        EXPECT_FALSE(m_highlighted) << c.what;
        // Gives back the reference that came with `new`; the data object is reference counted and
        // must not be deleted directly.
        data->Release();
    }
}

TEST_F(FavDropTargetTest, ADropCopiesOrMovesIntoTheFolderAndTheListTakesOnlyDocuments) {
    // This object serves the first and the last drop. The first one copies, so sweep.cvd is still
    // at its source path when the object is dropped again.
    auto* data = new CFileListDataObject({m_outside / "sweep.cvd", m_outside / "notes.txt"});
    {
        CFavDropTarget list = Target(true);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        list.DragEnter(data, MK_CONTROL, ScreenPoint(10), &effect);
        EXPECT_EQ(list.Drop(data, MK_CONTROL, ScreenPoint(10), &effect), S_OK);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
        EXPECT_EQ(FileContent(m_favorites / "sweep.cvd"), "curve");
        EXPECT_FALSE(FileExists(m_favorites / "notes.txt"));
        EXPECT_TRUE(FileExists(m_outside / "sweep.cvd"));
    }
    {
        CFavDropTarget tree = Target(false);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        auto* text = new CFileListDataObject({m_outside / "notes.txt"});
        // Drop is called here without a DragEnter before it, so it has to work out folder and
        // effect from its own arguments.
        EXPECT_EQ(tree.Drop(text, 0, ScreenPoint(10), &effect), S_OK);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
        EXPECT_EQ(FileContent(m_favorites / "notes.txt"), "text");
        EXPECT_FALSE(FileExists(m_outside / "notes.txt"));
        text->Release();

        // The previous Drop overwrote `effect` with its result, so the permitted effects must be
        // put back before the next call.
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(tree.Drop(data, 0, ScreenPoint(150), &effect), S_OK);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE)) << "no folder under the pointer";
    }
    data->Release();
}

} // namespace
} // namespace curvio
