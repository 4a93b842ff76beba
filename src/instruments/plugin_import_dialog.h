#pragma once
// Importing an instrument from an installed soft synth: the list of the soft synths that can
// describe their instruments; OK creates the chosen one and takes its names (through the channel
// dialog for a plug-in with one instrument per channel). A plug-in that cannot be created or
// describes nothing is reported and the dialog stays open.
#include "core/instruments/instrument_models.h"
#include "core/instruments/instrument_setup.h"
#include "framework/dialogs/dialog.h"
#include "instruments/plugin_names.h"

#include <vector>

class CPluginImportDialog : public CDialogEx {
public:
    CPluginImportDialog(HWND parent, curvio::InstrumentModels& models,
                        const curvio::InstrumentSetupTexts& texts);
    ~CPluginImportDialog();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // True when the plug-in gave an instrument (or the user cancelled its channel choice: then
    // `closes` is false); false when it could not be asked.
    bool Import(const InstalledSynth& synth, bool& closes);
    void UpdateOk();

    curvio::InstrumentModels& m_models;
    const curvio::InstrumentSetupTexts& m_texts;
    std::vector<InstalledSynth> m_synths;
    bool m_bBusy = false;
    bool m_bComStarted = false;
};
