#pragma once
// The instrument setup dialog: the program's instruments as a tree (each with its controller,
// RPN and NRPN list), edited through the instrument and name list dialogs, renamed in place,
// deleted, and filled by importing instrument definition files and soft-synth plug-ins. Nothing
// reaches the program's files before OK.
#include "core/instruments/instrument_models.h"
#include "core/instruments/instrument_setup.h"
#include "framework/dialogs/dialog.h"
#include "settings/instrument_names.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

class CInstrumentSetupDialog : public CDialogEx {
public:
    // `models` are the program's files as loaded; the dialog adds the missing default lists.
    CInstrumentSetupDialog(HWND parent, curvio::InstrumentModels models);
    ~CInstrumentSetupDialog();

    const curvio::InstrumentModels& Models() const { return m_models; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    // The selected item: its kind, text, and for a list item the instrument it belongs to.
    struct Selection {
        HTREEITEM item = nullptr;
        curvio::TreeItemKind kind = curvio::TreeItemKind::Root;
        std::string text;
        std::string instrument;
    };

    HWND Tree() const;
    void BuildTree();
    std::optional<Selection> Selected() const;
    void UpdateButtons();
    void OnEdit();
    void OnDelete();
    void OnImportIns();
    void OnImportPlugin();
    bool OnNotify(const NMHDR& header, INT_PTR& result);
    bool OnBeginLabelEdit(const NMTVDISPINFOA& info);
    bool OnEndLabelEdit(const NMTVDISPINFOA& info);
    bool OnDoubleClick();
    void OnContextMenu(LPARAM where);
    // Shows that the list of the selection is missing from its names file; true when it is.
    bool ReportMissingList(const Selection& selection) const;

    curvio::InstrumentModels m_models;
    curvio::InstrumentSetupTexts m_texts;
    HIMAGELIST m_images = nullptr;
    bool m_bEditingLabel = false;
    std::string m_labelBeforeEdit;
    std::string m_refusedName; // the typed instrument name another instrument has
};

// Runs the instrument setup over the program's files; true when it closed with OK (the files
// are saved then). A program file that cannot be read is reported and the dialog not opened, so
// that saving cannot replace a file the program did not understand.
bool RunInstrumentSetup(HWND owner, const CInstrumentNames& names);
