/*
 * Checks the machine-wide launch entry: how its texts are built, and how it is written, deleted or
 * skipped in the registry. BuildLaunchEntryTexts turns a program path, a help file and a version
 * into texts, and UpdateLaunchEntry puts such texts under a root key or removes them. The tests
 * read the result back through the registry API, under names taken from the resource module.
 */
#include "settings/launch_entry.h"
#include "settings_fixture.h"

#include "resources/resource_ids.h"

namespace {

// Gives "<missing>" when the value is absent, is not REG_SZ or does not fit in 511 bytes, so the
// comparison in the test fails with a readable text.
std::string StringValue(HKEY key, UINT nameId) {
    char buffer[512] = {};
    // One byte is held back: a REG_SZ value may be stored without its terminating zero, and the
    // zeroed buffer then still ends the text.
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, LoadResString(nameId).c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return "<missing>";
    }
    return buffer;
}

std::string ThisProgram() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

TEST_F(SettingsTest, LaunchTextsCarryTheStartSwitchAndTheResourceVersion) {
    const LaunchEntryTexts texts =
        BuildLaunchEntryTexts(ThisProgram(), "C:\\help\\curvio.chm", 0x00040046);
    // GetShortPathNameA fails for a file that does not exist, so the running test program serves
    // as the path.
    char shortPath[MAX_PATH];
    ASSERT_NE(GetShortPathNameA(ThisProgram().c_str(), shortPath, MAX_PATH), 0u);
    EXPECT_EQ(texts.command, std::string(shortPath) + " /" + LoadResString(IDS_START_SWITCH));
    // 0x00040046 has 4 in its high word and 0x46 = 70 in its low word, hence 4.70.
    EXPECT_EQ(texts.displayText, LoadResString(IDR_MAINFRAME) + " 4.70");
    EXPECT_EQ(texts.category, LoadResString(IDS_LAUNCH_CATEGORY));
    EXPECT_EQ(texts.helpFile, "C:\\help\\curvio.chm");
}

// The real machine-wide key: its name is shared by every test run in the session.
TEST_F(SettingsTest, LaunchEntryIsWrittenWithItsSixValuesAndDeletedWithItsSubkeys) {
    const LaunchEntryTexts texts{"C:\\PROGRA~1\\curvio.exe /startup", "Curvio 4.70", "Music",
                                 "C:\\help\\curvio.chm"};
    const std::string keyName = LoadResString(IDS_LAUNCH_ENTRY_KEY);
    // The account that runs the test needs write access to HKEY_LOCAL_MACHINE, or the test ends
    // here.
    ASSERT_EQ(UpdateLaunchEntry(true, texts), LaunchEntryResult::Written);
    {
        CRegKey key = CRegKey::Open(HKEY_LOCAL_MACHINE, keyName);
        ASSERT_TRUE(key);
        EXPECT_EQ(StringValue(key.Get(), IDS_LAUNCH_COMMAND), texts.command);
        EXPECT_EQ(StringValue(key.Get(), IDS_LAUNCH_DISPLAY_NAME), "Curvio 4.70");
        EXPECT_EQ(StringValue(key.Get(), IDS_LAUNCH_DESCRIPTION), "Curvio 4.70");
        EXPECT_EQ(StringValue(key.Get(), IDS_LAUNCH_CATEGORY_NAME), "Music");
        EXPECT_EQ(StringValue(key.Get(), IDS_LAUNCH_HELP_FILE), "C:\\help\\curvio.chm");
        DWORD enabled = 0;
        DWORD size = sizeof enabled;
        DWORD type = 0;
        ASSERT_EQ(RegQueryValueExA(key.Get(), LoadResString(IDS_LAUNCH_ENABLED).c_str(), nullptr,
                                   &type, reinterpret_cast<BYTE*>(&enabled), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(enabled, 1u);
        DWORD values = 0;
        RegQueryInfoKeyA(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                         nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(values, 6u);
    }
    // RegDeleteKeyA refuses a key that has subkeys, so two nested levels show that the deletion
    // works through the whole tree.
    ASSERT_TRUE(CRegKey::Create(HKEY_LOCAL_MACHINE, keyName + "\\left\\over"));
    EXPECT_EQ(UpdateLaunchEntry(false, texts), LaunchEntryResult::Deleted);
    EXPECT_FALSE(CRegKey::Open(HKEY_LOCAL_MACHINE, keyName));
    // Deleting what is not there is no failure.
    EXPECT_EQ(UpdateLaunchEntry(false, texts), LaunchEntryResult::Deleted);
}

TEST_F(SettingsTest, LaunchEntryIsSkippedWhenTheHiveCannotBeWritten) {
    // A root key that refuses new subkeys: it was deleted while still open.
    const std::string rootPath = "Software\\" + m_company + "\\gone";
    CRegKey root = CRegKey::Create(HKEY_CURRENT_USER, rootPath);
    ASSERT_TRUE(root);
    ASSERT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, rootPath.c_str()), ERROR_SUCCESS);
    const LaunchEntryTexts texts{"a", "b", "c", "d"};
    // The third argument takes the place of HKEY_LOCAL_MACHINE as the root of the entry.
    EXPECT_EQ(UpdateLaunchEntry(true, texts, root.Get()), LaunchEntryResult::NoAccess);
    EXPECT_FALSE(CRegKey::Open(HKEY_CURRENT_USER, rootPath));
}

} // namespace
