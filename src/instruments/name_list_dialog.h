#pragma once
// The name list dialog: one names list of a kind (its name and its number-to-name entries),
// edited through the name entry dialog, renamed in place, sorted by a column and reordered.
// OK stores the list in the set's names file under its (new) name.
#include "core/instruments/instrument_models.h"
#include "core/instruments/name_list.h"
#include "framework/dialogs/dialog.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

class CNameListDialog : public CDialogEx {
public:
    CNameListDialog(HWND parent, curvio::InstrumentModels& models, curvio::ParameterKind kind,
                    std::string list);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    HWND List() const;
    std::vector<curvio::NameListEntry> Entries() const;
    void InsertRow(int row, const curvio::NameListEntry& entry);
    void FitColumns();
    void UpdateButtons();
    void MoveFocusOnFrom(int buttonId);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnMove(int buttonId, int step);
    void OnSort(int column);
    void OnContextMenu(LPARAM where);
    bool OnNotify(const NMHDR& header, INT_PTR& result);

    curvio::InstrumentModels& m_models;
    curvio::ParameterKind m_kind;
    std::string m_list;
    curvio::InstrumentSetupTexts m_texts;
    std::array<int, 2> m_sortDirections{1, 1};
    bool m_bMoving = false;
};
