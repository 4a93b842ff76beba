#pragma once
// The user tools of the main frame: read from the settings' user tools key, listed at the end
// of the Tools menu (the menu that holds the instrument setup command) each time it opens, and
// started through the shell when chosen.
#include "core/menus/user_tools.h"
#include "settings/settings_store.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class CUserTools {
public:
    // Reads the tools from the key, which is created when missing. The values are taken in
    // registry order up to the first one whose name or data does not fit 256 characters; the
    // tools are then ordered by the position in their names.
    void LoadUserTools(const CSettings& settings);

    // Replaces the stored tools with `tools`: the key is deleted and written again, each tool
    // named by its position in the list, and the list is then read back from it. Returns the
    // first registry error (ERROR_SUCCESS when all was written).
    LONG StoreUserTools(const CSettings& settings, const std::vector<curvio::UserTool>& tools);

    // When `popup` is the Tools menu: its tool items are made anew, headed by a separator when
    // there is at least one tool.
    void OnInitMenuPopup(HMENU popup) const;

    // Starts the tool of command `id` with the shell (the whole command line as a file, else
    // its program with the rest as parameters); the user is told when neither starts. Other
    // ids and separators do nothing.
    void RunUserTool(UINT id, HWND owner) const;

    // The command line of the tool of command `id`, for the status bar; nothing for other ids.
    std::optional<std::string> ToolStatusText(UINT id) const;

    const std::vector<curvio::UserTool>& Tools() const { return m_tools; }

private:
    const curvio::UserTool* ToolOf(UINT id) const;

    std::vector<curvio::UserTool> m_tools;
};
