#include "framework/window/control_notify.h"

ControlNotify ComboChoice(UINT controlId, const HWND& combo,
                          std::function<void(int index)> handler) {
    return {controlId, CBN_SELENDOK, [&combo, handler = std::move(handler)] {
                handler(static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)));
            }};
}

ControlNotify ComboEdit(UINT controlId, std::function<void()> handler) {
    return {controlId, CBN_EDITCHANGE, std::move(handler)};
}

ControlNotify EditChange(UINT controlId, std::function<void()> handler) {
    return {controlId, EN_CHANGE, std::move(handler)};
}
