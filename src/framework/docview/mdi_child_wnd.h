#pragma once
// An MDI child frame: created inside the main frame's MDI client, showing one document's views.
// While it is active, the menu bar shows its document template's menu.
#include "framework/docview/frame_wnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
public:
    bool LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void DestroyFrame() override;
    void ActivateFrame(int showCommand) override;
    void OnUpdateFrameTitle() override;

    // The menu shown while the child is active (the template's shared menu), or null.
    HMENU m_hMenuShared = nullptr;

protected:
    const char* GetFrameClassName() const override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK ChildWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
};
