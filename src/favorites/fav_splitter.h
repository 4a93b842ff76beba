#pragma once
// The favorites window's splitter: the folder tree and the document list side by side with a
// bar between them that the user drags. A right button press while dragging undoes the drag.
#include "framework/docview/splitter_wnd.h"

class CFavoriteSplitterWnd : public CSplitterWnd {
public:
    CFavoriteSplitterWnd() { m_bAllowTracking = true; }

    // Gives the keyboard focus to the pane after (or before) the one that has it, making it
    // the frame's active view; with two panes both go to the other one.
    void ActivateNextPane(bool forward);

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

// The splitter a favorites view sits in, or null.
CFavoriteSplitterWnd* FavSplitterOf(HWND view);
