#include "core/hostswitch/host_search_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

WindowFacts Main(std::uintptr_t handle, std::uint32_t process) {
    return {handle, process, true, false, true};
}

struct Offered {
    WindowFacts window;
    WindowFacts popup; // handle 0: the window itself
};

HostSearchMap Build(const std::vector<Offered>& windows) {
    HostSearchMap map;
    for (const Offered& o : windows) {
        map.Offer(o.window, o.popup.handle ? o.popup : o.window);
    }
    return map;
}

TEST(HostSearchMap, StandsForEachProcessByItsUsableMainWindow) {
    WindowFacts hidden = Main(0x10, 1);
    hidden.visible = false;
    WindowFacts child = Main(0x11, 2);
    child.hasParent = true;
    WindowFacts blocked = Main(0x12, 3);
    blocked.enabled = false;
    WindowFacts stuck = Main(0x13, 4);
    stuck.enabled = false;
    WindowFacts stuckPopup = Main(0x14, 4);
    stuckPopup.enabled = false;

    const HostSearchMap map = Build({
        {hidden, {}},
        {child, {}},
        {blocked, Main(0x22, 3)}, // a modal dialog disabled it: the dialog stands for it
        {Main(0x30, 4), {}},
        {stuck, stuckPopup}, // disabled with no usable popup: the earlier window stays
        {Main(0x40, 5), {}},
        {Main(0x41, 5), {}}, // the later window of a process wins
        {Main(0x50, 6), {}},
    });

    const struct {
        std::uint32_t process;
        std::optional<std::uintptr_t> window;
    } cases[] = {
        {1, std::nullopt}, {2, std::nullopt}, {3, 0x22},         {4, 0x30},
        {5, 0x41},         {6, 0x50},         {7, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map.WindowOf(c.process), c.window) << c.process;
    }
}

TEST(HostSearchMap, HiddenOrOwnedWindowsNeverStandInForTheirProcess) {
    // A visible main window stays chosen when the process's later windows do not qualify,
    // even a later one whose popup would.
    WindowFacts hidden = Main(0x61, 9);
    hidden.visible = false;
    WindowFacts owned = Main(0x62, 9);
    owned.hasParent = true;
    const HostSearchMap map = Build({{Main(0x60, 9), {}}, {hidden, {}}, {owned, Main(0x63, 9)}});
    EXPECT_EQ(map.WindowOf(9), 0x60u);
}

} // namespace
} // namespace curvio
