// Typed control notifications: each binding reaches its own handler with what the notification
// is about, through a command target's notification routing.
#include "framework/window/cmd_target.h"
#include "framework/window/control_notify.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kList = 101;
constexpr UINT kEdit = 102;

class CBoundTarget : public CCmdTarget {
public:
    void Bind(std::vector<ControlNotify> notifications) {
        for (ControlNotify& notify : notifications)
            MapNotify(notify.controlId, notify.code, std::move(notify.handler));
    }
    bool Notify(UINT id, UINT code) {
        return OnCmdMsg(NotifyKey(id, code), CmdRequest::Notify, nullptr);
    }
};

TEST(ControlNotify, EachNotificationReachesItsOwnHandlerWithTheChosenItem) {
    HWND combo = nullptr; // made after the binding, as a frame's toolbar controls are
    std::vector<int> chosen;
    int typed = 0;
    int edited = 0;
    CBoundTarget target;
    target.Bind({
        ComboChoice(kList, combo, [&](int index) { chosen.push_back(index); }),
        ComboEdit(kList, [&] { ++typed; }),
        EditChange(kEdit, [&] { ++edited; }),
    });

    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWN, 0, 0, 80, 120, parent,
                            reinterpret_cast<HMENU>(kList), nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    for (const char* item : {"a", "b", "c"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));

    EXPECT_TRUE(target.Notify(kList, CBN_SELENDOK)); // nothing selected yet
    SendMessageA(combo, CB_SETCURSEL, 2, 0);
    EXPECT_TRUE(target.Notify(kList, CBN_SELENDOK));
    EXPECT_EQ(chosen, (std::vector<int>{CB_ERR, 2}));

    EXPECT_TRUE(target.Notify(kList, CBN_EDITCHANGE));
    EXPECT_TRUE(target.Notify(kEdit, EN_CHANGE));
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(edited, 1);

    // Other codes and controls have no handler here and go on to the next target.
    EXPECT_FALSE(target.Notify(kList, CBN_SELCHANGE));
    EXPECT_FALSE(target.Notify(kEdit, CBN_SELENDOK));
    EXPECT_EQ(chosen.size(), 2u);
    DestroyWindow(parent);
}

} // namespace
