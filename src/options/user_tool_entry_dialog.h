#pragma once
// The dialog that edits the title and command line of one user tool, for adding a tool or
// changing one. OK is enabled only for an entry the Tools menu can use: a title with a command
// line, or the separator title "-" without one.
#include "core/menus/user_tools.h"
#include "framework/dialogs/dialog.h"

class UserToolEntryDialog : public CDialogEx {
public:
    enum class Mode { Add, Edit };

    // The dialog starts with `tool`, and holds the confirmed entry there after OK.
    UserToolEntryDialog(HWND parent, Mode mode, curvio::UserTool tool);

    const curvio::UserTool& Tool() const { return m_tool; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    curvio::UserTool Entered() const;
    void UpdateOk();

    Mode m_mode;
    curvio::UserTool m_tool;
};
