#pragma once
// Feedback while the mouse drags something across the screen: a frame drawn in XOR over
// everything (drawing it again takes it away), thin or thick, and the modal loop that follows
// the mouse with the capture held until the button comes up or the drag is cancelled.
#include <windows.h>

#include <functional>
#include <optional>

struct TrackedFrame {
    RECT rect{};
    bool thick = false;
};

class CTrackingFrame {
public:
    CTrackingFrame() = default;
    CTrackingFrame(const CTrackingFrame&) = delete;
    CTrackingFrame& operator=(const CTrackingFrame&) = delete;
    ~CTrackingFrame() { Hide(); }

    // Shows the frame at the screen rectangle, taking away the one shown before.
    void Show(const RECT& rect, bool thick);
    void Hide();
    // The frame on the screen now, if any.
    const std::optional<TrackedFrame>& Shown() const { return m_shown; }

private:
    static void Draw(const TrackedFrame& frame);
    std::optional<TrackedFrame> m_shown;
    bool m_bLocked = false;
};

// Follows the mouse with the capture on `wnd`, from the screen point `start`, until the left
// button comes up. `moved` hears each pointer position (screen coordinates) with the state of
// Ctrl, the release point last.
// Returns false when the drag is cancelled instead: Escape, the right button, or the capture
// taken away. Other messages are dispatched as usual; other keys are swallowed.
bool TrackMouse(HWND wnd, POINT start, const std::function<void(POINT, bool)>& moved);
