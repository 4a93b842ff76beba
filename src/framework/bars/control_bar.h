#pragma once
// Control bars: windows docked along the edges of a frame (toolbars, the status bar, dialog
// bars) or floating in a small tool window. A bar is either a system control run through a
// subclass (toolbar, status bar) or a window of its own; either way its messages reach the
// CWnd hooks. Bars answer two size questions: their size when docked (fixed layout) and their
// size for a given length or mode (dynamic layout).
#include "framework/window/framework_messages.h"
#include "framework/window/context_help.h"
#include "framework/window/wnd.h"

#include <optional>
#include <string>

class CDockBar;
class CBarSite;

// Alignment and behaviour flags of a bar (m_dwBarStyle).
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_FLOATING = 0x0001;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0040;

// Layout modes of CalcDynamicLayout.
constexpr DWORD LM_STRETCH = 0x01;
constexpr DWORD LM_HORZ = 0x02;
constexpr DWORD LM_MRUWIDTH = 0x04;
constexpr DWORD LM_HORZDOCK = 0x08;
constexpr DWORD LM_VERTDOCK = 0x10;
constexpr DWORD LM_LENGTHY = 0x20;
constexpr DWORD LM_COMMIT = 0x40;

// The prompt (first line) and the tooltip (second line) of a command's resource string.
std::string CommandPrompt(UINT id);
std::string CommandTip(UINT id);

class CControlBar : public CWnd {
public:
    CControlBar();
    ~CControlBar() override;

    // The size the bar needs docked along an edge (horizontal or vertical).
    virtual SIZE CalcFixedLayout(bool stretch, bool horz);
    // The size for a length (width or, with LM_LENGTHY, height) and a layout mode.
    virtual SIZE CalcDynamicLayout(int length, DWORD mode);
    // The size CalcDynamicLayout gives, leaving the bar's own layout as it is.
    virtual SIZE MeasureLayout(int length, DWORD mode);
    // Updates the enabled and checked state of the bar's elements from `target`'s handlers.
    virtual void OnUpdateCmdUI(CCmdTarget* target, bool disableIfNoHandler);

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
    bool IsFloating() const { return (m_dwBarStyle & CBRS_FLOATING) != 0; }
    bool IsHorz() const;
    bool IsVisible() const;
    // The sides the bar may dock to (CBRS_ALIGN_*); 0 for bars that never dock.
    DWORD m_dwDockStyle = 0;
    UINT GetBarId() const;
    // The bar's title (caption when floating).
    std::string m_strTitle;

    // Where the bar lives now: its dock bar (null while floating) and the site of its frame.
    CDockBar* m_pDockBar = nullptr;
    CBarSite* m_pSite = nullptr;
    // The width last chosen for the floating layout, the bar's last docked rectangle in
    // dock-bar coordinates, and the screen position of its tool window when it last floated.
    int m_nMRUWidth = 32767;
    RECT m_rcLastDock{};
    std::optional<POINT> m_ptMRUFloatPos;

    // Inside borders: the client area is the window less these.
    int m_cxLeftBorder = 2;
    int m_cxRightBorder = 2;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;

protected:
    // Creates a system control (toolbar, status bar) and runs it through this object.
    bool CreateControl(const char* className, DWORD style, HWND parent, UINT id);
    // Runs an existing window through this object; the window is destroyed when that fails.
    bool Attach(HWND wnd);
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The frame window of the bar (the site's frame), for routing and messages.
    HWND GetDockSiteWindow() const;
    // Whether a press at the client point takes the bar itself (its gripper or background)
    // rather than one of its elements.
    virtual bool IsDragHandle(POINT) const { return true; }

    DWORD m_dwBarStyle = 0;

private:
    static LRESULT CALLBACK SubclassProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data);
    bool m_bSubclassed = false;
};
