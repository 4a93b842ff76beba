#include "core/app/shell_registration.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

const char kExe[] = "C:\\PROGRA~1\\Curvio\\curvio.exe";

TEST(FileTypeRegistration, DdeOpeningForATemplateWithoutWindowTitle) {
    auto entries = FileTypeRegistration({"", ".cvd", "Curvio.Document", "Curve document"}, kExe);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->type, (ShellKeyDefault{"Curvio.Document", "Curve document"}));
    EXPECT_EQ(entries->defaultIcon,
              (ShellKeyDefault{"Curvio.Document\\DefaultIcon", std::string(kExe) + ",1"}));
    ASSERT_TRUE(entries->ddeExec);
    EXPECT_EQ(*entries->ddeExec,
              (ShellKeyDefault{"Curvio.Document\\shell\\open\\ddeexec", "[open(\"%1\")]"}));
    EXPECT_EQ(entries->openCommand, (ShellKeyDefault{"Curvio.Document\\shell\\open\\command",
                                                     std::string(kExe) + " /dde"}));
    ASSERT_TRUE(entries->extension);
    EXPECT_EQ(*entries->extension, (ShellKeyDefault{".cvd", "Curvio.Document"}));
}

TEST(FileTypeRegistration, WindowTitleOpensThroughTheCommandLineWithTheQuotedFile) {
    auto entries = FileTypeRegistration({"Curvio", ".cvd", "Curvio.Document", "Curves"}, kExe);
    ASSERT_TRUE(entries);
    EXPECT_FALSE(entries->ddeExec);
    EXPECT_EQ(entries->openCommand.value, std::string(kExe) + " \"%1\"");
}

TEST(FileTypeRegistration, AProgramPathWithBlanksIsQuotedInTheOpenCommandOnly) {
    const std::string exe = "C:\\Program Files\\Curvio\\curvio.exe";
    auto dde = FileTypeRegistration({"", ".cvd", "Curvio.Document", "Curves"}, exe);
    ASSERT_TRUE(dde);
    EXPECT_EQ(dde->openCommand.value, "\"" + exe + "\" /dde");
    EXPECT_EQ(dde->defaultIcon.value, exe + ",1");
    auto titled = FileTypeRegistration({"Curvio", ".cvd", "Curvio.Document", "Curves"}, exe);
    ASSERT_TRUE(titled);
    EXPECT_EQ(titled->openCommand.value, "\"" + exe + "\" \"%1\"");
}

TEST(FileTypeRegistration, NameExtensionAndIdFallbacks) {
    EXPECT_FALSE(FileTypeRegistration({"", ".cvd", "", "Curve document"}, kExe));

    auto unnamed = FileTypeRegistration({"", ".cvd", "Curvio.Document", ""}, kExe);
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->type.value, "Curvio.Document");

    auto noExtension = FileTypeRegistration({"", "", "Curvio.Document", "Curves"}, kExe);
    ASSERT_TRUE(noExtension);
    EXPECT_FALSE(noExtension->extension);
    EXPECT_TRUE(noExtension->ddeExec);

    auto list = FileTypeRegistration({"", ".cvd;.crv", "Curvio.Document", "Curves"}, kExe);
    ASSERT_TRUE(list && list->extension);
    EXPECT_EQ(list->extension->key, ".cvd");
    EXPECT_EQ(FirstExtension(";.crv"), "");
}

} // namespace
} // namespace curvio
