#include "mainframe/presets/preset_import.h"

#include "core/core_error.h"
#include "core/document/cvd_file.h"
#include "core/midi/template_format.h"
#include "core/presets/preset_import.h"
#include "framework/system/safe_file.h"
#include "framework/system/section_file_io.h"
#include "framework/system/system_error.h"
#include "framework/system/wait_cursor.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kHelpBadPresetPath = 0x4000A;
constexpr DWORD kHelpNoPresets = 0x4000B;

std::string Formatted(IUserPrompt& prompt, UINT id,
                      std::initializer_list<curvio::TemplateArg> args) {
    try {
        return curvio::FormatTemplate(prompt.Text(id), args);
    } catch (const curvio::CoreError&) {
        // A resource text that does not fit its arguments still names what it is about.
        std::string text;
        for (const curvio::TemplateArg& arg : args)
            if (const auto* s = std::get_if<std::string_view>(&arg))
                text += std::string(text.empty() ? "" : " ") + std::string(*s);
        return text;
    }
}

// Errors that mean the path itself is unusable (a name the file system refuses, a folder that
// does not exist), for which the user may choose another name.
bool IsBadPathError(DWORD error) {
    switch (error) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
        return true;
    default:
        return false;
    }
}

class CPresetWriter {
public:
    CPresetWriter(const std::string& folder, IPresetImportChoices& choices, IUserPrompt& prompt)
        : m_folder(folder), m_choices(choices), m_prompt(prompt) {}

    void Write(const curvio::ConvertedPreset& preset) {
        std::string path = m_folder + preset.fileName;
        if (preset.sameFileAs) {
            m_prompt.Show(Formatted(m_prompt, IDS_PRESET_SAME_FILE,
                                    {preset.name, preset.fileName, *preset.sameFileAs}),
                          MB_ICONWARNING, 0);
            return;
        }
        const std::vector<std::uint8_t> bytes = curvio::WriteCurvioDocData(preset.data);
        // A name that is no plain file name is never handed to the file system: it could name
        // a device or a file outside the chosen folder. The user may choose another name.
        if (preset.badFileName) {
            WriteWithRetry(path, preset.fileName, bytes, ERROR_INVALID_NAME);
            return;
        }
        const DWORD attributes = GetFileAttributesA(path.c_str());
        const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
        if (exists && !m_yesToAll) {
            const int answer = m_choices.AskReplace(path);
            if (answer == IDC_YES_TO_ALL)
                m_yesToAll = true;
            else if (answer != IDYES)
                return;
        }
        if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
            m_prompt.Show(Formatted(m_prompt, IDS_PRESET_WRITE_FAILED, {path}) +
                              m_prompt.Text(IDS_PRESET_READ_ONLY),
                          MB_ICONERROR, 0);
            return;
        }
        WriteWithRetry(path, preset.fileName, bytes, ERROR_SUCCESS);
    }

    std::vector<std::string> m_written;

private:
    // Writes the document; when the path is unusable, says why and lets the user choose
    // another one until the write succeeds or the user gives up. `knownError` is an error the
    // first path is known to give without trying it.
    void WriteWithRetry(std::string path, const std::string& fileName,
                        const std::vector<std::uint8_t>& bytes, DWORD knownError) {
        for (DWORD error = knownError;; error = ERROR_SUCCESS) {
            if (error == ERROR_SUCCESS)
                error = ReplaceFileContent(path, bytes);
            if (error == ERROR_SUCCESS) {
                m_written.push_back(path);
                return;
            }
            const std::string failure = Formatted(m_prompt, IDS_PRESET_WRITE_FAILED, {path});
            if (!IsBadPathError(error)) {
                ShowSystemError(m_prompt, failure, error, 0);
                return;
            }
            const std::string reason =
                SystemMessageText(error).value_or(m_prompt.Text(kIdsGenericFailure));
            m_prompt.Show(failure + "\n" + reason + "\n" +
                              m_prompt.Text(IDS_PRESET_CHOOSE_OTHER_NAME),
                          MB_ICONWARNING | MB_HELP, kHelpBadPresetPath);
            const std::optional<std::string> other = m_choices.ChooseOtherPath(m_folder, fileName);
            if (!other)
                return;
            path = *other;
        }
    }

    const std::string& m_folder;
    IPresetImportChoices& m_choices;
    IUserPrompt& m_prompt;
    bool m_yesToAll = false;
};

} // namespace

std::vector<std::string> ImportPresetFile(const std::string& presetFile, const std::string& folder,
                                          int bandTop, IPresetImportChoices& choices,
                                          IUserPrompt& prompt) {
    CWaitCursor wait;
    curvio::SectionFile file;
    if (const DWORD error = LoadSectionFile(presetFile, file)) {
        ShowSystemError(prompt, presetFile, error, 0);
        return {};
    }
    const curvio::PresetConversion conversion = curvio::ConvertPresets(file, bandTop);
    if (conversion.presets.empty()) {
        prompt.Show(Formatted(prompt, IDS_PRESET_NONE_FOUND, {presetFile}),
                    MB_ICONINFORMATION | MB_HELP, kHelpNoPresets);
        return {};
    }
    CPresetWriter writer(folder, choices, prompt);
    for (const curvio::ConvertedPreset& preset : conversion.presets)
        writer.Write(preset);
    return writer.m_written;
}
