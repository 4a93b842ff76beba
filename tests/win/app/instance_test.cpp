// The program as separate processes: the single-instance hand-off and the start without the
// resource module.
#include "win_test_support.h"

#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "framework/system/registry_profile.h"
#include "resources/resource_ids.h"
#include "win/support/file_bytes.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

// A document file the program opens: a new curve as the program writes it.
void WriteNewCurveDocument(const std::string& path) {
    curvio::CCurvioDocData data;
    curvio::AddFirstPoint(data, 136);
    curvio::test::WriteBytes(path, curvio::WriteCurvioDocData(data));
}

const std::string kCurvio = WinePath(CURVIO_EXE);
constexpr DWORD kTimeout = 20000;

std::string TempFolder() {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    return temp;
}

// A string of the program's resource module.
std::string ProgramText(UINT id) {
    return ResourceText(WinePath(CURVIO_RESOURCES), id);
}

// A stored settings value, written where the program reads it and removed afterwards.
class StoredValue {
public:
    StoredValue(UINT nameId, const std::vector<uint8_t>& bytes)
        : m_profile(ProgramText(IDS_REGISTRY_KEY), "curvio"),
          m_section(ProgramText(IDS_SETTINGS_SECTION)), m_name(ProgramText(nameId)) {
        Write(bytes);
    }
    ~StoredValue() { m_profile.DeleteProfileEntry(m_section, m_name); }
    void Write(const std::vector<uint8_t>& bytes) {
        m_profile.WriteProfileBinary(m_section, m_name, bytes);
    }

private:
    CRegistryProfile m_profile;
    std::string m_section;
    std::string m_name;
};

// Start-up has run to its end, or into the loop of the tip dialog it opens, once the main
// window answers a message.
void WaitForStartUp(HWND main) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, kTimeout, &answer);
}

// The program's tip dialog, shown or not yet.
HWND TipDialogOf(DWORD process) {
    const std::string caption = ProgramText(IDS_TIP_CAPTION);
    for (HWND dialog : TopLevelWindows(process, "#32770"))
        if (WindowText(dialog).rfind(caption, 0) == 0)
            return dialog;
    return nullptr;
}

// A first instance with its main window up; closed again at the end of the test.
class FirstInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_first = std::make_unique<ChildProcess>(kCurvio, "");
        ASSERT_TRUE(m_first->Started());
        // Start-up is over once the window is shown.
        m_main = WaitForShownMainWindow(m_first->Id(), kTimeout);
        ASSERT_NE(m_main, nullptr);
    }

    void TearDown() override {
        if (!m_first)
            return;
        if (HWND box = VisibleDialogOf(m_first->Id()))
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        PostMessageA(m_main, WM_CLOSE, 0, 0);
        EXPECT_EQ(m_first->Wait(kTimeout), 0u);
    }

    std::vector<std::string> DocumentTitles() const {
        std::vector<std::string> titles;
        for (HWND document : DocumentWindows(m_main))
            titles.push_back(WindowText(document));
        return titles;
    }

    // Writes a new curve document "<prefix>-<process id>.cvd" to the temporary folder.
    static std::string WriteTempDocument(const std::string& prefix) {
        std::string name = prefix + "-" + std::to_string(GetCurrentProcessId()) + ".cvd";
        WriteNewCurveDocument(TempFolder() + name);
        return name;
    }

    // The hand-off opened the named document as one more window, without a message box.
    void ExpectHandedOver(const std::vector<std::string>& before, const std::string& name) const {
        auto after = DocumentTitles();
        EXPECT_EQ(after.size(), before.size() + 1);
        EXPECT_NE(std::find(after.begin(), after.end(), name), after.end());
        EXPECT_EQ(VisibleDialogOf(m_first->Id()), nullptr);
    }

    // Starts a second instance and checks that it ends without a main window of its own.
    void RunSecond(const std::string& arguments, const std::string& folder = {}) {
        ChildProcess second(kCurvio, arguments, -1, folder);
        ASSERT_TRUE(second.Started());
        EXPECT_EQ(second.Wait(kTimeout), 0u);
        EXPECT_EQ(TopLevelWindows(0, "CurvioWindowClass").size(), 1u);
        EXPECT_EQ(TopLevelWindows(second.Id(), "#32770").size(), 0u);
    }

    // No tip dialog in front of the first instance's window.
    StoredValue m_noStartupTips{IDS_GENERAL_OPTIONS, GeneralOptionsWithoutStartupTips()};
    std::unique_ptr<ChildProcess> m_first;
    HWND m_main = nullptr;
};

