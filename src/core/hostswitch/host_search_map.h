#pragma once
// Which top-level window stands for each running process when the switch hot key looks for the
// host sequencer's window: built from one enumeration of the top-level windows, then asked for
// the process whose executable is the host.
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace curvio {

// What the search needs to know of one top-level window; the handle is opaque here.
struct WindowFacts {
    std::uintptr_t handle = 0;
    std::uint32_t processId = 0;
    bool visible = false;
    bool hasParent = false;
    bool enabled = true;
};

class HostSearchMap {
public:
    HostSearchMap();

    // Offers the next window of the enumeration with its last active popup (the window itself
    // when it has none). Only visible windows without a parent take part; a disabled one stands
    // for its popup (the dialog that disabled it), and a window that stays disabled is skipped.
    // A later window of a process replaces an earlier one.
    void Offer(const WindowFacts& window, const WindowFacts& lastActivePopup);

    // The window standing for the process, if any.
    std::optional<std::uintptr_t> WindowOf(std::uint32_t processId) const;

private:
    std::unordered_map<std::uint32_t, std::uintptr_t> m_windows;
};

} // namespace curvio
