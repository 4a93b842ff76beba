#pragma once
// A toolbar: buttons from a toolbar resource and the bitmap of the same id, placeholders that
// carry embedded controls, tooltips and fly-by prompts from the commands' strings, and the
// wrapping layout of the buttons for every docking mode.
#include "core/bars/toolbar_layout.h"
#include "framework/bars/control_bar.h"

#include <commctrl.h>

#include <string>
#include <vector>

class CToolBar : public CControlBar {
public:
    ~CToolBar() override;

    // `controlStyle` adds toolbar styles (TBSTYLE_FLAT); `barStyle` the CBRS_* flags.
    bool Create(HWND parent, DWORD controlStyle, DWORD barStyle, UINT id);
    // Loads the buttons and images of the toolbar resource `id` from the resource module.
    bool LoadToolBar(UINT id);

    int GetCount() const;
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    RECT GetItemRect(int index) const;
    // Turns a button into a separator `width` wide that keeps the command id (the place of an
    // embedded control).
    bool SetPlaceholder(int index, UINT id, int width);
    // An embedded control that sits on the item `index`, `offset` pixels from its left edge.
    void AddControl(int index, HWND control, int offset = 0);
    // Moves the embedded controls onto their items.
    void PositionControls();

    SIZE GetButtonSize() const { return m_sizeButton; }
    SIZE CalcFixedLayout(bool stretch, bool horz) override;
    SIZE CalcDynamicLayout(int length, DWORD mode) override;
    SIZE MeasureLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CCmdTarget* target, bool disableIfNoHandler) override;

    // The command id of the button or embedded control at a client point, or -1.
    virtual int OnToolHitTest(POINT point) const;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Presses away from the buttons (and the embedded controls) take the bar.
    bool IsDragHandle(POINT point) const override { return OnToolHitTest(point) == -1; }
    // The borders between window and buttons, for a horizontal or vertical bar, docked or
    // floating.
    virtual RECT InsideBorders(bool horz, bool floating) const;
    // Extra height or width the layout adds.
    virtual SIZE ExtraLayoutSize() const { return SIZE{0, 0}; }
    void ResetSizes();

    SIZE m_sizeButton{23, 22};
    SIZE m_sizeImage{16, 15};

private:
    std::vector<curvio::ToolItem> ReadItems() const;
    void WriteWraps(const std::vector<curvio::ToolItem>& items);
    // With `write` the buttons take the row breaks found.
    SIZE CalcLayout(int length, DWORD mode, bool write);
    bool OnToolTipText(NMHDR* header, LRESULT& result);
    void OnFlyBy();

    struct Control {
        int index;
        HWND wnd;
        int offset;
    };
    std::vector<Control> m_controls;
    HIMAGELIST m_images = nullptr;
    UINT m_lastFlyBy = 0;
    std::string m_tipA;
    std::wstring m_tipW;
};