TEST_F(FirstInstanceTest, SecondStartWithAPathMakesTheFirstOpenIt) {
    std::string name = WriteTempDocument("handoff");
    std::string path = TempFolder() + name;
    auto before = DocumentTitles();

    RunSecond(Quoted(path));

    ExpectHandedOver(before, name);
    DeleteFileA(path.c_str());
}

TEST_F(FirstInstanceTest, ARelativeNameArrivesAsTheFullPathOfTheSecondStartsFolder) {
    std::string name = WriteTempDocument("relative");
    std::string path = TempFolder() + name;
    auto before = DocumentTitles();

    RunSecond(name, TempFolder());

    ExpectHandedOver(before, name);
    DeleteFileA(path.c_str());
}

TEST_F(FirstInstanceTest, FileOpenOpensTheChosenDocument) {
    std::string name = WriteTempDocument("chosen");
    std::string path = TempFolder() + name;
    auto before = DocumentTitles();

    PostMessageA(m_main, WM_COMMAND, ID_FILE_OPEN, 0);
    HWND dialog = WaitForWindow([this] { return VisibleDialogOf(m_first->Id()); }, kTimeout);
    ASSERT_NE(dialog, nullptr);
    // The file name box of the explorer-style dialog.
    HWND nameBox = GetDlgItem(dialog, 0x47C);
    ASSERT_NE(nameBox, nullptr);
    SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    WaitForWindow([dialog] { return IsWindow(dialog) ? nullptr : dialog; }, kTimeout);

    auto after = WaitForWindow(
        [&]() -> HWND { return DocumentTitles().size() > before.size() ? m_main : nullptr; },
        kTimeout);
    ASSERT_NE(after, nullptr);
    auto titles = DocumentTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), name), titles.end());
    DeleteFileA(path.c_str());
}

TEST_F(FirstInstanceTest, APathOf300CharactersArrivesCutTo259) {
    // No such file can exist, so the first instance reports the path it was given.
    std::string path = "C:\\missing\\";
    while (path.size() < 300)
        path += static_cast<char>('a' + path.size() % 26);
    ASSERT_EQ(path.size(), 300u);

    // The hand-off is synchronous: the second instance waits while the first reports.
    ChildProcess second(kCurvio, Quoted(path));
    ASSERT_TRUE(second.Started());
    HWND box = WaitForWindow([this] { return VisibleDialogOf(m_first->Id()); }, kTimeout);
    ASSERT_NE(box, nullptr);
    std::string text = WindowText(GetDlgItem(box, 0xFFFF));
    std::string quotedCut = "'";
    quotedCut.append(path, 0, 259).append("'");
    EXPECT_NE(text.find(quotedCut), std::string::npos) << text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(second.Wait(kTimeout), 0u);
    EXPECT_EQ(TopLevelWindows(0, "CurvioWindowClass").size(), 1u);
}

TEST_F(FirstInstanceTest, SecondStartWithoutAPathPassesNothing) {
    auto before = DocumentTitles();
    RunSecond("");
    // A hand-off is sent, so the first instance has handled it before the second one ends; a
    // message sent behind it comes back only once the first instance got through what came before.
    ASSERT_NE(SendMessageTimeoutA(m_main, WM_NULL, 0, 0, SMTO_NORMAL, kTimeout, nullptr), 0);
    EXPECT_EQ(DocumentTitles(), before);
    EXPECT_EQ(VisibleDialogOf(m_first->Id()), nullptr);
}

