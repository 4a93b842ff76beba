#pragma once
// The status bar: a stretching message pane followed by fixed panes sized from their indicator
// strings. Pane 1 only grows until the widths are reset; later panes always fit their text.
#include "framework/bars/control_bar.h"

#include <string>
#include <vector>

// Pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_STRETCH = 0x0800;

class CStatusBar : public CControlBar {
public:
    ~CStatusBar() override;
    bool Create(HWND parent, UINT id);
    // One pane per id: id 0 is the message pane; other ids name the string whose text sets the
    // pane's width.
    bool SetIndicators(const std::vector<UINT>& ids);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    virtual void SetPaneText(int index, const std::string& text, bool update = true);
    std::string GetPaneText(int index) const;
    // The width of a text in the bar's font.
    int TextWidth(const std::string& text) const;

    SIZE CalcFixedLayout(bool stretch, bool horz) override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void UpdateParts();

    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;
        std::string text;
    };
    std::vector<Pane> m_panes;
    // The bar's own DC with its font selected, kept for measuring.
    HDC m_dc = nullptr;
    HGDIOBJ m_oldFont = nullptr;

private:
    void ReleaseMeasuringDC();
};

class CStatusBarEx : public CStatusBar {
public:
    bool SetIndicators(const std::vector<UINT>& ids);
    void SetPaneText(int index, const std::string& text, bool update = true) override;
    void ResetWidths();

private:
    std::vector<int> m_widths;
};
