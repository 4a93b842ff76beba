#include "core/hostswitch/host_search_map.h"

namespace curvio {

namespace {
// A typical desktop has a few dozen top-level windows spread over fewer processes.
constexpr std::size_t kBuckets = 17;
} // namespace

HostSearchMap::HostSearchMap() : m_windows(kBuckets) {}

void HostSearchMap::Offer(const WindowFacts& window, const WindowFacts& lastActivePopup) {
    if (!window.visible || window.hasParent) {
        return;
    }
    const WindowFacts& chosen = window.enabled ? window : lastActivePopup;
    if (!chosen.enabled) {
        return;
    }
    m_windows[chosen.processId] = chosen.handle;
}

std::optional<std::uintptr_t> HostSearchMap::WindowOf(std::uint32_t processId) const {
    const auto found = m_windows.find(processId);
    if (found == m_windows.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace curvio