TEST(StartWithStoredOptions, NoNewDocumentAtStartupOpensNothingButAnExplicitFile) {
    // A full record (with the start-up tips off) and a one-byte value (the rest taken from the
    // defaults, which show the tips) both clear the new-document flag. The tip dialog opens
    // only at a start without a file.
    struct Case {
        std::vector<uint8_t> value;
        bool tips;
    };
    std::vector<uint8_t> full = GeneralOptionsWithoutStartupTips();
    full[0] = 0;
    const Case cases[] = {{full, false}, {{0}, true}};
    std::string name = "explicit-" + std::to_string(GetCurrentProcessId()) + ".cvd";
    std::string path = TempFolder() + name;
    WriteNewCurveDocument(path);
    for (const Case& c : cases) {
        StoredValue stored(IDS_GENERAL_OPTIONS, c.value);
        for (bool withFile : {false, true}) {
            SCOPED_TRACE(std::to_string(c.value.size()) + (withFile ? " with a file" : ""));
            ChildProcess program(kCurvio, withFile ? Quoted(path) : "");
            HWND main = WaitForShownMainWindow(program.Id(), kTimeout);
            ASSERT_NE(main, nullptr);
            WaitForStartUp(main);
            HWND tip = TipDialogOf(program.Id());
            EXPECT_EQ(tip != nullptr, c.tips && !withFile);
            if (tip) {
                PostMessageA(tip, WM_COMMAND, IDOK, 0);
                WaitForWindow([tip] { return IsWindow(tip) ? nullptr : tip; }, kTimeout);
            }
            EXPECT_EQ(DocumentWindows(main).size(), withFile ? 1u : 0u);
            PostMessageA(main, WM_CLOSE, 0, 0);
            EXPECT_EQ(program.Wait(kTimeout), 0u);
        }
    }
    DeleteFileA(path.c_str());
}

TEST(StartWithStoredLayout, MaximisedOnlyWithTheStartSwitchOrAPlainShowRequest) {
    struct Case {
        bool wasMaximized;
        const char* arguments;
        int showCommand; // -1: no show command in the start-up information
        bool maximized;
    };
    const Case cases[] = {
        {true, "", -1, false},
        {true, "/startup", -1, true},
        {true, "-STARTUP", SW_SHOWMINNOACTIVE, true},
        {true, "", SW_SHOWNORMAL, true},
        {true, "", SW_SHOWMINNOACTIVE, false},
        {false, "/startup", SW_SHOWNORMAL, false},
    };
    std::vector<uint8_t> layout(44, 0);
    StoredValue stored(IDS_SETTINGS_WINDOW_LAYOUT, layout);
    StoredValue noStartupTips(IDS_GENERAL_OPTIONS, GeneralOptionsWithoutStartupTips());
    for (const Case& c : cases) {
        // The program stores its own state at close, so every start gets the value afresh.
        layout[16] = c.wasMaximized ? 1 : 0;
        stored.Write(layout);
        ChildProcess program(kCurvio, c.arguments, c.showCommand);
        HWND main = WaitForShownMainWindow(program.Id(), kTimeout);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(IsZoomed(main) != 0, c.maximized)
            << c.wasMaximized << " '" << c.arguments << "' " << c.showCommand;
        PostMessageA(main, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.Wait(kTimeout), 0u);
    }
}

TEST_F(FirstInstanceTest, OnlyTheFirstInstanceDeletesTheMergeFileAtExit) {
    std::string merge = TempFolder() + "crvmerge.mid";
    { std::ofstream(merge, std::ios::binary) << "MThd"; }
    RunSecond("");
    EXPECT_NE(GetFileAttributesA(merge.c_str()), INVALID_FILE_ATTRIBUTES);

    PostMessageA(m_main, WM_CLOSE, 0, 0);
    EXPECT_EQ(m_first->Wait(kTimeout), 0u);
    m_first.reset();
    EXPECT_EQ(GetFileAttributesA(merge.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FirstInstanceTest, RemovingTheSettingsClearsEveryKeyOfTheProgram) {
    CRegistryProfile profile(ProgramText(IDS_REGISTRY_KEY), "curvio");
    ASSERT_TRUE(profile.WriteProfileInt("Options\\Deep", "Value", 1));
    const std::string launchKey = ProgramText(IDS_LAUNCH_ENTRY_KEY);
    ASSERT_TRUE(CRegKey::Create(HKEY_LOCAL_MACHINE, launchKey + "\\Sub"));
    CRegKey type = CRegKey::Create(HKEY_CLASSES_ROOT, "Curvio.Document\\shell\\open\\command");
    ASSERT_TRUE(type);
    type.Close();
    ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, ".cvd", REG_SZ, "Curvio.Document", 15),
              ERROR_SUCCESS);

    PostMessageA(m_main, WM_COMMAND, ID_APP_CLEANUP, 0);
    // First the question, then (after the exit) the note with the program folder.
    for (int answer : {IDYES, IDNO}) {
        HWND box = WaitForWindow([this] { return VisibleDialogOf(m_first->Id()); }, kTimeout);
        ASSERT_NE(box, nullptr);
        EXPECT_NE(WindowText(GetDlgItem(box, 0xFFFF)).find("curvio"), std::string::npos);
        PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(answer), 0);
        WaitForWindow([box] { return IsWindow(box) ? nullptr : box; }, kTimeout);
    }
    EXPECT_EQ(m_first->Wait(kTimeout), 0u);
    m_first.reset();

    EXPECT_FALSE(CRegKey::Open(HKEY_CURRENT_USER, profile.AppKeyPath()));
    EXPECT_FALSE(CRegKey::Open(HKEY_LOCAL_MACHINE, launchKey));
    EXPECT_FALSE(CRegKey::Open(HKEY_CLASSES_ROOT, "Curvio.Document"));
    EXPECT_FALSE(CRegKey::Open(HKEY_CLASSES_ROOT, ".cvd"));
}

