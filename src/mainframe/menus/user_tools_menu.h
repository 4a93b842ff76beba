#pragma once
// The user tools of the main frame: read from the settings' user tools key, listed at the end
// of the Tools menu (the menu that holds the instrument setup command) each time it opens, and
// started through the shell when chosen.
#include "core/menus/user_tools.h"
#include "settings/settings_store.h"

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CUserTools {
public:
    // Reads the tools from the key, which is created when missing: every text value with a
    // title in its name, of any length, ordered by the position in its name. The other values
    // are left out and named by LeftOut().
    void LoadUserTools(const CSettings& settings);

    // Replaces the stored tools with `tools`: the key is deleted and written again, each tool
    // named by its position in the list, and the list is then read back from it; when the key
    // cannot be deleted or made again, the list is left empty. Returns the first registry
    // error (ERROR_SUCCESS when all was written).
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
    // The names of the values the last reading left out: unreadable, not text, or untitled.
    const std::vector<std::string>& LeftOut() const { return m_leftOut; }
    // The status text that names them; nothing when none was left out.
    std::optional<std::string> LeftOutStatusText() const;

    // Finds each tool's program (the whole command line, else its program part, on the
    // executable search path) and notes its small icon in the system's image list, for menus
    // drawn with icons.
    void LookUpToolIcons();
    // The tool's index in the system's small-icon list; -1 when none was found or looked up.
    int ToolIcon(std::size_t tool) const;
    // The system's small-icon list the indexes refer to; null before the icons are looked up.
    HIMAGELIST SystemIcons() const { return m_systemIcons; }

private:
    const curvio::UserTool* ToolOf(UINT id) const;

    std::vector<curvio::UserTool> m_tools;
    std::vector<std::string> m_leftOut;
    std::vector<int> m_icons;
    HIMAGELIST m_systemIcons = nullptr;
};
