/*
 * Exercises registry keys and the profile built on them, using real keys below HKEY_CURRENT_USER.
 * The fixture gives each test a company key and deletes it afterwards, while Make and Exists set
 * up and probe the tree beneath it. The profile tests write sections and entries, read them back,
 * and check what stays behind when an entry or a whole application is removed.
 */
#include "framework/system/registry_profile.h"
#include "win/support/per_test_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every test works below its own company key, so the tests can run in parallel.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { m_company = curvio::test::PerTestName("CurvioTest"); }
    void TearDown() override { curvio::test::DeleteCompanyKey(m_company); }
    // The path is appended as it is, so it has to start with a backslash; an empty one asks about
    // the company key itself.
    bool Exists(const std::string& path) const {
        return static_cast<bool>(CRegKey::Open(HKEY_CURRENT_USER, "Software\\" + m_company + path));
    }
    void Make(const std::string& path) {
        // Creating a deep path also creates the keys on the way, so "\root\a\a1\a11" yields four
        // keys, with the value in the last one only.
        CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, "Software\\" + m_company + path);
        ASSERT_TRUE(key) << path;
        DWORD value = 7;
        RegSetValueExA(key.Get(), "v", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), sizeof value);
    }
    std::string m_company;
};

TEST_F(RegistryTest, DelRegTreeRemovesANestedTreeAndLeavesItsSiblings) {
    // Mixes branches of different depth, so the delete has to work from the leaves up. The key
    // outside root shows that it goes no further.
    for (const char* path :
         {"\\root\\a\\a1\\a11", "\\root\\a\\a2", "\\root\\b", "\\root\\c\\c1", "\\sibling\\x"})
        Make(path);
    CRegKey company = CRegKey::Open(HKEY_CURRENT_USER, "Software\\" + m_company, KEY_ALL_ACCESS);
    ASSERT_TRUE(company);

    EXPECT_EQ(DelRegTree(company.Get(), "root"), ERROR_SUCCESS);
    EXPECT_FALSE(Exists("\\root"));
    EXPECT_TRUE(Exists("\\sibling\\x"));
    // A missing key reports the open error and changes nothing.
    EXPECT_EQ(DelRegTree(company.Get(), "root"), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(Exists("\\sibling"));
}

TEST_F(RegistryTest, DelRegTreeRefusesAnEmptyName) {
    Make("\\keep\\child");
    CRegKey keep =
        CRegKey::Open(HKEY_CURRENT_USER, "Software\\" + m_company + "\\keep", KEY_ALL_ACCESS);
    // In the registry an empty subkey name means the opened key itself, so accepting it would aim
    // the delete at "keep" and everything below it.
    EXPECT_NE(DelRegTree(keep.Get(), ""), ERROR_SUCCESS);
    EXPECT_TRUE(Exists("\\keep\\child"));
}

TEST_F(RegistryTest, ProfileValuesRoundTripAndMissingOnesGiveTheDefaults) {
    CRegistryProfile profile(m_company, "app");
    EXPECT_EQ(profile.AppKeyPath(), "Software\\" + m_company + "\\app");
    EXPECT_EQ(profile.GetProfileInt("Sec", "Int", 42), 42);
    EXPECT_EQ(profile.GetProfileString("Sec", "Str", "dflt"), "dflt");
    EXPECT_FALSE(profile.GetProfileBinary("Sec", "Bin"));

    // Zeros at the start and in the middle show that the length is kept and not guessed from a
    // terminator.
    const std::vector<uint8_t> bytes = {0, 1, 0xfe, 0xff, 0, 9};
    ASSERT_TRUE(profile.WriteProfileInt("Sec", "Int", -5));
    // The escape ends at "r", which is no hex digit, so it is the single byte 0xfc, a character
    // outside ASCII.
    ASSERT_TRUE(profile.WriteProfileString("Sec", "Str", "hello w\xfcrld"));
    ASSERT_TRUE(profile.WriteProfileBinary("Sec", "Bin", bytes));
    // An empty section name places the entry directly in the application key.
    ASSERT_TRUE(profile.WriteProfileString("", "Top", "in the application key"));

    // A second profile object on the same key makes sure the values come from the registry and not
    // from the writer's memory.
    CRegistryProfile reader(m_company, "app");
    EXPECT_EQ(reader.GetProfileInt("Sec", "Int", 42), -5);
    EXPECT_EQ(reader.GetProfileString("Sec", "Str"), "hello w\xfcrld");
    EXPECT_EQ(reader.GetProfileBinary("Sec", "Bin"), bytes);
    EXPECT_EQ(reader.GetProfileString("", "Top"), "in the application key");
    EXPECT_TRUE(Exists("\\app\\Sec"));

    // A stored value of no bytes must read back as present but empty, unlike the missing one
    // above, which tests as false.
    ASSERT_TRUE(profile.WriteProfileBinary("Sec", "Empty", {}));
    EXPECT_EQ(reader.GetProfileBinary("Sec", "Empty"), std::vector<uint8_t>{});
}

TEST_F(RegistryTest, ValuesOfAnotherTypeCountAsMissing) {
    CRegistryProfile profile(m_company, "app");
    ASSERT_TRUE(profile.WriteProfileString("Sec", "A", "12"));
    ASSERT_TRUE(profile.WriteProfileInt("Sec", "B", 12));
    // The text "12" is not converted to a number: the stored type has to match, otherwise the
    // default applies.
    EXPECT_EQ(profile.GetProfileInt("Sec", "A", 3), 3);
    EXPECT_FALSE(profile.GetProfileBinary("Sec", "A"));
    EXPECT_EQ(profile.GetProfileString("Sec", "B", "none"), "none");
}

TEST_F(RegistryTest, SectionsEntriesAndTheWholeProfileCanBeRemoved) {
    CRegistryProfile profile(m_company, "app");
    CRegistryProfile other(m_company, "other");
    ASSERT_TRUE(profile.WriteProfileInt("Sec", "A", 1));
    ASSERT_TRUE(profile.WriteProfileInt("Sec", "B", 2));
    ASSERT_TRUE(profile.WriteProfileInt("Sec\\Sub", "C", 3));
    ASSERT_TRUE(other.WriteProfileInt("Sec", "A", 1));

    // Removing one entry leaves its neighbour and the nested section alone. The default -1 differs
    // from every stored number, so it can only mean a missing entry.
    EXPECT_TRUE(profile.DeleteProfileEntry("Sec", "A"));
    EXPECT_EQ(profile.GetProfileInt("Sec", "A", -1), -1);
    EXPECT_EQ(profile.GetProfileInt("Sec", "B", -1), 2);
    EXPECT_TRUE(profile.GetSectionKey("Sec\\Sub", false));

    EXPECT_EQ(profile.Unregister(), ERROR_SUCCESS);
    EXPECT_FALSE(Exists("\\app"));
    // Another application of the same company keeps the company key alive.
    EXPECT_TRUE(Exists("\\other\\Sec"));
    // This was the last application below the company, so the company key goes with it.
    EXPECT_EQ(other.Unregister(), ERROR_SUCCESS);
    EXPECT_FALSE(Exists(""));
}

} // namespace
