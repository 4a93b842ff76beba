/*
 * Copies, cuts and pastes favorites through the real system clipboard and checks both the
 * clipboard's contents and the files that result. Documents travel in a registered format whose
 * block is a 260-byte path field followed by the file's bytes, with a file list beside it; folders
 * travel as a file list alone. The helpers each hold a CClipboard only for their own scope, so the
 * clipboard is free again when the next operation needs it. As the clipboard is shared by the
 * whole session, the fixture empties it after each test.
 */
#include "fav_test_support.h"

#include "favorites/fav_transfer_ops.h"
#include "favorites/system_code_page.h"
#include "framework/system/clipboard.h"
#include "framework/ole/file_drop.h"

#include <gtest/gtest.h>

#include <string>

namespace curvio {
namespace {

using test::FileContent;
using test::FileExists;
using test::TempFolder;

// The program's clipboard format, registered as the program does at its start.
const UINT kDocumentFormat = RegisterClipboardFormatA("CF_CURVIO4");

// With these prefixes a taken name "sweep.cvd" becomes "Copy of sweep.cvd", and for n = 1 "Copy
// (1) of sweep.cvd".
CopyNamePrefixes Prefixes() {
    return {"Copy of ", [](int n) { return "Copy (" + std::to_string(n) + ") of "; }};
}

std::optional<std::vector<std::uint8_t>> ClipboardBytes(UINT format) {
    CClipboard clipboard;
    return clipboard.GetData(format);
}

// The handle belongs to the clipboard, so the paths are read out while it is still held. No file
// list gives an empty vector.
std::vector<std::string> ClipboardFileList() {
    CClipboard clipboard;
    const HANDLE list = GetClipboardData(CF_HDROP);
    return list ? ReadFileList(static_cast<HDROP>(list)) : std::vector<std::string>{};
}

void PutText(const std::string& text) {
    CClipboard clipboard;
    clipboard.Empty();
    // One byte more than the text, because CF_TEXT data ends with a zero: "unchanged" makes a
    // block of 10 bytes.
    CGlobalBlock block = CGlobalBlock::CopyOf(
        std::span(reinterpret_cast<const std::uint8_t*>(text.c_str()), text.size() + 1));
    clipboard.SetData(CF_TEXT, block);
}

class FavClipboardTest : public ::testing::Test {
protected:
    ~FavClipboardTest() override {
        CClipboard clipboard;
        clipboard.Empty();
    }
    TempFolder m_disk;
    CodePageText m_cp = SystemCodePageText();
};

TEST_F(FavClipboardTest, ACopiedDocumentIsItsPathFieldThenItsBytesAndAFileList) {
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    std::string bytes("\x00\xFF curve\r\n", 10);
    m_disk.MakeFile("sweep.cvd", bytes);
    ASSERT_TRUE(CopyDocumentToClipboard(nullptr, kDocumentFormat, m_disk / "sweep.cvd"));

    const auto block = ClipboardBytes(kDocumentFormat);
    ASSERT_TRUE(block);
    // The path sits at the front of the field and zeros fill the rest, so the document starts at
    // offset 260 and the whole block here has 270 bytes.
    std::vector<std::uint8_t> expected(260, 0);
    const std::string path = m_disk / "sweep.cvd";
    std::copy(path.begin(), path.end(), expected.begin());
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(*block, expected);
    EXPECT_EQ(ClipboardFileList(), std::vector<std::string>{path});
    EXPECT_TRUE(ClipboardOffersFiles(kDocumentFormat));
}

TEST_F(FavClipboardTest, PastingACopiedDocumentGivesByteIdenticalFilesUnderFreeNames) {
    std::string bytes;
    // As 7 is odd, i * 7 runs through all 256 byte values before repeating, so zeros and line ends
    // are covered too.
    for (int i = 0; i < 3000; ++i) {
        bytes += static_cast<char>(i * 7);
    }
    m_disk.MakeFolder("from");
    m_disk.MakeFolder("to");
    m_disk.MakeFile("from\\sweep.cvd", bytes);
    ASSERT_TRUE(CopyDocumentToClipboard(nullptr, kDocumentFormat, m_disk / "from\\sweep.cvd"));
    // The target starts empty and the clipboard is filled once, so each round finds the names of
    // the rounds before it taken and moves on to the next one.
    for (const char* name : {"sweep.cvd", "Copy of sweep.cvd", "Copy (1) of sweep.cvd"}) {
        ASSERT_TRUE(PasteIntoFolder(nullptr, kDocumentFormat, m_disk / "to", Prefixes(), m_cp));
        EXPECT_EQ(FileContent(m_disk / "to\\" + name), bytes) << name;
    }
    ASSERT_TRUE(PasteIntoFolder(nullptr, kDocumentFormat, m_disk / "from", Prefixes(), m_cp));
    EXPECT_EQ(FileContent(m_disk / "from\\sweep.cvd"), bytes) << "the original is not overwritten";
    EXPECT_EQ(FileContent(m_disk / "from\\Copy of sweep.cvd"), bytes);
}

TEST_F(FavClipboardTest, ACutDeletesTheDocumentOnlyOnceItsCopyIsOnTheClipboard) {
    m_disk.MakeFile("sweep.cvd", "curve");
    ASSERT_TRUE(CutDocumentToClipboard(nullptr, kDocumentFormat, m_disk / "sweep.cvd"));
    EXPECT_FALSE(FileExists(m_disk / "sweep.cvd"));
    const auto block = ClipboardBytes(kDocumentFormat);
    ASSERT_TRUE(block);
    EXPECT_EQ(std::string(block->begin() + 260, block->end()), "curve");

    // Known text replaces the block of the first cut, so the checks below can tell whether the
    // failing cut touched the clipboard.
    PutText("unchanged");
    EXPECT_FALSE(CutDocumentToClipboard(nullptr, kDocumentFormat, m_disk / "missing.cvd"));
    EXPECT_FALSE(ClipboardBytes(kDocumentFormat));
    EXPECT_TRUE(ClipboardBytes(CF_TEXT)) << "a failed copy leaves the clipboard as it was";
}

TEST_F(FavClipboardTest, ABlockShorterThanItsPathFieldPastesNothing) {
    {
        // The inner scope lets go of the clipboard before PasteIntoFolder runs.
        CClipboard clipboard;
        clipboard.Empty();
        // 100 bytes end inside the 260-byte path field, so there is no document part to paste.
        CGlobalBlock block = CGlobalBlock::CopyOf(std::vector<std::uint8_t>(100, 'x'));
        ASSERT_TRUE(clipboard.SetData(kDocumentFormat, block));
    }
    EXPECT_FALSE(PasteIntoFolder(nullptr, kDocumentFormat, m_disk.Path(), Prefixes(), m_cp));
    WIN32_FIND_DATAA found{};
    const HANDLE find = FindFirstFileA((m_disk / "*.cvd").c_str(), &found);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "no file was made";
    if (find != INVALID_HANDLE_VALUE) {
        FindClose(find);
    }
}

TEST_F(FavClipboardTest, ACopiedFolderIsPastedAsAFileListCopy) {
    m_disk.MakeFolder("Bass");
    m_disk.MakeFile("Bass\\slap.cvd", "slap");
    m_disk.MakeFolder("to");
    ASSERT_TRUE(CopyFolderToClipboard(nullptr, m_disk / "Bass"));
    // Without a block in the document format, the paste below has only the file list to work from.
    EXPECT_FALSE(ClipboardBytes(kDocumentFormat));
    EXPECT_EQ(ClipboardFileList(), std::vector<std::string>{m_disk / "Bass"});
    ASSERT_TRUE(PasteIntoFolder(nullptr, kDocumentFormat, m_disk / "to", Prefixes(), m_cp));
    EXPECT_EQ(FileContent(m_disk / "to\\Bass\\slap.cvd"), "slap");
    EXPECT_TRUE(FileExists(m_disk / "Bass\\slap.cvd"));
}

} // namespace
} // namespace curvio
