// Copying and pasting in the favorites window: a document copied in the list and pasted into
// another folder of the tree (by the commands and by the window's keys) becomes a file with
// the same bytes; cutting removes the original once the copy is on the clipboard.
#include "fav_window_fixture.h"

#include "win/support/key_held.h"

#include "resources/resource_ids.h"

#include <gtest/gtest.h>

namespace curvio::test {
namespace {

// A key press as the message loop hands it to the favorites window first.
void PressKey(CFavoriteFrame& frame, HWND target, UINT key) {
    MSG msg{target, WM_KEYDOWN, key, 0, 0, {}};
    if (!frame.PreTranslateMessage(&msg))
        SendMessageA(target, WM_KEYDOWN, key, 0);
}

TEST_F(FavWindowTest, ACopiedDocumentPastesAsTheSameBytesAndACutOneLeavesItsFolder) {
    m_program.MakeFolder("favorite\\Bass");
    m_program.MakeFolder("favorite\\Leads");
    WriteDocument(m_program, "favorite\\Bass\\Ramp.cvd", SwingCurve(4));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForFolder({"Leads"}));
    ASSERT_TRUE(FocusTheOnlyDocumentOf({"Bass"}));
    Command(ID_FAV_COPY);

    ASSERT_TRUE(SelectFolder({"Leads"}));
    SetFocus(TreeWnd());
    ASSERT_TRUE(Enabled(ID_FAV_PASTE));
    Command(ID_FAV_PASTE);
    EXPECT_EQ(FileContent(Path("Leads\\Ramp.cvd")), FileContent(Path("Bass\\Ramp.cvd")));
    // Pasted again into the same folder, it takes the name of a copy.
    Command(ID_FAV_PASTE);
    EXPECT_EQ(FileContent(Path("Leads\\Copy of Ramp.cvd")), FileContent(Path("Bass\\Ramp.cvd")));

    // Ctrl+X in the list, Ctrl+V in the tree: the window's own keys.
    ASSERT_TRUE(FocusTheOnlyDocumentOf({"Bass"}));
    const std::string bytes = FileContent(Path("Bass\\Ramp.cvd"));
    {
        KeyHeld ctrl(VK_CONTROL);
        PressKey(*m_host->frame, ListWnd(), 'X');
    }
    EXPECT_FALSE(FileExists(Path("Bass\\Ramp.cvd")));
    ASSERT_TRUE(SelectFolder({}));
    SetFocus(TreeWnd());
    {
        KeyHeld ctrl(VK_CONTROL);
        PressKey(*m_host->frame, TreeWnd(), 'V');
    }
    EXPECT_EQ(FileContent(Path("Ramp.cvd")), bytes);
}

} // namespace
} // namespace curvio::test
