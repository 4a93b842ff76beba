/*
 * Runs tables of drive, UNC and relative paths through SplitPath and ShortenPathToFit. SplitPath
 * is checked part by part and then by joining location and name again. ShortenPathToFit asks a
 * callback whether a candidate text fits; here the callback counts characters.
 */
#include "core/path_parts.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(SplitPath, TakesThePathApartAtItsLastSeparatorAndTheNamesLastDot) {
    const struct {
        const char* path;
        const char* root;
        const char* folder;
        const char* name;
        const char* stem;
        const char* extension;
    } cases[] = {
        {"C:\\Music\\strings.cvd", "C:\\", "C:\\Music", "strings.cvd", "strings", ".cvd"},
        {"strings.cvd", "", "", "strings.cvd", "strings", ".cvd"},          // no folder
        {"C:\\Music\\README", "C:\\", "C:\\Music", "README", "README", ""}, // no extension
        {"C:\\my.songs\\take", "C:\\", "C:\\my.songs", "take", "take", ""}, // dot in folder
        {"C:\\a.b\\c.d.cvd", "C:\\", "C:\\a.b", "c.d.cvd", "c.d", ".cvd"},  // last dot counts
        {"C:\\Music\\", "C:\\", "C:\\Music", "", "", ""},                   // trailing separator
        {"C:/Music\\2026/take.mid", "C:/", "C:/Music\\2026", "take.mid", "take", ".mid"}, // both
        {"C:\\curvio.exe", "C:\\", "C:", "curvio.exe", "curvio", ".exe"}, // drive's top
        {"C:", "C:", "C:", "", "", ""},                                   // drive only
        {"C:\\", "C:\\", "C:", "", "", ""},
        {"C:take.cvd", "C:", "C:", "take.cvd", "take", ".cvd"}, // drive-relative
        {"\\\\server\\share\\dir\\x.cvd", "\\\\server\\share\\", "\\\\server\\share\\dir", "x.cvd",
         "x", ".cvd"}, // UNC
        {"\\\\server\\share\\x.cvd", "\\\\server\\share\\", "\\\\server\\share", "x.cvd", "x",
         ".cvd"},
        {"\\\\server\\share", "\\\\server\\share", "\\\\server\\share", "", "", ""}, // share only
        {"\\Music\\x", "", "\\Music", "x", "x", ""},                                 // drive's root
        {".cvd", "", "", ".cvd", "", ".cvd"},
        {"take.", "", "", "take.", "take", "."},
        {"", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.root, c.root);
        EXPECT_EQ(parts.folder, c.folder);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.stem, c.stem);
        EXPECT_EQ(parts.extension, c.extension);
        // The location and the name together are the whole path.
        EXPECT_EQ(std::string(parts.location) + std::string(parts.name), c.path);
    }
}

// Folders go from the left and one "..." stands for them. The full path has 34 characters; without
// Music it has 3 + 4 + 9 + 5 + 11 = 32, without Projects too 23. With no folder left it has 18,
// and that form is returned even for room 17.
TEST(ShortenPathToFit, DropsFoldersAfterTheRootUntilThePathFits) {
    // The rows keep pointers into this string, so it must outlive them unchanged.
    const std::string path = "C:\\Music\\Projects\\2026\\strings.cvd";
    const struct {
        const char* path;
        size_t room; // how many characters fit
        const char* shortened;
    } cases[] = {
        {path.c_str(), 100, "C:\\Music\\Projects\\2026\\strings.cvd"},
        {path.c_str(), 32, "C:\\...\\Projects\\2026\\strings.cvd"},
        {path.c_str(), 23, "C:\\...\\2026\\strings.cvd"},
        {path.c_str(), 17, "C:\\...\\strings.cvd"},
        {path.c_str(), 5, "C:\\...\\strings.cvd"}, // the shortest form, though it does not fit
        {"\\\\server\\share\\deep\\x.cvd", 20, "\\\\server\\share\\...\\x.cvd"},
        {"C:\\strings.cvd", 5, "C:\\strings.cvd"}, // nothing between the root and the name
        {"strings.cvd", 5, "strings.cvd"},
    };
    for (const auto& c : cases) {
        // The limit is inclusive: a text of 32 characters fits in room 32.
        const auto fits = [&](std::string_view text) { return text.size() <= c.room; };
        EXPECT_EQ(ShortenPathToFit(c.path, fits), c.shortened) << c.path << " in " << c.room;
    }
}

} // namespace
} // namespace curvio
