#pragma once
// The instrument entry dialog: an instrument's name and the controller, RPN and NRPN lists it
// uses, chosen from the lists of the names files and the fixed entries.
#include "core/instruments/instrument_models.h"
#include "core/instruments/instrument_setup.h"
#include "framework/dialogs/dialog.h"

#include <string>

class CInstrumentEntryDialog : public CDialogEx {
public:
    CInstrumentEntryDialog(HWND parent, curvio::InstrumentModels& models, std::string instrument);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    curvio::InstrumentModels& m_models;
    std::string m_instrument;
    curvio::InstrumentSetupTexts m_texts;
};
