#pragma once
// The name entry dialog: one entry of a names list, its name and its number. OK takes only a
// number valid for the kind that no other entry of the list has, written back as a plain
// decimal number.
#include "core/instruments/name_list.h"
#include "framework/dialogs/dialog.h"

#include <optional>
#include <vector>

class CNameEntryDialog : public CDialogEx {
public:
    // `entries` are the list's entries as the name list dialog shows them; `editing` the index
    // of the entry being changed, or nothing to add one.
    CNameEntryDialog(HWND parent, curvio::ParameterKind kind,
                     const std::vector<curvio::NameListEntry>& entries,
                     std::optional<size_t> editing);

    const curvio::NameListEntry& Entry() const { return m_entry; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateOk();

    curvio::ParameterKind m_kind;
    const std::vector<curvio::NameListEntry>& m_entries;
    std::optional<size_t> m_editing;
    curvio::NameListEntry m_entry;
};
