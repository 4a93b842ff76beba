#pragma once
// The hot key page of the options sheet: the system-wide key that switches between the program
// and the host sequencer, and the program file by which the host is found. Applying stores the
// key at once and registers it for the main window; a key another program holds is reported
// and the page (and the system) go back to the key registered before, while the refused key
// stays stored for the next start.
#include "core/settings/hot_key.h"
#include "framework/dialogs/property_sheet.h"

class CSettings;

class CPropPageHotKey : public ttPropertyPageEx {
public:
    CPropPageHotKey(CSettings& settings, HWND mainWindow);

protected:
    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void Show(const curvio::HotKey& key);
    void OnKeyChange();
    void OnHostProgramChange();
    void OnBrowse();
    // Registers the edited key; false when the system refuses it.
    bool RegisterEdited();

    CSettings& m_settings;
    HWND m_hMainWindow;
    // The key the control holds and the one registered for the main window; a virtual-key
    // code of 0 stands for no key.
    curvio::HotKey m_edited;
    curvio::HotKey m_registered;
    // Set while the page fills its controls itself, which is no change of the user's.
    bool m_bShowing = false;
};