std::string ShellDefault(const std::string& key) {
    char value[520] = {};
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS)
        return "(none)";
    return value;
}

TEST(StartFromAFolderWithBlanks, RegistersTheShortPathAndTakesShellDocumentsOverDde) {
    // A copy of the program and its resources in a folder whose name has blanks.
    std::string folder =
        TempFolder() + "curvio shell open " + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string exe = folder + "\\curvio.exe";
    const std::string resources = folder + "\\crvres.dll";
    ASSERT_TRUE(CopyFileA(kCurvio.c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(WinePath(CURVIO_RESOURCES).c_str(), resources.c_str(), FALSE));
    char shortExe[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameA(exe.c_str(), shortExe, sizeof shortExe), 0u);
    ASSERT_EQ(std::string(shortExe).find(' '), std::string::npos) << shortExe;

    StoredValue noStartupTips(IDS_GENERAL_OPTIONS, GeneralOptionsWithoutStartupTips());
    ChildProcess program(exe, "");
    HWND main = WaitForWindow(
        [&] {
            HWND w = MainWindowOf(program.Id());
            return w && IsWindowVisible(w) ? w : nullptr;
        },
        kTimeout);
    ASSERT_NE(main, nullptr);

    // The file type's id and extension come from the document string of template 129.
    const std::string id = "Curvio.Document";
    EXPECT_EQ(ShellDefault(".cvd"), id);
    EXPECT_EQ(ShellDefault(id + "\\DefaultIcon"), std::string(shortExe) + ",1");
    EXPECT_EQ(ShellDefault(id + "\\shell\\open\\ddeexec"), "[open(\"%1\")]");
    EXPECT_EQ(ShellDefault(id + "\\shell\\open\\command"), std::string(shortExe) + " /dde");

    // Opening a document from the shell hands it to the running instance.
    std::string name = "shell open " + std::to_string(GetCurrentProcessId()) + ".cvd";
    std::string path = TempFolder() + name;
    WriteNewCurveDocument(path);
    SHELLEXECUTEINFOA open{};
    open.cbSize = sizeof open;
    open.fMask = SEE_MASK_FLAG_NO_UI;
    open.lpVerb = "open";
    open.lpFile = path.c_str();
    open.nShow = SW_SHOWNORMAL;
    EXPECT_TRUE(ShellExecuteExA(&open)) << GetLastError();
    auto opened = [&]() -> HWND {
        for (HWND client : ChildWindows(main, "MDIClient"))
            for (HWND child : ChildWindows(client, "CurvioMDIChild"))
                if (WindowText(child).find(name) != std::string::npos)
                    return child;
        return nullptr;
    };
    EXPECT_NE(WaitForWindow(opened, kTimeout), nullptr);
    EXPECT_EQ(TopLevelWindows(0, "CurvioWindowClass").size(), 1u);

    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Wait(kTimeout), 0u);
    DeleteFileA(path.c_str());
    DeleteFileA(exe.c_str());
    DeleteFileA(resources.c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST(StartWithoutResources, ShowsTheFixedMessageAndEnds) {
    // A copy of the program in a folder without crvres.dll.
    std::string folder = TempFolder() + "curvio-nores-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string exe = folder + "\\curvio.exe";
    ASSERT_TRUE(CopyFileA(kCurvio.c_str(), exe.c_str(), FALSE));

    ChildProcess program(exe, "");
    ASSERT_TRUE(program.Started());
    HWND box = WaitForWindow([&] { return VisibleDialogOf(program.Id()); }, kTimeout);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), "Error");
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)),
              "Curvio could not find the file 'crvres.dll'.\r\nIt is required to run Curvio.");
    EXPECT_TRUE(MainWindowOf(program.Id()) == nullptr);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.Wait(kTimeout), 0u);

    DeleteFileA(exe.c_str());
    RemoveDirectoryA(folder.c_str());
}

} // namespace
