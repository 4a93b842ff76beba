/*
 * Checks the wording that the information bar and pasted copies get from the string resources. The
 * fixture loads the resource module and makes it the current resource handle for the length of a
 * test, so InfoBarTextsOf, LoadResString and ResourceCopyNamePrefixes read the real strings.
 */
#include "windows_path.h"

#include "favorites/fav_info_texts.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

// The texts as the program's resource module words them.
class FavInfoTextsTest : public ::testing::Test {
protected:
    // Loading as a data file maps the module for its resources without running code in it. A
    // failed load shows up in the first test's ASSERT.
    FavInfoTextsTest()
        : m_resources(LoadLibraryExA(test::WindowsPath(CURVIO_RESOURCES).c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE)) {
        SetResourceHandle(m_resources);
    }
    ~FavInfoTextsTest() override {
        // The handle is cleared before the module is freed, so no later lookup can reach an
        // unloaded module.
        SetResourceHandle(nullptr);
        FreeLibrary(m_resources);
    }
    HMODULE m_resources;
};

TEST_F(FavInfoTextsTest, TheInformationBarNamesKindParameterAndTimeBase) {
    ASSERT_NE(m_resources, nullptr);
    const std::string none = "No parameter";
    const struct {
        EventKind kind;
        FavInfoTexts texts;
    } cases[] = {
        {EventKind::PitchWheel, {"Pitch wheel", none, "480 TPQN"}},
        {EventKind::ChannelPressure, {"Channel pressure", none, "480 TPQN"}},
        {EventKind::ControlChange, {LoadResString(IDS_KIND_CONTROLLER), "7 Volume", "480 TPQN"}},
        {EventKind::Rpn, {LoadResString(IDS_KIND_RPN), "7 Volume", "480 TPQN"}},
        {EventKind::Nrpn, {LoadResString(IDS_KIND_NRPN), "7 Volume", "480 TPQN"}},
        {static_cast<EventKind>(7), {"", none, "480 TPQN"}},
    };
    for (const auto& c : cases) {
        // The summary carries a parameter name in every row, yet pitch wheel, channel pressure and
        // the unknown kind 7 must still answer "No parameter".
        const ThumbnailSummary summary{c.kind, "7 Volume", 480};
        EXPECT_EQ(InfoBarTextsOf(&summary), c.texts) << static_cast<int>(c.kind);
        // Three rows take their expected kind from the same resources as the code under test. If
        // such a string were empty on both sides the comparison would pass, so emptiness is
        // checked separately for kinds below 5.
        EXPECT_FALSE(c.texts.kind.empty() && static_cast<int>(c.kind) < 5)
            << "a kind name is missing";
    }
    EXPECT_EQ(InfoBarTextsOf(nullptr), FavInfoTexts{});
}

TEST_F(FavInfoTextsTest, PastedCopiesAreNamedCopyOfThenNumbered) {
    const CopyNamePrefixes prefixes = ResourceCopyNamePrefixes();
    EXPECT_EQ(prefixes.first, "Copy of ");
    EXPECT_EQ(prefixes.numbered(1), "Copy (1) of ");
    EXPECT_EQ(prefixes.numbered(12), "Copy (12) of ");
}

} // namespace
} // namespace curvio
