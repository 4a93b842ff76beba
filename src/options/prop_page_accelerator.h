#pragma once
// The keyboard page of the options sheet: a tree of the commands that can have a shortcut, the
// shortcut of the selected one in a hot key control (a key without modifiers becomes Ctrl +
// key), its description, and the other commands already on that key. The page edits a working
// copy of the main window's table, taken when the page is first shown; applying installs it.
#include "core/menus/shortcut_editing.h"
#include "framework/dialogs/property_sheet.h"

class CProgramServices;

class CPropPageAccelerator : public ttPropertyPageEx {
public:
    explicit CPropPageAccelerator(CProgramServices& services);

    // The working copy, as the page would install it.
    const curvio::AcceleratorTable& WorkingTable() const { return m_table; }

protected:
    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnPageMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void BuildTree();
    // The command of the selected tree item; 0 for a group or no selection.
    UINT SelectedCommand() const;
    // Shows the selected command: its description, its key, the commands sharing the key.
    void ShowSelection();
    void OnKeyChange();
    void OnRestoreDefaults();
    curvio::ShortcutKey ShownKey() const;
    void ShowConflicts();

    CProgramServices& m_services;
    curvio::AcceleratorTable m_table;
    // Set while the page fills the key control itself, which is no change of the user's.
    bool m_bShowing = false;
};
