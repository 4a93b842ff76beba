#include "core/app/startup_rules.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(TempMergePath, AddsABackslashOnlyWhenMissing) {
    EXPECT_EQ(TempMergePath("C:\\Temp"), "C:\\Temp\\crvmerge.mid");
    EXPECT_EQ(TempMergePath("C:\\Temp\\"), "C:\\Temp\\crvmerge.mid");
    EXPECT_EQ(TempMergePath(""), "\\crvmerge.mid");
}

TEST(HandoffPath, KeepsAtMost259Characters) {
    EXPECT_EQ(HandoffPath("C:\\a.cvd"), "C:\\a.cvd");
    std::string long_path = "C:\\" + std::string(297, 'x');
    ASSERT_EQ(long_path.size(), 300u);
    EXPECT_EQ(HandoffPath(long_path), long_path.substr(0, 259));
    EXPECT_EQ(HandoffPath(long_path.substr(0, 259)).size(), 259u);
}

TEST(HandoffBlock, ReadsUpToTheTerminatorAndNeverPastThe259thCharacter) {
    const std::string full(300, 'x');
    EXPECT_EQ(ReadHandoffBlock(WriteHandoffBlock("C:\\a.cvd")), "C:\\a.cvd");
    EXPECT_EQ(ReadHandoffBlock(WriteHandoffBlock(full)), full.substr(0, 259));
    // A block written by another program: no terminator at all, or text after the first one.
    std::array<char, kHandoffBlockSize> foreign;
    foreign.fill('y');
    EXPECT_EQ(ReadHandoffBlock(foreign), std::string(259, 'y'));
    foreign[3] = '\0';
    EXPECT_EQ(ReadHandoffBlock(foreign), "yyy");
    EXPECT_EQ(ReadHandoffBlock(std::span<const char>(foreign).first(2)), "yy");
}

TEST(ShowMaximized, NeedsTheStoredStateAndAQualifyingStart) {
    struct Case {
        bool wasMaximized, startSwitch, hasShowCommand;
        uint32_t showCommand;
        bool expected;
    };
    const Case cases[] = {
        {false, true, true, 1, false}, // never maximised at close
        {true, true, false, 0, true},  // the start switch alone is enough
        {true, true, true, 7, true},   // ... even when started minimised
        {true, false, false, 0, false}, {true, false, true, 0, true}, // hide
        {true, false, true, 1, true},                                 // normal
        {true, false, true, 4, true},                                 // no activate
        {true, false, true, 5, true},                                 // show
        {true, false, true, 2, false},                                // minimised
        {true, false, true, 3, false},                                // maximised
        {true, false, true, 7, false},  // minimised without activation
        {true, false, true, 8, false},  // show without activation
        {true, false, true, 9, false},  // restore
        {true, false, true, 10, false}, // default
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowMaximized(c.wasMaximized, c.startSwitch, c.hasShowCommand, c.showCommand),
                  c.expected)
            << c.wasMaximized << c.startSwitch << c.hasShowCommand << " " << c.showCommand;
}

TEST(ChooseMessageBoxStyle, CaptionFollowsTheIconAndPlainBoxesGetAnExclamation) {
    struct Case {
        uint32_t type;
        MessageCaption caption;
        uint32_t shownType;
    };
    const Case cases[] = {
        {0x10, MessageCaption::Error, 0x10},
        {0x14, MessageCaption::Error, 0x14},
        {0x20, MessageCaption::Question, 0x20},
        {0x23, MessageCaption::Question, 0x23},
        {0x30, MessageCaption::Warning, 0x30},
        {0x40, MessageCaption::Information, 0x40},
        {0x41, MessageCaption::Information, 0x41},
        // No icon: the application name, and an exclamation for the usual button sets.
        {0x00, MessageCaption::ApplicationName, 0x30},
        {0x01, MessageCaption::ApplicationName, 0x31},
        {0x03, MessageCaption::ApplicationName, 0x33},
        {0x04, MessageCaption::ApplicationName, 0x34},
        {0x4004, MessageCaption::ApplicationName, 0x4034}, // help button kept
        {0x02, MessageCaption::ApplicationName, 0x02},     // abort, retry, ignore
        {0x05, MessageCaption::ApplicationName, 0x05},     // retry, cancel
        {0x06, MessageCaption::ApplicationName, 0x06},     // cancel, try again, continue
        // Icon bits that are no known icon: the application name, unchanged.
        {0x50, MessageCaption::ApplicationName, 0x50},
    };
    for (const Case& c : cases) {
        MessageBoxStyle style = ChooseMessageBoxStyle(c.type);
        EXPECT_EQ(style.caption, c.caption) << std::hex << c.type;
        EXPECT_EQ(style.type, c.shownType) << std::hex << c.type;
    }
}

TEST(AbbreviatePath, KeepsTheRootTrailingFoldersAndTheName) {
    EXPECT_EQ(AbbreviatePath("C:\\a\\b.cvd", 30), "C:\\a\\b.cvd");
    EXPECT_EQ(AbbreviatePath("C:\\Music\\Projects\\2026\\Winter\\strings.cvd", 30),
              "C:\\...\\2026\\Winter\\strings.cvd");
    EXPECT_EQ(AbbreviatePath("C:\\Music\\Projects\\2026\\Winter\\strings.cvd", 25),
              "C:\\...\\Winter\\strings.cvd");
    EXPECT_EQ(AbbreviatePath("C:\\Music\\Projects\\a_very_long_document_name.cvd", 20),
              "a_very_long_document_name.cvd");
    EXPECT_EQ(AbbreviatePath("\\\\server\\share\\deep\\deeper\\x.cvd", 26),
              "\\\\server\\share\\...\\x.cvd");
}

} // namespace
} // namespace curvio
