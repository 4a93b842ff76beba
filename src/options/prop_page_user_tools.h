#pragma once
// The user tools page of the options sheet: the tools of the Tools menu in a two-column list
// (title, command line) that the page's buttons and the rows' context menu add to, edit, delete
// from and reorder; a row can be dragged to another place, a double click edits it and F2
// renames it in place, and a program file (or text) dropped on the list opens the tool dialog
// for a new tool. Applying stores the list in place of the stored tools and gives the main
// frame the new list.
#include "core/menus/user_tools.h"
#include "framework/dialogs/property_sheet.h"
#include "options/tool_drop_target.h"

#include <memory>

#include <vector>

class CProgramServices;

class CPropPageUserTools : public ttPropertyPageEx {
public:
    explicit CPropPageUserTools(CProgramServices& services);

protected:
    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnPageMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    HWND List() const;
    int RowCount() const;
    // The selected row, -1 without one.
    int Selected() const;
    curvio::UserTool Row(int index) const;
    std::vector<curvio::UserTool> Rows() const;
    void InsertRow(int index, const curvio::UserTool& tool);
    void SetRowTexts(int index, const curvio::UserTool& tool);
    void SelectRow(int index);
    void FitColumns();
    void UpdateButtons();
    // After a command whose button it made disabled, the focus moves to the next control.
    void MoveFocusOnFrom(int buttonId);

    // Opens the tool dialog for a new tool, filled in with `tool`.
    void OnAdd(const curvio::UserTool& tool = {});
    // A file or text was dropped on the list: a tool for it, titled by the file's name.
    void OnDropped();
    // Moves a row to another index with its texts and state, as one change of the list.
    void MoveRow(int from, int to);
    void OnBeginDrag(int row);
    // The rows' context menu at a screen point, or, from the keyboard, at the selected row.
    void ShowRowMenu(POINT screen, bool fromKeyboard);
    void OnEdit();
    void OnDelete();
    void OnMove(int buttonId, int step);
    // F2 edits the selected row's title in place; a title the Tools menu cannot use with the
    // row's command line is refused.
    void StartRenaming();
    void OnRenamed(const LVITEMA& item);

    CProgramServices& m_services;
    // Set while a row is deleted and inserted again, when the list's changes are not the user's.
    bool m_bMoving = false;
    // The Apps key was pressed: the next context menu comes from the keyboard.
    bool m_bMenuFromKeyboard = false;
    std::unique_ptr<CToolDropTarget> m_dropTarget;
};
