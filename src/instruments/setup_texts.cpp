/*
 * Loads the texts of the instrument dialogs from string resources, moves the four instrument files
 * between disk and memory, and shows messages. Loading and saving both go through Files, whose
 * fixed order lets a model be matched with its path, and both stop at the first file that fails
 * and return its path and error. Messages go to the application prompt after their arguments are
 * filled in.
 */
#include "instruments/setup_texts.h"

#include "core/midi/template_format.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/resource_module.h"
#include "framework/system/section_file_io.h"
#include "framework/system/system_error.h"
#include "resources/resource_ids.h"

#include <array>

namespace {

// The four files of a set, the instrument file first; const or not as the set is.
template <class Models> auto Files(Models& models) {
    // LoadProgramModels matches its paths with these by position, so both orders must change
    // together. The pointers lead into the set, which must outlive them.
    return std::array{&models.instruments, &models.controllers, &models.rpns, &models.nrpns};
}

} // namespace

curvio::InstrumentSetupTexts LoadSetupTexts() {
    return {{LoadResString(IDS_INSTRUMENT_KEY_CONTROLLERS), LoadResString(IDS_KIND_RPN),
             LoadResString(IDS_KIND_NRPN)},
            {LoadResString(IDS_DEFAULT_LIST), LoadResString(IDS_NO_LIST),
             LoadResString(IDS_EXTRA_CONTROLLER_LIST)}};
}

std::string KindDisplayName(curvio::ParameterKind kind) {
    return LoadResString(kind == curvio::ParameterKind::Controller ? IDS_KIND_CONTROLLER
                         : kind == curvio::ParameterKind::Rpn      ? IDS_KIND_RPN
                                                                   : IDS_KIND_NRPN);
}

std::vector<std::string> ResourceLines(UINT first, UINT last) {
    std::vector<std::string> lines;
    // `last` is included; a `first` above `last` gives no lines.
    for (UINT id = first; id <= last; ++id)
        lines.push_back(LoadResString(id));
    return lines;
}

std::optional<CInstrumentNames::FileFailure> LoadProgramModels(const CInstrumentNames& names,
                                                               curvio::InstrumentModels& models) {
    const std::array<std::string, 4> paths{names.InstrumentFilePath(),
                                           names.NamesFilePath(curvio::ParameterKind::Controller),
                                           names.NamesFilePath(curvio::ParameterKind::Rpn),
                                           names.NamesFilePath(curvio::ParameterKind::Nrpn)};
    const auto files = Files(models);
    // On a failure the files before it are already in `models`: if the third fails, the first two
    // are loaded and the fourth is not tried.
    for (size_t i = 0; i < files.size(); ++i)
        if (const DWORD error = LoadSectionFile(paths[i], *files[i]); error != ERROR_SUCCESS)
            return CInstrumentNames::FileFailure{paths[i], error};
    return std::nullopt;
}

std::optional<CInstrumentNames::FileFailure>
SaveProgramModels(const curvio::InstrumentModels& models) {
    // Files saved before the failing one stay written, and those after it are not tried.
    for (const curvio::SectionFile* file : Files(models))
        if (const DWORD error = SaveSectionFile(*file); error != ERROR_SUCCESS)
            return CInstrumentNames::FileFailure{file->Path(), error};
    return std::nullopt;
}

int ShowInstrumentMessage(UINT textId, std::initializer_list<std::string_view> args, UINT type,
                          DWORD helpId) {
    std::string text = LoadResString(textId);
    std::vector<curvio::TemplateArg> values(args.begin(), args.end());
    std::string shown;
    // The texts take only text arguments; a template of another shape is shown as it stands.
    try {
        // Without arguments the text skips the formatter, so characters special to a template
        // appear as they are. With three or more, only the first two are used.
        switch (values.size()) {
        case 0:
            shown = text;
            break;
        case 1:
            shown = curvio::FormatTemplate(text, {values[0]});
            break;
        default:
            shown = curvio::FormatTemplate(text, {values[0], values[1]});
            break;
        }
    } catch (const std::exception&) {
        shown = text;
    }
    return AppPrompt().Show(shown, type, helpId);
}

void ShowFileFailure(const CInstrumentNames::FileFailure& failure) {
    ShowSystemError(AppPrompt(), failure.path + "\r\n", failure.error, 0);
}
