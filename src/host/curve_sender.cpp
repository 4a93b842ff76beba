/*
 * Carries one send from the checked parameter number to the executed program. SendCurve first has
 * the program text built, by SmfProgram, which also places the image in the merge file or on the
 * clipboard, or by CalProgramText, which also fills the list box when the program needs it. Both
 * return an empty text when there is nothing to execute. Only then is the host asked whether it is
 * busy, and after that given the program. The registered clipboard format id is the one state kept
 * between sends.
 */
#include "curve_sender.h"

#include "core/midi/cal_program.h"
#include "core/midi/smf_image.h"
#include "core/midi/template_format.h"
#include "framework/system/clipboard.h"
#include "host/cal_list_box.h"
#include "settings/settings_store.h"
#include "framework/system/system_error.h"
#include "resources/event_kind_names.h"
#include "resources/resource_ids.h"

#include <span>

namespace {

using curvio::FormatTemplate;

constexpr char kProgramEnd[] = " )";

UINT g_smfClipboardFormat = 0;

// Writes the whole image to the merge file, replacing what was there. A file that could not be
// written completely is removed again, so the host never merges a truncated image.
bool WriteMergeFile(const SendContext& context, std::span<const std::uint8_t> image) {
    // Share mode 0 keeps other programs from opening the file until it is closed here.
    HANDLE file = CreateFileA(context.mergePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY, nullptr);
    DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        if (!WriteFile(file, image.data(), DWORD(image.size()), &written, nullptr))
            error = GetLastError();
        else if (written != image.size())
            error = ERROR_WRITE_FAULT;
        // The handle is closed before the delete, which would fail while it is open without delete
        // sharing. The error code was saved earlier, as these calls may replace the thread's last
        // error.
        CloseHandle(file);
        if (error)
            DeleteFileA(context.mergePath.c_str());
    }
    if (!error)
        return true;
    ShowSystemError(context.prompt,
                    FormatTemplate(context.prompt.Text(IDS_FILE_WRITE_FAILED), {context.mergePath}),
                    error, 0);
    return false;
}

// Puts the image on the clipboard, which owns it from then on.
bool PutOnClipboard(const SendContext& context, std::span<const std::uint8_t> image) {
    CClipboard clipboard;
    if (!clipboard.IsOpen()) {
        ShowSystemError(context.prompt, "", GetLastError(), 0);
        return false;
    }
    const UINT format = SmfClipboardFormat();
    if (!format) {
        context.prompt.Show(FormatTemplate(context.prompt.Text(IDS_CLIPBOARD_FORMAT_FAILED),
                                           {std::string_view(kSmfClipboardFormat)}),
                            MB_ICONERROR, 0);
        return false;
    }
    // Copied before the clipboard is emptied, so running out of memory leaves the old contents in
    // place.
    CGlobalBlock block = CGlobalBlock::CopyOf(image);
    if (!block) {
        ShowSystemError(context.prompt, "", ERROR_NOT_ENOUGH_MEMORY, 0);
        return false;
    }
    // A paste program must not run when the image did not reach the clipboard: the host would
    // paste whatever the clipboard held before.
    if (!clipboard.Empty() || !clipboard.SetData(format, block)) {
        ShowSystemError(context.prompt, "", GetLastError(), 0);
        return false;
    }
    return true;
}

// The part of an SMF hand-over program that picks the target track; nothing when the target
// dialog was cancelled.
std::optional<std::string> TargetText(const SendContext& context, const SendSettings& settings) {
    // A fixed target never opens the dialog.
    if (settings.general.m_bFixedTarget)
        return FormatTemplate(context.prompt.Text(IDS_SMF_FIXED_TARGET),
                              {std::int32_t(settings.delivery.m_nFixedTarget)});
    const std::optional<std::uint8_t> track = context.chooseTarget();
    if (!track)
        return std::nullopt;
    return FormatTemplate(context.prompt.Text(IDS_SMF_CHOSEN_TARGET), {std::int32_t(*track)});
}

// Returns a reference into the templates; SmfProgram copies it before appending, so the shared
// header text stays unchanged.
const std::string& Header(const SendContext& context, const SendSettings& settings) {
    return settings.general.m_bCalHeaderA ? context.templates.headerA : context.templates.header;
}

// Joins the text in the order header, merge-file part (temporary file only), target, closing
// parenthesis (temporary file only). The image is handed over before the program that uses it is
// complete.
std::string SmfProgram(const SendContext& context, const SendSettings& settings,
                       const curvio::CCurvioDocData& doc, std::int32_t parameter) {
    const std::optional<std::vector<std::uint8_t>> image =
        curvio::BuildSmfImage(doc, parameter, settings.thinTolerance);
    if (!image)
        return {};
    std::string program = Header(context, settings);
    if (settings.delivery.m_bSmfTempFile) {
        if (!WriteMergeFile(context, *image))
            return {};
        program += FormatTemplate(context.prompt.Text(IDS_SMF_MERGE_FILE), {context.mergePath});
    } else if (!PutOnClipboard(context, *image)) {
        return {};
    }
    // The target is asked for only after the hand-over succeeded, so a failed write or clipboard
    // call does not bother the user with the dialog.
    const std::optional<std::string> target = TargetText(context, settings);
    if (!target)
        return {};
    program += *target;
    if (settings.delivery.m_bSmfTempFile)
        program += kProgramEnd;
    return program;
}

