#pragma once
// The multiple-document main frame: an MDI client window fills the area the bars leave, and the
// active MDI child frame is the first stop of command routing.
#include "framework/docview/frame_wnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd();

    CFrameWnd* GetActiveFrame() override;
    CMDIChildWnd* MDIGetActive() const;
    HWND m_hWndMDIClient = nullptr;

    // Shows `menu` in the menu bar, with `windowMenu` as the submenu that lists the children;
    // a null menu restores the frame's own menu.
    void MDISetMenu(HMENU menu, HMENU windowMenu);
    void RecalcLayout() override;
    bool PreTranslateMessage(MSG* msg) override;

protected:
    bool OnCreateClient(CREATESTRUCTA* create, CCreateContext* context) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// The submenu of `menu` that contains the window arrangement commands, or null.
HMENU FindWindowMenu(HMENU menu);
