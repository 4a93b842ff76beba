#pragma once
// The program's toolbars: a gripper at the leading edge while docked, a floating tool window
// without maximise, minimise or restore, sizes set again when the display changes, and a
// notice to the frame whenever the active document has changed since the last update.
#include "framework/bars/toolbar.h"

#include <functional>

class CToolBarEx : public CToolBar {
public:
    // `activeDocument` names the frame's active document (null for none); `refresh` is called
    // on the first update after it changed.
    void WatchActiveDocument(std::function<const void*()> activeDocument,
                             std::function<void()> refresh);
    void OnUpdateCmdUI(CCmdTarget* target, bool disableIfNoHandler) override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    RECT InsideBorders(bool horz, bool floating) const override;

private:
    void PaintGripper();
    std::function<const void*()> m_activeDocument;
    std::function<void()> m_refresh;
    const void* m_lastDocument = nullptr;
    bool m_bSeenDocument = false;
};

// The time bar: a "/" sign between the beats edit and the beat unit list, and one more button
// height, since its items are all embedded controls.
class CTpqnToolBarEx : public CToolBarEx {
public:
    CTpqnToolBarEx();
    static constexpr RECT kSignRect{39, 0, 46, 23};

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    SIZE ExtraLayoutSize() const override { return SIZE{0, m_sizeButton.cy}; }
};
