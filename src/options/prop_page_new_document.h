#pragma once
// The new-document page of the options sheet: the zoom, event kind, channel, sampling step,
// time signature and time base that every new curve document starts with. It reads the stored
// record when it opens and writes it to the profile at once when applied; documents already
// open keep their settings.
#include "core/settings/new_document_entries.h"
#include "framework/dialogs/property_sheet.h"
#include "common/step_spin_buttons.h"

class CSettings;

class CPropPageNewDocument : public ttPropertyPageEx {
public:
    explicit CPropPageNewDocument(CSettings& settings);

protected:
    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void FillLists();
    void Show(const curvio::NewDocumentEntries& entries);
    curvio::NewDocumentEntries Entries() const;
    void OnRestoreDefaults();
    void OnChange();

    CSettings& m_settings;
    CCallbackSpinButton m_stepSpin;
    CNumberSpinButton m_beatsSpin;
    // Set while the page fills its controls itself, which is no change of the user's.
    bool m_bShowing = false;
};
