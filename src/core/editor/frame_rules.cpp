/*
 * Computes window titles, menu states, tab widths and splitter panes from plain values, so each
 * result depends only on the arguments. FitTabWidths is the exception: it works by trial, setting
 * a width on the tab strip and reading back the rectangles that result. SplitterPaneRect first
 * divides the client area into cells and then insets the border within the chosen cell.
 */
#include "core/editor/frame_rules.h"

#include <algorithm>

namespace curvio {

std::string ChildFrameTitle(const std::string& documentTitle, int windowNumber, bool modified) {
    std::string title = documentTitle;
    if (windowNumber > 0) {
        // The second window of a modified "Song" with number 2 gets "Song:2 *".
        title += ':' + std::to_string(windowNumber);
    }
    if (modified) {
        title += " *";
    }
    return title;
}

bool ChildFrameTitleNeedsUpdate(const std::string& current, const std::string& wanted) {
    constexpr std::size_t kCaptionCompareLength = 256;
    return wanted.size() > kCaptionCompareLength || current != wanted;
}

std::optional<bool> SystemMenuItemEnabled(unsigned command, bool maximized, bool minimized) {
    switch (command) {
    case kScSize:
        return !maximized && !minimized;
    case kScMove:
    case kScMaximize:
        return !maximized;
    case kScMinimize:
        return !minimized;
    case kScNextWindow:
    case kScPrevWindow:
    case kScClose:
        return true;
    case kScRestore:
        return maximized || minimized;
    default:
        // An empty result differs from false: it tells the caller that no rule covers this
        // command.
        return std::nullopt;
    }
}

void FitTabWidths(TabStrip& tabs, int clientRight, int scrollArrowWidth) {
    const int count = tabs.Count();
    if (count < 1) {
        return;
    }
    constexpr int kMaxSteps = 100;
    tabs.SetItemWidth(kTabWidestWidth);
    const int limit = clientRight - 3 * scrollArrowWidth;
    for (int step = 0; step < kMaxSteps; ++step) {
        const PixelRect first = tabs.ItemRect(0);
        const PixelRect last = tabs.ItemRect(count - 1);
        // The next width comes from the last tab as the control laid it out, not from the width
        // asked for. Going from 100 to 22 takes 78 steps, so kMaxSteps matters only for a control
        // that does not follow the requested widths.
        const int narrower = (last.right - last.left) - 1;
        if (first.left >= 0 && last.right < limit) {
            return;
        }
        if (narrower < kTabNarrowestWidth) {
            return;
        }
        tabs.SetItemWidth(narrower);
    }
}

PixelRect SplitterPaneRect(const SplitterMetrics& m, int clientWidth, int clientHeight, int row,
                           int column) {
    const int width = std::max(clientWidth, 0);
    const int height = std::max(clientHeight, 0);
    // The client size was raised to at least 0 above because std::clamp needs ordered bounds. With
    // a client width of 30 and a first column of 40, the first column gets 30 and the second
    // starts and ends at 30.
    const int firstWidth = std::clamp(m.firstColumnWidth, 0, width);
    const int firstHeight = std::clamp(m.firstRowHeight, 0, height);
    const int secondLeft = std::min(firstWidth + m.gapX, width);
    const int secondTop = std::min(firstHeight + m.gapY, height);
    PixelRect cell =
        column == 0 ? PixelRect{0, 0, firstWidth, 0} : PixelRect{secondLeft, 0, width, 0};
    cell.top = row == 0 ? 0 : secondTop;
    cell.bottom = row == 0 ? firstHeight : height;
    // The border insets the pane within its cell, never past the cell's far edge.
    const int left = std::min(cell.left + m.borderX, cell.right);
    const int top = std::min(cell.top + m.borderY, cell.bottom);
    // The far edges never fall before the near ones: a cell from 0 to 3 with a border of 2 gives a
    // pane from 2 to 2, empty but not negative.
    const PixelRect pane{left, top, std::max(cell.right - m.borderX, left),
                         std::max(cell.bottom - m.borderY, top)};
    return pane;
}

} // namespace curvio
