// File > Import Presets after its two dialogs: the documents written into a real folder, the
// questions before replacing, the messages for what cannot be written, and the question
// dialog itself driven from its modal loop.
#include "core/document/cvd_file.h"
#include "core/midi/template_format.h"
#include "mainframe/presets/import_presets_command.h"
#include "mainframe/presets/preset_import.h"
#include "resources/resource_ids.h"
#include "support/dialog_driver.h"
#include "support/menu_reading.h"
#include "support/resource_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using curvio::test::ReadBytes;

// The band top curvio-cli writes for unless told otherwise.
constexpr int kCliBandTop = 320;
const char* const kPresets[] = {"Slow Swell", "Ramp", "Short Keys"};

struct Shown {
    std::string text;
    UINT type;
    DWORD helpId;
};

// Opens no box: Show notes its arguments and answers OK at once, so a test cannot hang on a
// message. The texts are the real resource strings, which lets a test build the wording it expects
// with LoadResString.
class RecordingPrompt : public IUserPrompt {
public:
    std::string Text(UINT id) const override { return LoadResString(id); }
    int Show(const std::string& text, UINT type, DWORD helpId) override {
        shown.push_back({text, type, helpId});
        return IDOK;
    }
    std::vector<Shown> shown;
};

// Answers the import's questions from a script and notes what was asked.
class ScriptedChoices : public IPresetImportChoices {
public:
    int AskReplace(const std::string& path) override {
        asked.push_back(path);
        // With the script used up the answer is No, so an unplanned question leaves the existing
        // file alone, and it still appears in asked.
        if (replaceAnswers.empty())
            return IDNO;
        const int answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseOtherPath(const std::string& folder,
                                               const std::string& fileName) override {
        otherPathFor.push_back(folder + "|" + fileName);
        if (otherPaths.empty())
            return std::nullopt;
        // Copied before pop_front, which destroys the element that front refers to.
        std::optional<std::string> path = otherPaths.front();
        otherPaths.pop_front();
        return path;
    }
    std::deque<int> replaceAnswers;
    std::deque<std::optional<std::string>> otherPaths;
    std::vector<std::string> asked;
    std::vector<std::string> otherPathFor;
};

std::string Content(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

class PresetImportTest : public curvio::test::ResourceModuleTest {
protected:
    void SetUp() override {
        // The documents lie one level below m_root, so a preset name that climbs out with ".."
        // would still land inside the folder that TearDown removes. Anything left by a run that
        // broke off is deleted before the folders are made.
        m_root = fs::temp_directory_path() / curvio::test::PerTestName("PresetImportTest");
        m_folder = m_root / "documents";
        fs::remove_all(m_root);
        fs::create_directories(m_folder);
        // The closing backslash is part of the text, since Target and the expected messages append
        // the file name directly.
        m_folderText = m_folder.string() + "\\";
    }
    void TearDown() override {
        // Windows refuses to delete a read-only file, and one test leaves Ramp.cvd with that
        // attribute, so it is cleared first. The iterator throws when m_root does not exist, so a
        // test may remove m_folder but not m_root.
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            SetFileAttributesA(entry.path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(m_root);
    }

    // Returns the paths written, in the order of the presets. The notes in m_choices and m_prompt
    // add up from call to call, so a test that imports twice clears what it counts afresh.
    std::vector<std::string> Import(const std::string& presetFile) {
        return ImportPresetFile(Fixture(presetFile), m_folderText, kCliBandTop, m_choices,
                                m_prompt);
    }
    static std::string Fixture(const std::string& name) {
        return (fs::path(CURVIO_CLI_PRESETS) / name).string();
    }
    std::string Target(const std::string& preset) const { return m_folderText + preset + ".cvd"; }
    // Compares whole files byte by byte with the document lying beside the preset file. This rests
    // on kCliBandTop being the band top those documents were made with.
    void ExpectDocumentOfTheTool(const std::string& preset) {
        EXPECT_EQ(ReadBytes(Target(preset)),
                  ReadBytes(fs::path(CURVIO_CLI_PRESETS) / (preset + ".cvd")))
            << preset;
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no promised order. The sort compares character codes, so
        // capitals come first: "Good.cvd" stands before "escaped.cvd".
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_root;
    fs::path m_folder;
    std::string m_folderText;
    ScriptedChoices m_choices;
    RecordingPrompt m_prompt;
};

TEST_F(PresetImportTest, WritesTheDocumentsOfTheCommandLineToolAndAsksBeforeReplacing) {
    EXPECT_EQ(Import("presets.ini"), (std::vector<std::string>{Target("Slow Swell"), Target("Ramp"),
                                                               Target("Short Keys")}));
    for (const char* preset : kPresets)
        ExpectDocumentOfTheTool(preset);
    EXPECT_TRUE(m_choices.asked.empty());
    EXPECT_TRUE(m_prompt.shown.empty());

    // Again over the same folder: one question per existing document; No keeps it.
    for (const char* preset : kPresets)
        std::ofstream(Target(preset), std::ios::binary) << "old";
    // One answer for each of the three files, taken in preset order, so only Ramp is replaced. The
    // question for Short Keys shows that a Yes holds for one file only.
    m_choices.replaceAnswers = {IDNO, IDYES, IDNO};
    EXPECT_EQ(Import("presets.ini"), std::vector<std::string>{Target("Ramp")});
    EXPECT_EQ(m_choices.asked, (std::vector<std::string>{Target("Slow Swell"), Target("Ramp"),
                                                         Target("Short Keys")}));
    EXPECT_EQ(Content(Target("Slow Swell")), "old");
    ExpectDocumentOfTheTool("Ramp");
    EXPECT_EQ(Content(Target("Short Keys")), "old");

    // Yes to all answers the questions that would follow.
    m_choices.asked.clear();
    // A second question would find the script empty and be answered No, and fewer than three paths
    // would come back.
    m_choices.replaceAnswers = {IDC_YES_TO_ALL};
    EXPECT_EQ(Import("presets.ini").size(), 3u);
    EXPECT_EQ(m_choices.asked, std::vector<std::string>{Target("Slow Swell")});
    for (const char* preset : kPresets)
        ExpectDocumentOfTheTool(preset);
    EXPECT_TRUE(m_prompt.shown.empty());
    // Nothing but the documents: no temporary file stays.
    EXPECT_EQ(FolderNames(),
              (std::vector<std::string>{"Ramp.cvd", "Short Keys.cvd", "Slow Swell.cvd"}));
}

TEST_F(PresetImportTest, AReadOnlyDocumentIsSkippedWithItsMessageAndTheOthersWritten) {
    std::ofstream(Target("Ramp"), std::ios::binary) << "read-only";
    ASSERT_TRUE(SetFileAttributesA(Target("Ramp").c_str(), FILE_ATTRIBUTE_READONLY));
    // Only Ramp exists beforehand, so a single answer is enough. Yes is needed here: with No the
    // file would be skipped without reaching the check for the attribute.
    m_choices.replaceAnswers = {IDYES};
    EXPECT_EQ(Import("presets.ini"),
              (std::vector<std::string>{Target("Slow Swell"), Target("Short Keys")}));
    // The question comes first, the read-only check after it.
    EXPECT_EQ(m_choices.asked, std::vector<std::string>{Target("Ramp")});
    ASSERT_EQ(m_prompt.shown.size(), 1u);
    const Shown& message = m_prompt.shown[0];
    EXPECT_EQ(message.text,
              curvio::FormatTemplate(LoadResString(IDS_PRESET_WRITE_FAILED), {Target("Ramp")}) +
                  LoadResString(IDS_PRESET_READ_ONLY));
    EXPECT_EQ(message.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(Content(Target("Ramp")), "read-only");
}

TEST_F(PresetImportTest, AFailedWriteKeepsTheDocumentItWasToReplace) {
    std::ofstream(Target("Ramp"), std::ios::binary) << "old content";
    // Share mode 0 keeps everyone else from opening, replacing or deleting the file while the
    // handle is open. The file has no read-only attribute, so the failure comes from the write
    // itself.
    HANDLE lock =
        CreateFileA(Target("Ramp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    m_choices.replaceAnswers = {IDYES};
    const std::vector<std::string> written = Import("presets.ini");
    // Closed before the first assertion that can leave the test, and before Content reads the
    // file, which the lock would prevent. TearDown could not delete the file either while the
    // handle is open.
    CloseHandle(lock);
    EXPECT_EQ(written, (std::vector<std::string>{Target("Slow Swell"), Target("Short Keys")}));
    ASSERT_EQ(m_prompt.shown.size(), 1u);
    EXPECT_EQ(m_prompt.shown[0].text.find(
                  curvio::FormatTemplate(LoadResString(IDS_PRESET_WRITE_FAILED), {Target("Ramp")})),
              0u)
        << m_prompt.shown[0].text;
    EXPECT_TRUE(m_choices.otherPathFor.empty());
    EXPECT_EQ(Content(Target("Ramp")), "old content");
    EXPECT_EQ(FolderNames(),
              (std::vector<std::string>{"Ramp.cvd", "Short Keys.cvd", "Slow Swell.cvd"}));
}

TEST_F(PresetImportTest, NamesThatAreNoFileNamesAskForAnotherAndASecondPresetOfOneFileIsSkipped) {
    const std::string chosen = m_folderText + "escaped.cvd";
    // The first answer serves "..\escape", the second "CON", where nullopt stands for the user
    // giving up, so nothing is written for it.
    m_choices.otherPaths = {chosen, std::nullopt};
    EXPECT_EQ(Import("bad_presets.ini"), (std::vector<std::string>{Target("Good"), chosen}));
    // "..\escape" and "CON" are never tried: the user is told and asked for another name.
    EXPECT_EQ(m_choices.otherPathFor, (std::vector<std::string>{m_folderText + "|..\\escape.cvd",
                                                                m_folderText + "|CON.cvd"}));
    ASSERT_EQ(m_prompt.shown.size(), 3u);
    const std::string choose = LoadResString(IDS_PRESET_CHOOSE_OTHER_NAME);
    // Message 1 is of another kind: it reports GOOD, which comes between the two bad names in the
    // file.
    for (int i : {0, 2}) {
        SCOPED_TRACE(m_prompt.shown[i].text);
        EXPECT_EQ(m_prompt.shown[i].type, static_cast<UINT>(MB_ICONWARNING | MB_HELP));
        EXPECT_EQ(m_prompt.shown[i].helpId, 0x4000Au);
        EXPECT_NE(m_prompt.shown[i].text.find(choose), std::string::npos);
    }
    EXPECT_NE(m_prompt.shown[0].text.find(m_folderText + "..\\escape.cvd"), std::string::npos);
    // Names that differ in case alone mean one file on Windows, so GOOD.cvd would overwrite the
    // Good.cvd just written. The three arguments are the skipped preset, its file and the preset
    // that has the file already.
    EXPECT_EQ(m_prompt.shown[1].text, curvio::FormatTemplate(LoadResString(IDS_PRESET_SAME_FILE),
                                                             {"GOOD", "GOOD.cvd", "Good"}));
    // The preset "..\escape" is a line of two points at the start.
    EXPECT_EQ(curvio::ReadCurvioDocData(ReadBytes(chosen)).m_times,
              (std::vector<curvio::PointTime>{{0, 0}, {0, 0}}));
    ExpectDocumentOfTheTool("Good");
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Good.cvd", "escaped.cvd"}));
    EXPECT_FALSE(fs::exists(m_root / "escape.cvd"));
}

TEST_F(PresetImportTest, AFolderThatIsGoneAsksForAnotherNameAndAFileWithoutPresetsSaysSo) {
    fs::remove_all(m_folder);
    EXPECT_TRUE(Import("presets.ini").empty());
    // No other path is scripted, so each of the three presets brings one message and one request,
    // and both end without a file.
    EXPECT_EQ(m_choices.otherPathFor.size(), 3u);
    ASSERT_EQ(m_prompt.shown.size(), 3u);
    EXPECT_NE(m_prompt.shown[0].text.find(Target("Slow Swell")), std::string::npos);
    EXPECT_EQ(m_prompt.shown[0].helpId, 0x4000Au);

    m_prompt.shown.clear();
    EXPECT_TRUE(Import("no_presets.ini").empty());
    ASSERT_EQ(m_prompt.shown.size(), 1u);
    EXPECT_EQ(m_prompt.shown[0].text, curvio::FormatTemplate(LoadResString(IDS_PRESET_NONE_FOUND),
                                                             {Fixture("no_presets.ini")}));
    EXPECT_EQ(m_prompt.shown[0].type, static_cast<UINT>(MB_ICONINFORMATION | MB_HELP));
    EXPECT_EQ(m_prompt.shown[0].helpId, 0x4000Bu);
    EXPECT_FALSE(fs::exists(m_folder));
}

TEST_F(PresetImportTest, TheQuestionDialogNamesTheFileAndEndsWithTheButtonPressed) {
    const std::string path = Target("Ramp");
    // Closing by Cancel counts as No, so four buttons give the caller three possible answers.
    const struct {
        int button;
        int answer;
    } cases[] = {{IDYES, IDYES}, {IDNO, IDNO}, {IDC_YES_TO_ALL, IDC_YES_TO_ALL}, {IDCANCEL, IDNO}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::string text;
        // Set up before AskReplace, which does not return until the dialog is closed. The step
        // reads the text first, because the dialog goes away with the press.
        test::WhenDialogShows([&](HWND dialog) {
            text = test::ItemText(dialog, IDC_REPLACE_QUESTION_TEXT);
            test::Press(dialog, c.button);
        });
        CPresetImportDialogs dialogs(nullptr);
        EXPECT_EQ(dialogs.AskReplace(path), c.answer);
        EXPECT_EQ(text, curvio::FormatTemplate(LoadResString(IDS_PRESET_REPLACE_QUESTION), {path}));
    }
}

TEST_F(PresetImportTest, BothFileMenusHoldTheCommand) {
    for (UINT menuId : {IDR_MAINFRAME, IDR_CURVETYPE}) {
        SCOPED_TRACE(menuId);
        HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(menuId));
        ASSERT_NE(menu, nullptr);
        const std::vector<UINT> ids = curvio::test::MenuIds(GetSubMenu(menu, 0));
        EXPECT_NE(std::find(ids.begin(), ids.end(), UINT{ID_FILE_IMPORTPRESETS}), ids.end());
        DestroyMenu(menu);
    }
}

} // namespace
