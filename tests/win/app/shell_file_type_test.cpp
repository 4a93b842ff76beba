// The document file type in the shell's registry: exactly the keys and values the shell needs,
// the extension rewritten only when it points elsewhere, the association notice only for a new
// type, and the removal. Every case uses a type id and extension of its own.
#include "framework/system/registry_key.h"
#include "framework/docview/shell_file_type.h"
#include "support/resource_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using curvio::test::PerTestName;

// Every key below HKEY_CLASSES_ROOT\root ("" for the root itself) with its default value.
using KeyTree = std::map<std::string, std::optional<std::string>>;

// Walks the key depth first and adds one entry per key. A key whose default value is missing or
// not a REG_SZ gets nullopt, which differs from an empty string.
void ReadTree(HKEY key, const std::string& path, KeyTree& tree) {
    char value[1024] = {};
    DWORD type = 0;
    // One byte is held back, so the zeroed buffer still ends the text when the stored data has no
    // terminator.
    DWORD size = sizeof value - 1;
    std::optional<std::string> text;
    if (RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ)
        text = value;
    tree[path] = text;
    char name[256];
    for (DWORD i = 0;; ++i) {
        // RegEnumKeyExA overwrites the length with that of the name found, so it is set back to
        // the full buffer for the next name.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        CRegKey child = CRegKey::Open(key, name);
        // Below the path "shell" the name "open" becomes "shell\open"; children of the root get no
        // leading backslash.
        ReadTree(child.Get(), path.empty() ? name : path + "\\" + name, tree);
    }
}

// A missing key gives an empty map, while a key that exists without values still gives the entry
// "". Comparing with KeyTree{} therefore proves that the key is absent.
KeyTree TreeOf(const std::string& root) {
    KeyTree tree;
    if (CRegKey key = CRegKey::Open(HKEY_CLASSES_ROOT, root))
        ReadTree(key.Get(), "", tree);
    return tree;
}

// Gives "(none)" both for a missing key and for one without a string as its default.
std::string DefaultOf(const std::string& key) {
    KeyTree tree = TreeOf(key);
    return tree.count("") && tree[""] ? *tree[""] : std::string("(none)");
}

FILETIME LastWriteOf(const std::string& key) {
    FILETIME written{};
    CRegKey open = CRegKey::Open(HKEY_CLASSES_ROOT, key);
    RegQueryInfoKeyA(open.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, &written);
    return written;
}

// RegSetValueA creates the key when it is missing, so a test can fill an extension before any
// registration. A failed ASSERT leaves this helper, not the calling test.
void SetDefault(const std::string& key, const std::string& value) {
    ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(),
                           static_cast<DWORD>(value.size())),
              ERROR_SUCCESS);
}

// The tests write to the real HKEY_CLASSES_ROOT, so the names carry a per-test part and TearDown
// deletes both keys, whatever the test left behind.
class ShellFileTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_type.typeId = std::string("CurvioTest.").append(PerTestName("type"));
        m_type.typeName = "Test curve document";
        m_type.filterExtension = std::string(".").append(PerTestName("crvt")).append(";.other");
        m_extension = curvio::FirstExtension(m_type.filterExtension);
    }
    void TearDown() override {
        DelRegTree(HKEY_CLASSES_ROOT, m_type.typeId);
        DelRegTree(HKEY_CLASSES_ROOT, m_extension);
        // Empty unless ProgramWithBlanks ran. The file goes first, because RemoveDirectoryA takes
        // empty folders.
        if (!m_folder.empty()) {
            DeleteFileA((m_folder + "\\curvio.exe").c_str());
            RemoveDirectoryA(m_folder.c_str());
        }
    }

    // A program file in a folder whose name has blanks.
    std::string ProgramWithBlanks() {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        m_folder = std::string(temp) + "curvio shell " + PerTestName("folder");
        CreateDirectoryA(m_folder.c_str(), nullptr);
        std::string exe = m_folder + "\\curvio.exe";
        // An empty file is enough, but it has to exist: GetLongPathNameA looks the path up on the
        // disk.
        HANDLE file = CreateFileA(exe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        CloseHandle(file);
        return exe;
    }

    curvio::DocumentFileType m_type;
    std::string m_extension;
    std::string m_folder;
};

