#pragma once
// A dialog bar: a control bar made from a child dialog template of the resource module, as
// high as its template and as wide as the frame. Its controls' commands go to the frame.
#include "framework/bars/control_bar.h"

class CDialogBar : public CControlBar {
public:
    ~CDialogBar() override;
    // The template must make a child dialog (WS_CHILD, DS_CONTROL).
    bool Create(HWND parent, UINT templateId, DWORD barStyle, UINT id);
    SIZE CalcFixedLayout(bool stretch, bool horz) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
    SIZE m_sizeDefault{};
};
