#pragma once
// The rules of the document windows that need no window to compute: the child frame's title,
// which system menu commands the document tab bar's right-click menu enables, how the tab bar
// fits its tab widths, and the fixed four-pane layout of the child frame's splitter.
#include "core/raster/picture.h"

#include <optional>
#include <string>

namespace curvio {

// The document title, ":n" for the second and later windows of one document (window number
// greater than 0), and " *" when the document is modified.
std::string ChildFrameTitle(const std::string& documentTitle, int windowNumber, bool modified);

// Whether the caption must be set: when it differs from the current one, and always for a
// title longer than the 256 characters a caption comparison reads.
bool ChildFrameTitleNeedsUpdate(const std::string& current, const std::string& wanted);

// System commands of the tab bar's right-click menu.
inline constexpr unsigned kScSize = 0xF000;
inline constexpr unsigned kScMove = 0xF010;
inline constexpr unsigned kScMinimize = 0xF020;
inline constexpr unsigned kScMaximize = 0xF030;
inline constexpr unsigned kScNextWindow = 0xF040;
inline constexpr unsigned kScPrevWindow = 0xF050;
inline constexpr unsigned kScClose = 0xF060;
inline constexpr unsigned kScRestore = 0xF120;

// Whether the command is enabled for a frame in that state; nothing for commands the menu
// leaves as they are.
std::optional<bool> SystemMenuItemEnabled(unsigned command, bool maximized, bool minimized);

// The tab control as the width fitting sees it.
class TabStrip {
public:
    virtual ~TabStrip() = default;
    virtual int Count() const = 0;
    // Gives every tab this width (tabs have fixed widths).
    virtual void SetItemWidth(int width) = 0;
    // A tab's rectangle in the control's client coordinates.
    virtual PixelRect ItemRect(int index) const = 0;
};

inline constexpr int kTabWidestWidth = 100;
inline constexpr int kTabNarrowestWidth = 22;

// Starts every tab at 100 pixels and narrows them one pixel at a time until the first tab is
// not scrolled away and the last one ends left of the control's right edge less room for three
// scroll arrows, or the tabs are 22 pixels wide; at most 100 steps. Beyond that the control
// shows its scroll arrows.
void FitTabWidths(TabStrip& tabs, int clientRight, int scrollArrowWidth);

// The child frame's splitter: two rows and two columns, the top row as high as the time ruler,
// the left column as wide as the value ruler, panes separated by a gap and inset by a border.
struct SplitterMetrics {
    int firstColumnWidth = 0;
    int firstRowHeight = 0;
    int gapX = 0;
    int gapY = 0;
    int borderX = 0;
    int borderY = 0;
};

// The pane rectangle of (row, column), each 0 or 1, in a client area of the given size. The
// fixed first row and column shrink when the client is too small for them; no pane has a
// negative size.
PixelRect SplitterPaneRect(const SplitterMetrics& metrics, int clientWidth, int clientHeight,
                           int row, int column);

} // namespace curvio
