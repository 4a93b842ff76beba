#pragma once
// The output page of the options sheet: how a send reaches the host (a Standard MIDI File
// through the clipboard or a temporary file, or a CAL program with its length limit) and the
// fixed target track for file hand-overs, and the tolerance within which events are thinned out.
// Applying stores the choices in the program's settings, numbers brought into their ranges and
// shown so; a tolerance that is not a whole number of 0 or more is refused and nothing is
// stored.
#include "framework/dialogs/property_sheet.h"

#include <cstdint>

class CSettings;

class CPropPageCal : public ttPropertyPageEx {
public:
    explicit CPropPageCal(CSettings& settings);

protected:
    bool OnInitDialog() override;
    bool OnApply() override;

private:
    struct Choices {
        bool outputSmf;
        bool smfTempFile;
        bool lengthCheck;
        std::uint16_t lengthLimit;
        bool fixedTarget;
        std::int16_t target;
        std::uint32_t thinTolerance;
    };
    void Show(const Choices& choices);
    void UpdateEnabling();
    void OnOutputChosen(int id);
    void OnClick();
    void OnEdit();
    bool Checked(int id) const;

    CSettings& m_settings;
    // Set while the page fills its edits itself, which is no change of the user's.
    bool m_bShowing = false;
};
