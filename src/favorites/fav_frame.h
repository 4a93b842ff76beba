#pragma once
// The favorites window: a top-level frame with an information bar above a splitter that holds
// the folder tree and the document list. Its commands work on the focused item (the tree's
// folder or the list's document): new folder, move, copy, delete, rename, explore, properties,
// open, the information bar and the thumbnail size. It remembers its place, whether it was
// maximized, whether the information bar shows and the tree's width in the host's placement
// record.
#include "favorites/fav_splitter.h"
#include "favorites/favorites_host.h"
#include "framework/bars/dialog_bar.h"
#include "framework/docview/frame_wnd.h"

#include <optional>
#include <string>

class CFavoriteTreeView;
class CFavoriteListBoxView;

class CFavoriteFrame : public CFrameWnd {
public:
    explicit CFavoriteFrame(IFavoritesHost& host);
    ~CFavoriteFrame() override;

    // Makes and shows the window at the remembered place (maximized when it was); false, with
    // the object to be deleted by the caller, when it cannot be made.
    bool Create();

    // The views while their windows exist, else null.
    CFavoriteTreeView* TreeView() const;
    CFavoriteListBoxView* ListView() const;
    CFavoriteSplitterWnd& Splitter() { return m_splitter; }
    CDialogBar& InfoBar() { return m_infoBar; }
    // Keeps the window above all others or not, without moving or activating it.
    void SetTopmost(bool topmost);

    bool PreTranslateMessage(MSG* msg) override;
    void RecalcLayout() override;

protected:
    bool OnCreateClient(CREATESTRUCTA* create, CCreateContext* context) override;
    int OnCreate(CREATESTRUCTA* create) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitMenuPopup(HMENU menu, UINT index, bool systemMenu) override;
    // The line below the information bar.
    void OnPaint() override;

private:
    enum class Focus { None, Tree, List };
    Focus CurrentFocus() const;
    // The focused item's path: the tree's folder or the list's document.
    std::optional<std::string> FocusedItem() const;
    bool ItemCommandEnabled() const;
    bool DeleteOrRenameEnabled() const;
    void MapCommands();
    void AppendMenus();
    void RebuildItemMenu(HMENU menu);
    void RememberRect();

    void OnNewFolder();
    void OnMoveOrCopy(bool move);
    void OnDelete();
    void OnRename();
    void OnExplore();
    void OnProperties();
    void OnToggleInfoBar();
    void OnZoom(UINT id);

    IFavoritesHost& m_host;
    CDialogBar m_infoBar;
    CFavoriteSplitterWnd m_splitter;
    CFavoriteTreeView* m_pTree = nullptr;
    CFavoriteListBoxView* m_pList = nullptr;
};