std::string CalProgramText(const SendContext& context, const SendSettings& settings,
                           const curvio::CCurvioDocData& doc, std::int32_t parameter) {
    const std::optional<curvio::CalProgram> program = curvio::SelectCalForm(
        doc, parameter, settings.general.m_bCalHeaderA, settings.delivery.m_bCalLengthCheck,
        settings.delivery.m_nCalLengthLimit, context.templates, settings.thinTolerance);
    if (!program)
        return {};
    // The list has to be filled before the program is executed, because the program reads its
    // numbers from there while it runs. The other form leaves the list as it is.
    if (program->listForm)
        QueueCalNumbers(context.calList, program->listNumbers);
    return program->text;
}

} // namespace

// The kind's name fills the first two places of the message, the highest allowed number the third.
void ShowParameterRange(IUserPrompt& prompt, const curvio::ParameterRangeError& error) {
    const std::string name = prompt.Text(EventKindNameId(error.kind));
    prompt.Show(FormatTemplate(prompt.Text(IDS_PARAMETER_RANGE), {name, name, error.maximum}),
                MB_ICONEXCLAMATION | MB_HELP, kHelpParameterRange);
}

// The options are copied, so a later change of the settings does not reach a send that already
// holds the result.
SendSettings CurrentSendSettings(const CSettings& settings) {
    return {settings.m_general, settings.m_delivery, settings.m_nThinTolerance};
}

// These are the fields that shape the events and their form; the fixed target is left out because
// it only picks the track. A field that starts to influence the output has to be added here too,
// or the choice describes a different send.
curvio::SendChoice SendChoiceOf(const SendSettings& settings) {
    curvio::SendChoice choice;
    choice.outputSmf = settings.delivery.m_bOutputSmf;
    choice.smfTempFile = settings.delivery.m_bSmfTempFile;
    choice.headerA = settings.general.m_bCalHeaderA;
    choice.calLengthCheck = settings.delivery.m_bCalLengthCheck;
    choice.calLengthLimit = settings.delivery.m_nCalLengthLimit;
    choice.thinTolerance = settings.thinTolerance;
    return choice;
}

UINT SmfClipboardFormat() {
    // 0 stands for "not registered yet" as well as "failed", so after a failure the next call
    // tries again.
    if (!g_smfClipboardFormat)
        g_smfClipboardFormat = RegisterClipboardFormatA(kSmfClipboardFormat);
    return g_smfClipboardFormat;
}

SendOutcome SendCurve(const SendContext& context, const SendSettings& settings,
                      const curvio::CCurvioDocData& doc,
                      const curvio::ParameterNumberResult& parameter) {
    // A damaged document with an unknown event kind has nothing to send.
    if (static_cast<std::uint8_t>(doc.m_eventKind) > 4)
        return SendOutcome::NotSent;
    if (const auto* range = std::get_if<curvio::ParameterRangeError>(&parameter)) {
        ShowParameterRange(context.prompt, *range);
        return SendOutcome::NotSent;
    }
    // std::get throws when the variant holds another alternative, so the range error has to be
    // ruled out first.
    const std::int32_t number = std::get<std::int32_t>(parameter);
    const std::string program = settings.delivery.m_bOutputSmf
                                    ? SmfProgram(context, settings, doc, number)
                                    : CalProgramText(context, settings, doc, number);
    if (program.empty())
        return SendOutcome::NotSent;

    // Asked after the program is built, since the target dialog may have stayed open for a while
    // and an earlier answer would be stale.
    const DdeRequestResult busy =
        context.host.DdeRequestFirstChar(context.prompt.Text(IDS_HOST_BUSY_ITEM));
    // Only a reply starting with Y stops the send. A failed request leaves the reply empty and
    // goes on to the execute, which shows its own message if the host cannot be reached.
    if (busy.reply == "Y" || busy.reply == "y") {
        context.prompt.Show(context.prompt.Text(IDS_HOST_BUSY), MB_ICONEXCLAMATION | MB_HELP,
                            kHelpHostBusy);
        return SendOutcome::HostBusy;
    }
    // The execute does not wait for the host, so Executed tells nothing about how the program ran.
    return context.host.DdeExecuteProgram(program) == 0 ? SendOutcome::Executed
                                                        : SendOutcome::Failed;
}
