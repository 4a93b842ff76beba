#pragma once
// Importing instruments from an instrument definition file: the file is chosen and read when the
// dialog opens (a cancelled choice or a file without instruments ends it), the user picks
// instruments from the list, and OK merges them into the setup's models, asking before a list of
// the program's is replaced.
#include "core/instruments/instrument_models.h"
#include "core/instruments/instrument_setup.h"
#include "framework/dialogs/dialog.h"

#include <string>
#include <vector>

class CInsImportDialog : public CDialogEx {
public:
    CInsImportDialog(HWND parent, curvio::InstrumentModels& program,
                     const curvio::InstrumentSetupTexts& texts);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The file chosen and read into m_imported; false when the dialog is to end.
    bool ReadChosenFile();
    void UpdateOk();

    curvio::InstrumentModels& m_program;
    const curvio::InstrumentSetupTexts& m_texts;
    curvio::InstrumentModels m_imported;
    std::vector<std::string> m_names;
};
