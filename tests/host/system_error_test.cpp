// ShowSystemError: the system's text after an optional prefix, string 154 where the system has
// none, nothing for code 0.
#include "framework/system/system_error.h"
#include "recording_prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(ShowSystemError, ComposesPrefixAndSystemText) {
    const std::string fileNotFound = SystemMessageText(ERROR_FILE_NOT_FOUND).value_or("");
    ASSERT_FALSE(fileNotFound.empty());
    EXPECT_NE(fileNotFound.back(), '\n');
    const struct {
        const char* prefix;
        DWORD code;
        const char* expected; // nullptr: nothing shown
    } cases[] = {
        {"Could not write C:\\t.mid", ERROR_FILE_NOT_FOUND, nullptr},
        {"", ERROR_FILE_NOT_FOUND, nullptr},
        {"Could not write C:\\t.mid", 0x2000ABCD, "Could not write C:\\t.mid\r\nDDE failed"},
        {"", 0x2000ABCD, "DDE failed"},
        {"Could not write C:\\t.mid", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prefix << " / " << c.code);
        test::CRecordingPrompt prompt;
        prompt.texts[kIdsGenericFailure] = "DDE failed";
        ShowSystemError(prompt, c.prefix, c.code, 7);
        if (c.code == 0) {
            EXPECT_TRUE(prompt.shown.empty());
            continue;
        }
        ASSERT_EQ(prompt.shown.size(), 1u);
        std::string expected;
        if (c.expected) {
            expected = c.expected;
        } else {
            if (*c.prefix)
                expected.append(c.prefix).append("\r\n");
            expected += fileNotFound;
        }
        EXPECT_EQ(prompt.shown[0].text, expected);
        EXPECT_EQ(prompt.shown[0].type, UINT(MB_ICONERROR));
        EXPECT_EQ(prompt.shown[0].helpId, 7u);
    }
}

} // namespace
