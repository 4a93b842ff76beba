/*
 * Exercises the recent file list as a list in memory, as numbered profile entries and as menu
 * items. Paths enter through Add, go to the registry with WriteList, return through ReadList and
 * reach a menu through UpdateMenu. Entries flattens a list into a vector so that the order and the
 * empty slots can be compared in one go.
 */
#include "framework/docview/recent_file_list.h"

#include <gtest/gtest.h>

namespace {

// GetSize counts the slots, used or not, so unused ones show up as empty strings at the end.
std::vector<std::string> Entries(const CRecentFileList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back(list[i]);
    return entries;
}

TEST(RecentFileList, NewestFirstWithoutDuplicatesAndAtMostFourEntries) {
    CRecentFileList list(0, "Recent File List", "File%d", 4, 30);
    // A.CVD differs from a.cvd only in case, so it replaces that entry and moves to the front: A,
    // c, b. Adding d and e gives e, d, A, c, and b drops off the end.
    for (const char* path :
         {"C:\\a.cvd", "C:\\b.cvd", "C:\\c.cvd", "C:\\A.CVD", "C:\\d.cvd", "C:\\e.cvd"})
        list.Add(path);
    EXPECT_EQ(Entries(list),
              (std::vector<std::string>{"C:\\e.cvd", "C:\\d.cvd", "C:\\A.CVD", "C:\\c.cvd"}));
    // Index 1 is d.cvd; the later entries move up and the last slot becomes empty.
    list.Remove(1);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"C:\\e.cvd", "C:\\A.CVD", "C:\\c.cvd", ""}));
}

TEST(RecentFileList, IsKeptInTheProfileAsNumberedEntries) {
    std::string company = "CurvioTest-Recent-" + std::to_string(GetCurrentProcessId());
    CRegistryProfile profile(company, "app");
    CRecentFileList list(0, "Recent File List", "File%d", 4, 30);
    list.Add("C:\\one.cvd");
    list.Add("C:\\two.cvd");
    list.WriteList(profile);
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "C:\\two.cvd");
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File2"), "C:\\one.cvd");

    CRecentFileList read(0, "Recent File List", "File%d", 4, 30);
    read.ReadList(profile);
    EXPECT_EQ(Entries(read), Entries(list));

    // A shorter list removes the entries it no longer has.
    read.Remove(0);
    read.WriteList(profile);
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "C:\\one.cvd");
    // The default "gone" tells a removed entry from one that is stored as an empty string.
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File2", "gone"), "gone");
    profile.Unregister();
}

TEST(RecentFileList, MenuShowsNumberedShortNamesOrADisabledPlaceholder) {
    CRecentFileList list(0, "Recent File List", "File%d", 4, 30);
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 100, "Open");
    AppendMenuA(menu, MF_STRING, 57616, "Recent");
    AppendMenuA(menu, MF_STRING, 101, "Exit");
    CCmdUI empty(57616, menu, 1);
    list.UpdateMenu(empty, 57616);
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_TRUE(GetMenuState(menu, 57616, MF_BYCOMMAND) & MF_GRAYED);

    list.Add("C:\\Music\\Projects\\Winter\\Strings & Horns.cvd");
    list.Add("C:\\b.cvd");
    CCmdUI filled(57616, menu, 1);
    // Two items take the place of the placeholder, so three items become four and Exit moves to
    // position 3. The long path shrinks from 44 characters to 26 by losing its middle folders, and
    // its ampersand is doubled because a single one would mark a shortcut key.
    list.UpdateMenu(filled, 57616);
    ASSERT_EQ(GetMenuItemCount(menu), 4);
    char text[128];
    GetMenuStringA(menu, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&1 C:\\b.cvd");
    GetMenuStringA(menu, 2, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 C:\\...\\Strings && Horns.cvd");
    EXPECT_EQ(GetMenuItemID(menu, 2), 57617u);
    EXPECT_EQ(GetMenuItemID(menu, 3), 101u);
    DestroyMenu(menu);
}

} // namespace
