#pragma once
// The favorites window's document list: the curve documents of the folder selected in the
// tree, each a name line above its thumbnail, filled by the list thread at the current size.
// A document opens with a double click or Enter, is dragged out with the left button, and goes
// to and from the clipboard; documents dropped on the list go into its folder.
#include "favorites/fav_drop_target.h"
#include "favorites/fav_list_draw.h"
#include "favorites/fav_list_thread.h"
#include "favorites/fav_pane_view.h"
#include "favorites/favorites_host.h"

#include <memory>
#include <optional>
#include <string>

class CFavoriteListBoxView : public CFavoritePaneView {
public:
    explicit CFavoriteListBoxView(IFavoritesHost& host);

    // The full path of the selected document, if any.
    std::optional<std::string> SelectedDocument() const;
    // Restores and raises the main window and opens the selected document there.
    bool OpenSelectedDocument();
    // The folder the list shows (or is being filled with).
    const std::string& CurrentFolder() const { return m_strFolder; }
    int CaptionHeight() const { return m_look.captionHeight; }

protected:
    bool OnControlCreated() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    void ShowFolder(const std::string& folder);
    void UpdateInfoBar();
    int ItemAt(POINT client) const;
    bool OnViewKey(UINT key) override;
    void OnContextMenu(POINT screen, bool keyboard) override;
    void OnSysColorChange();
    // The folder of the tree's selection, when it names an existing directory.
    std::optional<std::string> TreeFolder() const;

    IFavoritesHost& m_host;
    FavListLook m_look;
    std::string m_strFolder;
    std::unique_ptr<CFavListThread> m_thread;
    std::unique_ptr<CFavDropTarget> m_dropTarget;
};
