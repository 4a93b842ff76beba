// The curve document in the running program: curvio.exe opens a file given on its command line,
// saves it on File Save, and refuses a damaged file with the damaged-document message.
#include "../../app/win_test_support.h"

#include "core/document/cvd_file.h"
#include "resources/resource_ids.h"
#include "win/support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

const std::string kCurvio = WinePath(CURVIO_EXE);
constexpr DWORD kTimeout = 20000;

using curvio::test::ReadBytes;
using curvio::test::WriteBytes;

Bytes Fixture(const char* name) {
    return ReadBytes(fs::path(CURVIO_TEST_DATA) / name);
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
        HWND main = WaitForShownMainWindow(program.Id(), kTimeout);
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(DocumentWindows(main).size(), 1u);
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
    WriteBytes(path, original);

    OpenAndSave(path);
    const Bytes saved = ReadBytes(path);
    // The program's canvas decides the stored screen points; everything else is as it was.
    curvio::CCurvioDocData before = curvio::ReadCurvioDocData(original);
    curvio::CCurvioDocData after = curvio::ReadCurvioDocData(saved);
    before.m_points.m_screen.clear();
    before.m_points.m_markers.clear();
    after.m_points.m_screen.clear();
    after.m_points.m_markers.clear();
    EXPECT_EQ(after, before);

    OpenAndSave(path);
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

// The damaged-document message of the program, from its resource module.
std::string DamagedMessage() {
    return ResourceText(WinePath(CURVIO_RESOURCES), IDS_DOCUMENT_DAMAGED);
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
    WriteBytes(good, Fixture("bezier.cvd"));
    const fs::path path = m_folder / "damaged.cvd";
    const Bytes line = Fixture("line.cvd");
    const Bytes damaged(line.begin(), line.begin() + 120);
    WriteBytes(path, damaged);

    // Handed to a running program: the message, and the document already open stays.
    {
        ChildProcess first(kCurvio, Quoted(good.string()));
        ASSERT_TRUE(first.Started());
        HWND main = WaitForShownMainWindow(first.Id(), kTimeout);
        ASSERT_NE(main, nullptr);
        ChildProcess second(kCurvio, Quoted(path.string()));
        ASSERT_TRUE(second.Started());
        ExpectDamagedMessage(first.Id());
        // The second instance ends once the first has handled the hand-off.
        EXPECT_EQ(second.Wait(kTimeout), 0u);
        EXPECT_EQ(VisibleDialogOf(first.Id()), nullptr); // one message only
        EXPECT_EQ(DocumentWindows(main).size(), 1u);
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
    EXPECT_EQ(ReadBytes(path), damaged);
    EXPECT_EQ(ReadBytes(good), Fixture("bezier.cvd"));
}

} // namespace
