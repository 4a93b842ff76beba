// The CAL texts of the resource module that hand an SMF image over: both compositions (clipboard:
// header + target text; merge file: header + merge part + target text + " )") must be balanced
// programs with either header, with the path and the track reaching the program intact.
#include "core/midi/template_format.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::string WindowsPath(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

class HandOverProgram : public ::testing::Test {
protected:
    void SetUp() override {
        module_ =
            LoadLibraryExA(WindowsPath(CRVRES_DLL).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << GetLastError();
    }
    void TearDown() override {
        if (module_)
            FreeLibrary(module_);
    }
    std::string Text(UINT id) const {
        char buffer[4096] = {};
        const int n = LoadStringA(module_, id, buffer, sizeof buffer);
        return std::string(buffer, n > 0 ? n : 0);
    }

    HMODULE module_ = nullptr;
};

// The nesting depth at the end of a program, counting as the host reads it: strings and
// comments hold no parentheses; -1 when a parenthesis closes nothing.
int Depth(const std::string& program) {
    int depth = 0;
    bool inString = false, inComment = false;
    for (const char c : program) {
        if (inComment) {
            inComment = c != '\n';
        } else if (inString) {
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == ';') {
            inComment = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth < 0) {
            return -1;
        }
    }
    return depth;
}

TEST_F(HandOverProgram, BothCompositionsAreBalancedWithEitherHeader) {
    const std::string path = "C:\\users\\a b;c\\Temp\\crvmerge.mid";
    for (const UINT header : {408u, 412u}) {
        for (const UINT target : {UINT(IDS_SMF_FIXED_TARGET), UINT(IDS_SMF_CHOSEN_TARGET)}) {
            SCOPED_TRACE(testing::Message() << header << " " << target);
            ASSERT_FALSE(Text(header).empty());
            const std::string targetText = curvio::FormatTemplate(Text(target), {-3});
            const std::string clipboard = Text(header) + targetText;
            const std::string merge = Text(header) +
                                      curvio::FormatTemplate(Text(IDS_SMF_MERGE_FILE), {path}) +
                                      targetText + " )";
            EXPECT_EQ(Depth(clipboard), 0) << clipboard;
            EXPECT_EQ(Depth(merge), 0) << merge;
            EXPECT_NE(merge.find("(FileMerge \"" + path + "\")"), std::string::npos) << merge;
            EXPECT_NE(clipboard.find("(TrackSelect 1 -3)"), std::string::npos) << clipboard;
            EXPECT_NE(clipboard.find("(EditPaste 0)"), std::string::npos) << clipboard;
        }
    }
    EXPECT_EQ(Depth(curvio::FormatTemplate(Text(IDS_HOST_SELECT_TRACK), {255})), 0);
}

} // namespace
