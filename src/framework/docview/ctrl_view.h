#pragma once
// A view that is a system control (a tree control, a list box): the control's window is made
// with the view's styles and run through a subclass, so the view's hooks see its messages
// first and the control's own handling is the default. The notifications and owner-draw
// requests the control sends its parent come back to the view as reflected messages
// (WM_REFLECT_BASE + the message) when the parent is a splitter.
#include "framework/docview/view.h"

#include <string>

// A control notification or owner-draw request of a control, sent back to the control's view
// by its parent: WM_REFLECT_BASE + WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_MEASUREITEM,
// WM_DELETEITEM, with the original parameters.
constexpr UINT WM_REFLECT_BASE = WM_APP + 0x1000;

// Sends a control's notification (WM_COMMAND from a control, WM_NOTIFY, owner-draw messages)
// back to the control when it is a framework window; true with the answer when it was one.
bool ReflectToControl(HWND parent, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

class CCtrlView : public CView {
public:
    // `controlClass` is the system class of the control; `style` its own style bits (the
    // child, visible and tab-stop bits are added).
    CCtrlView(std::string controlClass, DWORD style);
    ~CCtrlView() override;

    bool Create(HWND parent, UINT id, CCreateContext* context) override;

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The control paints itself.
    void OnPaint() override;
    // Called once the control exists and runs through the view (the control's WM_CREATE has
    // passed already); false destroys it again.
    virtual bool OnControlCreated() { return true; }

    std::string m_controlClass;
    DWORD m_dwControlStyle;

private:
    static LRESULT CALLBACK SubclassProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data);
    void Detach();
    bool m_bSubclassed = false;
};
