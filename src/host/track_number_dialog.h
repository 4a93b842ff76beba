#pragma once
// The track number dialog: moves the host sequencer to a track, chosen from "1" to "256" or
// typed. The track sent last with success is remembered for the rest of the process and is
// the one the dialog opens on.
#include "framework/dialogs/dialog.h"
#include "framework/system/user_prompt.h"
#include "host/host_link.h"

#include <cstdint>

class TrackNumberDialog : public CDialogEx {
public:
    TrackNumberDialog(HWND parent, const CHostLink& link, IUserPrompt& prompt);

    // The 0-based track sent last with success in this process; 0 before the first.
    static std::uint8_t LastSentTrack();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    HWND Combo() const;

    const CHostLink& m_link;
    IUserPrompt& m_prompt;
};
