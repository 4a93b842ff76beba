#pragma once
// The state an update handler gives a command's menu item or button.
#include "framework/window/cmd_target.h"

namespace curvio::test {

class CCmdUIProbe : public CCmdUI {
public:
    explicit CCmdUIProbe(UINT id) : CCmdUI(id) {}
    void Enable(bool on) override {
        enabled = on;
        m_bEnableChanged = true;
    }
    void SetCheck(int check) override { checked = check != 0; }
    bool enabled = false;
    bool checked = false;
};

} // namespace curvio::test
