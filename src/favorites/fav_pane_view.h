#pragma once
// What the two views of the favorites window share as panes of its splitter: Tab moves to the
// other pane, Delete and Alt+Enter are the window's delete and properties commands, the
// context-menu key marks the next context menu as one from the keyboard, and a view that gets
// the focus becomes the window's active view.
#include "framework/docview/ctrl_view.h"

#include <string>

class CFavoritePaneView : public CCtrlView {
public:
    using CCtrlView::CCtrlView;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // A key of the view's own; true when it was used up.
    virtual bool OnViewKey(UINT) { return false; }
    // The view's context menu at a screen point, or where the keyboard's menu opens.
    virtual void OnContextMenu(POINT screen, bool keyboard) = 0;
    // The favorites window, which the view's menus and commands go to.
    HWND FavoritesFrame() const { return GetAncestor(m_hWnd, GA_ROOT); }

private:
    bool OnKeyDown(UINT key);
    bool m_bKeyboardMenu = false;
};
