#include "core/app/dropped_files.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(DroppedFiles, OnlyTheFileNamesExtensionCountsWhateverItsCase) {
    const struct {
        const char* path;
        bool document;
    } cases[] = {
        {"C:\\songs\\swell.cvd", true},
        {"C:\\songs\\SWELL.CVD", true},
        {"swell.Cvd", true},
        {".cvd", true},
        {"C:\\songs\\swell.cvd.txt", false},
        {"C:\\songs.cvd\\notes", false}, // the extension of a folder
        {"C:\\songs\\swellcvd", false},
        {"C:/songs/swell.cvd", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasExtension(c.path, ".cvd"), c.document) << c.path;
}

TEST(DroppedFiles, AListSplitsIntoDocumentsAndOthersInItsOrder) {
    const std::vector<std::string> dropped{"a.cvd", "notes.txt", "B.CVD", "big.mid", "c.cvd"};
    EXPECT_EQ(SortDroppedFiles(dropped, ".cvd"),
              (DroppedFiles{{"a.cvd", "B.CVD", "c.cvd"}, {"notes.txt", "big.mid"}}));
    EXPECT_EQ(SortDroppedFiles({}, ".cvd"), DroppedFiles{});
}

} // namespace
} // namespace curvio
