#pragma once
// The send command's work: turns a curve document into a CAL program or a Standard MIDI File
// image, hands the image over through the clipboard or the temporary merge file, asks the host
// whether it can take a program now and executes the program on it.
#include "core/document/curve_data.h"
#include "core/midi/cal_templates.h"
#include "core/midi/event_count.h"
#include "core/midi/parameter_number.h"
#include "core/settings/delivery_options.h"
#include "core/settings/general_options.h"
#include "framework/system/user_prompt.h"
#include "host/host_link.h"

#include <windows.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Help contexts of the send command's messages.
inline constexpr DWORD kHelpHostBusy = 0x4000D;
inline constexpr DWORD kHelpParameterRange = 0x4000E;

// The clipboard format name the host pastes from.
inline constexpr char kSmfClipboardFormat[] = "Standard MIDI File";

// What a send needs from the program around it.
struct SendContext {
    IUserPrompt& prompt;
    const CHostLink& host;
    const curvio::CalTemplates& templates;
    // The hidden list box that list-form programs read their numbers from.
    HWND calList = nullptr;
    // The temporary merge file.
    std::string mergePath;
    // The target dialog: the chosen track index, or nothing when it was cancelled.
    std::function<std::optional<std::uint8_t>()> chooseTarget;
};

// What the settings say about a send.
struct SendSettings {
    curvio::GeneralOptions general;   // m_bCalHeaderA, m_bFixedTarget
    curvio::DeliveryOptions delivery; // output form, hand-over, length check, fixed target
    std::uint32_t thinTolerance = 0;  // 0: every event
};

class CSettings;

// The settings a send reads, as the user set them now.
SendSettings CurrentSendSettings(const CSettings& settings);

// The part of the settings that decides how many events a send delivers and in which form.
curvio::SendChoice SendChoiceOf(const SendSettings& settings);

enum class SendOutcome {
    NotSent,  // nothing reached the host (bad input, a failed hand-over, cancelled dialog)
    HostBusy, // the host said it cannot take a program now
    Failed,   // the execute failed; its message was shown
    Executed, // the host got the program
};

// Runs one send of `doc` with the parameter number read from the parameter box.
SendOutcome SendCurve(const SendContext& context, const SendSettings& settings,
                      const curvio::CCurvioDocData& doc,
                      const curvio::ParameterNumberResult& parameter);

// The clipboard format id of kSmfClipboardFormat, registered on first use and then kept for the
// process; 0 when registering failed.
UINT SmfClipboardFormat();

// The message for a parameter box entry that names no valid number (string 227), as the send
// and the export show it.
void ShowParameterRange(IUserPrompt& prompt, const curvio::ParameterRangeError& error);
