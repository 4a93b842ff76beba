#pragma once
// The child frame's fixed 2 x 2 splitter: 1-pixel bars and gaps, and the mouse wheel handed to
// the curve view with the shared scroll bar of other columns kept where it was.
#include "framework/docview/splitter_wnd.h"

class CCurvioSplitterWnd : public CSplitterWnd {
public:
    CCurvioSplitterWnd();

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
