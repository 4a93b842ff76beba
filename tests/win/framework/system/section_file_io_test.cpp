// Section files on disk: what is read comes back as written, a missing file is an empty model,
// and a save that cannot be completed says so and leaves the file before it untouched.
#include "framework/system/section_file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class SectionFileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() / ("SectionFileIo-" + std::string(info->name()) + "-" +
                                                std::to_string(GetCurrentProcessId()));
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    size_t FilesInFolder() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder), {}));
    }

    fs::path m_folder;
};

TEST_F(SectionFileIoTest, SavedFilesReadBackAndMissingFilesAreEmpty) {
    curvio::SectionFile file(PathOf("names.ini"));
    file.SetValue("Synth", "Control", "Synth controls");
    file.AddSection("Synth controls") = {"7=Volume", "10=Pan & Balance"};
    ASSERT_EQ(SaveSectionFile(file, "Curvio instrument definitions"), 0u);
    EXPECT_EQ(ReadBytes(file.Path()),
              BytesOf("; Curvio instrument definitions\r\n[Synth]\r\nControl=Synth controls\r\n"
                      "[Synth controls]\r\n7=Volume\r\n10=Pan & Balance\r\n"));

    curvio::SectionFile read;
    read.AddSection("stale");
    ASSERT_EQ(LoadSectionFile(file.Path(), read), 0u);
    EXPECT_EQ(read.Path(), file.Path());
    EXPECT_EQ(read.Serialize(), file.Serialize());

    // A file with other line ends and bytes of the system code page reads as it stands.
    WriteText(PathOf("odd.ini"), "[Gr\xFC\xDF"
                                 "e]\r7=Lautst\xE4rke\n");
    ASSERT_EQ(LoadSectionFile(PathOf("odd.ini"), read), 0u);
    EXPECT_EQ(read.GetValue("Gr\xFC\xDF"
                            "e",
                            "7", ""),
              "Lautst\xE4rke");

    for (const std::string& path :
         {PathOf("missing.ini"), PathOf("no folder\\missing.ini"), std::string()}) {
        read.AddSection("stale");
        EXPECT_EQ(LoadSectionFile(path, read), 0u) << path;
        EXPECT_TRUE(read.Sections().empty()) << path;
        EXPECT_EQ(read.Path(), path);
    }
}

TEST_F(SectionFileIoTest, ASaveThatCannotBeDoneFailsAndKeepsTheFileBefore) {
    const std::string target = PathOf("kept.ini");
    WriteText(target, "[Old]\r\nx=1\r\n");
    curvio::SectionFile file(target);
    file.SetValue("New", "y", "2");
    {
        // Another program has the file open and lets nobody write it.
        HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_NE(SaveSectionFile(file), 0u);
        CloseHandle(held);
    }
    EXPECT_EQ(ReadBytes(target), BytesOf("[Old]\r\nx=1\r\n"));
    // No temporary file is left beside it.
    EXPECT_EQ(FilesInFolder(), 1u);

    for (const std::string& path : {PathOf("no folder\\new.ini"), std::string()}) {
        file.SetPath(path);
        EXPECT_NE(SaveSectionFile(file), 0u) << path;
    }
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SectionFileIoTest, AFileThatCannotBeReadGivesAnEmptyModelAndTheReason) {
    curvio::SectionFile read;
    read.AddSection("stale");
    // A folder where the file should be.
    fs::create_directories(m_folder / "folder.ini");
    EXPECT_NE(LoadSectionFile(PathOf("folder.ini"), read), 0u);
    EXPECT_TRUE(read.Sections().empty());
}

} // namespace
