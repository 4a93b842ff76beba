// The CAL texts of the resource module that hand an SMF image over: both compositions (clipboard:
// header + target text; merge file: header + merge part + target text + " )") must be balanced
// programs with either header, with the path and the track reaching the program intact.
#include "core/template_format.h"
#include "resources/resource_ids.h"

#include "cal_depth.h"
#include "windows_path.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

using curvio::test::WindowsPath;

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

using curvio::test::FinalDepth;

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
            EXPECT_EQ(FinalDepth(clipboard), 0) << clipboard;
            EXPECT_EQ(FinalDepth(merge), 0) << merge;
            EXPECT_NE(merge.find("(FileMerge \"" + path + "\")"), std::string::npos) << merge;
            EXPECT_NE(clipboard.find("(TrackSelect 1 -3)"), std::string::npos) << clipboard;
            EXPECT_NE(clipboard.find("(EditPaste 0)"), std::string::npos) << clipboard;
        }
    }
    EXPECT_EQ(FinalDepth(curvio::FormatTemplate(Text(IDS_HOST_SELECT_TRACK), {255})), 0);
}

} // namespace
