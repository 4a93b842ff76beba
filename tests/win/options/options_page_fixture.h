#pragma once
// The options sheet opened by the main frame's command, with one of its pages driven from inside
// the sheet's modal loop.
#include "main_frame_fixture.h"
#include "support/dialog_driver.h"

#include <commctrl.h>
#include <prsht.h>

#include <functional>

class OptionsPageTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        UseOwnProgramFolder();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }
    // Opens the sheet on page `index` and runs `step` on that page; the sheet then closes with
    // `button` (PSBTN_OK or PSBTN_CANCEL).
    void OnPage(int index, const std::function<void(HWND page)>& step, int button) {
        bool ran = false;
        test::WhenDialogShows([&](HWND sheet) {
            ran = true;
            PropSheet_SetCurSel(sheet, nullptr, index);
            step(PropSheet_GetCurrentPageHwnd(sheet));
            PropSheet_PressButton(sheet, button);
        });
        m_frame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
        EXPECT_TRUE(ran);
    }

    CTestMainFrame* m_frame = nullptr;
};
