/*
 * Runs ParseOptions on argument lists and checks both the Options it fills in and the OptionsError
 * it throws. One test covers the defaults and accepted switches, the other the refusals and their
 * wording.
 */
#include "options.h"

#include <gtest/gtest.h>

namespace curvio::stub {
namespace {

TEST(HostOptions, DefaultsAndEverySwitchInBothSpellings) {
    const Options none = ParseOptions({});
    EXPECT_FALSE(none.busy);
    EXPECT_TRUE(none.logPath.empty());
    EXPECT_EQ(none.quitAfter, 0);
    EXPECT_EQ(none.track, 0);
    EXPECT_EQ(none.timebase, 120);

    // A value may follow an equals sign or come as the next argument, and a repeated --dll-dir
    // adds a folder in the order given instead of replacing the first.
    const Options all =
        ParseOptions({"--busy", "--log=C:\\a b\\host.log", "--quit-after", "3", "--track=255",
                      "--timebase", "480", "--delay=250", "--dll-dir", "C:\\x", "--dll-dir=D:\\"});
    EXPECT_TRUE(all.busy);
    EXPECT_EQ(all.logPath, "C:\\a b\\host.log");
    EXPECT_EQ(all.quitAfter, 3);
    EXPECT_EQ(all.track, 255);
    EXPECT_EQ(all.timebase, 480);
    EXPECT_EQ(all.delayMs, 250);
    EXPECT_EQ(all.dllDirs, (std::vector<std::string>{"C:\\x", "D:\\"}));
}

TEST(HostOptions, RefusesBadArgumentsNamingThem) {
    // Each text is a fragment that what() must contain, so "from 1" is enough to pin the lower
    // bound of --quit-after.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--track=256"}, "--track needs a whole number from 0 to 255, not \"256\""},
        {{"--track=-1"}, "not \"-1\""},
        {{"--quit-after=0"}, "from 1"},
        {{"--timebase=12x"}, "not \"12x\""},
        {{"--log"}, "--log needs a value"},
        {{"--log="}, "--log needs a file path"},
        {{"--busy=yes"}, "--busy takes no value"},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"song.mid"}, "unknown argument \"song.mid\""},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseOptions(args);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << args[0] << " was accepted";
        } catch (const OptionsError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace curvio::stub
