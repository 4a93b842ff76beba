#pragma once
// The favorites window's folder tree: the root item and the folders of the favorites model
// below it, rebuilt from every new model. Selecting a folder shows its documents in the list;
// its folders can be renamed in place, dragged out, copied to the clipboard, and take files
// dropped or pasted on them.
#include "favorites/fav_drop_target.h"
#include "favorites/fav_pane_view.h"
#include "favorites/fav_tree_notify.h"
#include "favorites/favorites_host.h"

#include <memory>
#include <optional>
#include <string>

class CFavoriteTreeView : public CFavoritePaneView {
public:
    explicit CFavoriteTreeView(IFavoritesHost& host);

    // The folder the selected item stands for, when it names an existing directory.
    std::optional<std::string> SelectedFolder() const;
    bool RootSelected() const;
    bool IsEmpty() const;
    // The folder the tree remembers as the current one (the last valid selection or rename).
    const std::string& CurrentFolder() const;
    void SetCurrentFolder(std::string folder);
    // The label of the selected item.
    std::string SelectedLabel() const;
    // Rebuilds the items from the current model.
    void Rebuild();

protected:
    bool OnControlCreated() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    FavTreeSite Site() const;
    LRESULT OnReflectedNotify(const NMHDR& header);
    bool OnViewKey(UINT key) override;
    void OnContextMenu(POINT screen, bool keyboard) override;

    IFavoritesHost& m_host;
    curvio::CodePageText m_codePage;
    std::unique_ptr<CFavTreeNotifications> m_notify;
    std::unique_ptr<CFavDropTarget> m_dropTarget;
};