TEST_F(ShellFileTypeTest, WritesExactlyTheTypeKeysWithTheShortProgramPath) {
    const std::string exe = ProgramWithBlanks();
    const std::string shortExe = ShortPathOrLong(exe);
    // The expected command below has no quotes around the program, so a blank in the path would
    // make it ambiguous where the program name ends.
    ASSERT_EQ(shortExe.find(' '), std::string::npos) << shortExe;
    char longForm[MAX_PATH] = {};
    // Turning the short path back into the long one shows that it still names the same file; case
    // does not matter in Windows file names.
    GetLongPathNameA(shortExe.c_str(), longForm, sizeof longForm);
    EXPECT_EQ(lstrcmpiA(longForm, exe.c_str()), 0) << longForm;

    EXPECT_TRUE(RegisterShellFileType(m_type, shortExe));

    // The comparison covers the whole tree, so an additional key fails it as well. The two nullopt
    // entries are keys that exist to hold others and have no default value.
    const KeyTree expected = {
        {"", "Test curve document"},
        {"DefaultIcon", shortExe + ",1"},
        {"shell", std::nullopt},
        {"shell\\open", std::nullopt},
        {"shell\\open\\ddeexec", "[open(\"%1\")]"},
        {"shell\\open\\command", shortExe + " /dde"},
    };
    EXPECT_EQ(TreeOf(m_type.typeId), expected);
    EXPECT_EQ(TreeOf(m_extension), (KeyTree{{"", m_type.typeId}}));
    // Only the first extension of the list is the type's.
    EXPECT_EQ(TreeOf(".other"), KeyTree{});
}

TEST_F(ShellFileTypeTest, TheExtensionIsRewrittenOnlyWhenItPointsElsewhere) {
    // The extension already names the type before the type's own key exists, so registration has a
    // new type to write but nothing to change here.
    SetDefault(m_extension, m_type.typeId);
    const FILETIME before = LastWriteOf(m_extension);
    // Lets the clock move on, so that a rewrite of the extension would carry a later time than
    // before.
    Sleep(20);
    // A new type tells the shell, whatever the extension held.
    EXPECT_TRUE(RegisterShellFileType(m_type, "C:\\CURVIO\\curvio.exe"));
    const FILETIME after = LastWriteOf(m_extension);
    EXPECT_EQ(CompareFileTime(&before, &after), 0);
    EXPECT_EQ(DefaultOf(m_extension), m_type.typeId);

    // Once the type exists, neither an unchanged nor a replaced extension tells the shell.
    EXPECT_FALSE(RegisterShellFileType(m_type, "C:\\CURVIO\\curvio.exe"));
    // An empty default counts as pointing elsewhere, just like another program's type.
    for (const char* other : {"Other.Type", ""}) {
        SetDefault(m_extension, other);
        EXPECT_FALSE(RegisterShellFileType(m_type, "C:\\CURVIO\\curvio.exe"));
        EXPECT_EQ(DefaultOf(m_extension), m_type.typeId) << other;
    }
}

TEST_F(ShellFileTypeTest, NothingIsWrittenWithoutATypeIdAndTheNameFallsBackToTheId) {
    // The id is cleared in a copy, since TearDown passes m_type.typeId to DelRegTree and the
    // second half of the test still needs it.
    curvio::DocumentFileType noId = m_type;
    noId.typeId.clear();
    EXPECT_FALSE(RegisterShellFileType(noId, "C:\\CURVIO\\curvio.exe"));
    EXPECT_EQ(TreeOf(m_extension), KeyTree{});

    m_type.typeName.clear();
    RegisterShellFileType(m_type, "C:\\CURVIO\\curvio.exe");
    EXPECT_EQ(DefaultOf(m_type.typeId), m_type.typeId);
}

TEST_F(ShellFileTypeTest, RemovalTakesTheExtensionOnlyWhileItIsTheTypes) {
    RegisterShellFileType(m_type, "C:\\CURVIO\\curvio.exe");
    UnregisterShellFileType(m_type);
    EXPECT_EQ(TreeOf(m_type.typeId), KeyTree{});
    EXPECT_EQ(TreeOf(m_extension), KeyTree{});

    RegisterShellFileType(m_type, "C:\\CURVIO\\curvio.exe");
    // Plays another program that has taken the extension over: the type's own tree must go, but
    // the extension must keep its new owner.
    SetDefault(m_extension, "Other.Type");
    UnregisterShellFileType(m_type);
    EXPECT_EQ(TreeOf(m_type.typeId), KeyTree{});
    EXPECT_EQ(DefaultOf(m_extension), "Other.Type");
}

} // namespace
