/*
 * Turns a drawn picture into text and compares it byte for byte with the stored text of the same
 * name, or replaces that text when the environment asks for it. MatchesGolden drives the helpers:
 * fixtures are found through GoldenPath, while pictures for inspection go through OutputPath, so a
 * plain comparison leaves the fixtures untouched. The text starts with a line holding the size,
 * which lets a mismatch be told apart as a wrong size or as wrong pixels.
 */
#include "golden.h"

#include "png_dump.h"
#include "raster_test_util.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace curvio::test {

namespace {

const char kMagic[] = "curvio-picture";

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(CURVIO_TEST_DATA) / "raster" / (name + ".txt");
}

std::filesystem::path OutputPath(const std::string& name, const char* suffix) {
    const std::filesystem::path dir = std::filesystem::path(CURVIO_TEST_OUTPUT) / "raster";
    // Does nothing if the directory exists, so callers can open the returned path straight away.
    std::filesystem::create_directories(dir);
    return dir / (name + suffix);
}

std::string ToText(const Picture& picture) {
    std::ostringstream text;
    text << kMagic << ' ' << picture.Width() << ' ' << picture.Height() << '\n';
    for (const std::string& row : PictureRows(picture)) {
        text << row << '\n';
    }
    return text.str();
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps '\n' from being translated on Windows; the comparison reads in binary too
    // and needs identical bytes.
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

} // namespace

::testing::AssertionResult MatchesGolden(const Picture& picture, const std::string& name) {
    // Written before any return, so the PNG is there whether the comparison passes, fails or is
    // replaced by an update.
    WritePng(picture, DefaultCanvasPalette(), OutputPath(name, ".png").string());
    const std::string actual = ToText(picture);
    const std::filesystem::path golden = GoldenPath(name);
    const char* update = std::getenv("CURVIO_UPDATE_GOLDEN");
    // Unset, empty or starting with '0' means compare; "1" means rewrite. An updating run succeeds
    // for whatever was drawn.
    if (update != nullptr && *update != '\0' && *update != '0') {
        std::filesystem::create_directories(golden.parent_path());
        if (!WriteText(golden, actual)) {
            return ::testing::AssertionFailure() << "cannot write " << golden.string();
        }
        return ::testing::AssertionSuccess() << "rewrote " << golden.string();
    }
    std::ifstream file(golden, std::ios::binary);
    if (!file) {
        return ::testing::AssertionFailure() << "no golden picture " << golden.string()
                                             << " (run with CURVIO_UPDATE_GOLDEN=1 to create it)";
    }
    const std::string expected((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    if (expected == actual) {
        return ::testing::AssertionSuccess();
    }
    const std::filesystem::path actualPath = OutputPath(name, ".actual.txt");
    WriteText(actualPath, actual);
    // Name the first differing pixels so the failure says where the rendering changed.
    std::istringstream want(expected), got(actual);
    std::string wantLine, gotLine;
    std::getline(want, wantLine);
    std::getline(got, gotLine);
    auto failure = ::testing::AssertionFailure() << name << " differs from its golden picture";
    // With different sizes the rows would not line up, so no pixels are compared.
    if (wantLine != gotLine) {
        return failure << ": header \"" << wantLine << "\" expected, \"" << gotLine << "\" drawn";
    }
    // Every differing pixel found is counted but just the first eight are listed: 20 differences
    // give eight lines and a total of 20.
    int reported = 0, differing = 0;
    for (int y = 0; std::getline(want, wantLine) && std::getline(got, gotLine); ++y) {
        for (std::size_t x = 0; x < wantLine.size() && x < gotLine.size(); ++x) {
            if (wantLine[x] != gotLine[x]) {
                ++differing;
                if (reported++ < 8) {
                    failure << "\n  pixel (" << x << ", " << y << "): slot " << wantLine[x]
                            << " expected, " << gotLine[x] << " drawn";
                }
            }
        }
    }
    return failure << "\n  " << differing << " pixels differ; actual picture in "
                   << actualPath.string();
}

} // namespace curvio::test
