// The curve document in the running program: curvio.exe opens a file given on its command line,
// saves it on File Save, and refuses a damaged file with the damaged-document message.
#include "../app/win_test_support.h"

#include "core/document/cvd_file.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

const std::string kCurvio = WinePath(CURVIO_EXE);
constexpr DWORD kTimeout = 20000;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes Fixture(const char* name) {
    return ReadFile(fs::path(CURVIO_TEST_DATA) / name);
}

HWND MainWindowOf(DWORD process) {
    auto windows = TopLevelWindows(process, "CurvioWindowClass");
    return windows.empty() || !IsWindowVisible(windows.front()) ? nullptr : windows.front();
}

HWND VisibleDialogOf(DWORD process) {
    for (HWND box : TopLevelWindows(process, "#32770"))
        if (IsWindowVisible(box))
            return box;
    return nullptr;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

std::size_t DocumentWindows(HWND main) {
    std::size_t count = 0;
    for (HWND client : ChildWindows(main, "MDIClient"))
        count += ChildWindows(client, "CurvioMDIChild").size();
    return count;
}

class DocumentProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("CurvioDocumentProcess-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Starts the program with the file, sends File Save to it and closes it again.
    void OpenAndSave(const fs::path& path) {
        ChildProcess program(kCurvio, Quoted(path.string()));
        ASSERT_TRUE(program.Started());
        HWND main = WaitForWindow([&] { return MainWindowOf(program.Id()); }, kTimeout);
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(DocumentWindows(main), 1u);
        DWORD_PTR result = 0;
        ASSERT_TRUE(
            SendMessageTimeoutA(main, WM_COMMAND, ID_FILE_SAVE, 0, SMTO_NORMAL, kTimeout, &result));
        EXPECT_EQ(VisibleDialogOf(program.Id()), nullptr); // no dialog, no message
        PostMessageA(main, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.Wait(kTimeout), 0u);
    }

    fs::path m_folder;
};

TEST_F(DocumentProcessTest, ASavedFileOpensAndSavesAgainUnchanged) {
    const fs::path path = m_folder / "curve.cvd";
    const Bytes original = Fixture("bezier.cvd");
    WriteFile(path, original);

    OpenAndSave(path);
    const Bytes saved = ReadFile(path);
    // The program's canvas decides the stored screen points; everything else is as it was.
    curvio::CCurvioDocData before = curvio::ReadCurvioDocData(original);
    curvio::CCurvioDocData after = curvio::ReadCurvioDocData(saved);
    before.m_points.m_screen.clear();
    before.m_points.m_markers.clear();
    after.m_points.m_screen.clear();
    after.m_points.m_markers.clear();
    EXPECT_EQ(after, before);

    OpenAndSave(path);
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

// The damaged-document message of the program, from its resource module.
std::string DamagedMessage() {
    HMODULE resources =
        LoadLibraryExA(WinePath(CURVIO_RESOURCES).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    char text[1024] = {};
    if (resources) {
        LoadStringA(resources, IDS_DOCUMENT_DAMAGED, text, sizeof text);
        FreeLibrary(resources);
    }
    return text;
}

// Waits for the program's message box, checks that it is the damaged-document message with a
// help button, and dismisses it.
void ExpectDamagedMessage(DWORD process) {
    const std::string expected = DamagedMessage();
    ASSERT_FALSE(expected.empty());
    HWND box = WaitForWindow([&] { return VisibleDialogOf(process); }, kTimeout);
    ASSERT_NE(box, nullptr);
    std::string text;
    for (HWND child : ChildWindows(box, "Static"))
        text += WindowText(child);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(GetDlgItem(box, IDHELP), nullptr);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(DocumentProcessTest, ADamagedFileIsRefusedWithItsMessageAndKept) {
    const fs::path good = m_folder / "good.cvd";
    WriteFile(good, Fixture("bezier.cvd"));
    const fs::path path = m_folder / "damaged.cvd";
    const Bytes line = Fixture("line.cvd");
    const Bytes damaged(line.begin(), line.begin() + 120);
    WriteFile(path, damaged);

    // Handed to a running program: the message, and the document already open stays.
    {
        ChildProcess first(kCurvio, Quoted(good.string()));
        ASSERT_TRUE(first.Started());
        HWND main = WaitForWindow([&] { return MainWindowOf(first.Id()); }, kTimeout);
        ASSERT_NE(main, nullptr);
        ChildProcess second(kCurvio, Quoted(path.string()));
        ASSERT_TRUE(second.Started());
        ExpectDamagedMessage(first.Id());
        // The second instance ends once the first has handled the hand-off.
        EXPECT_EQ(second.Wait(kTimeout), 0u);
        EXPECT_EQ(VisibleDialogOf(first.Id()), nullptr); // one message only
        EXPECT_EQ(DocumentWindows(main), 1u);
        PostMessageA(main, WM_CLOSE, 0, 0);
        EXPECT_EQ(first.Wait(kTimeout), 0u);
    }

    // Given to a program that starts with it: the message, then the start ends.
    {
        ChildProcess program(kCurvio, Quoted(path.string()));
        ASSERT_TRUE(program.Started());
        ExpectDamagedMessage(program.Id());
        EXPECT_NE(program.Wait(kTimeout), static_cast<DWORD>(STILL_ACTIVE));
    }
    EXPECT_EQ(ReadFile(path), damaged);
    EXPECT_EQ(ReadFile(good), Fixture("bezier.cvd"));
}

} // namespace
