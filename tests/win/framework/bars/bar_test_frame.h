#pragma once
// A bare frame for the control bar tests: a window with a bar site that lays its bars out on
// every size change and records what is left for the client window.
#include "framework/bars/bar_site.h"
#include "framework/system/resource_module.h"
#include "common/toolbar_ex.h"

#include "bars_test_ids.h"

#include <functional>
#include <memory>

// Posted to the test frame: runs its probe (to look at a drag while it is going on).
constexpr UINT WM_TEST_PROBE = WM_APP + 0x300;

class CBarTestFrame : public CWnd {
public:
    CBarTestFrame() {
        SetResourceHandle(GetModuleHandleA(nullptr));
        RegisterWindowClass("CurvioBarTestFrame", 0, nullptr, nullptr,
                            reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
        CreateEx(0, "CurvioBarTestFrame", "bars", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40,
                 640, 400, nullptr, nullptr);
        m_site = std::make_unique<CBarSite>(m_hWnd);
    }
    ~CBarTestFrame() override {
        m_site.reset();
        DestroyWindow();
    }
    // Makes the client area exactly this wide and high.
    void SetClientSize(int cx, int cy) {
        RECT rect{0, 0, cx, cy};
        AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
        SetWindowPos(m_hWnd, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
    }
    void Layout() {
        RECT client{};
        GetClientRect(m_hWnd, &client);
        m_site->RecalcLayout(client);
        m_rcClient = client;
    }
    // Update handlers for the tests' commands.
    using CCmdTarget::MapCommand;
    using CCmdTarget::MapUpdate;

    std::unique_ptr<CBarSite> m_site;
    RECT m_rcClient{};
    UINT m_lastPrompt = 0xFFFF;
    std::function<void()> m_probe;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_RECALCPARENT) {
            Layout();
            return 0;
        }
        if (msg == WM_SETMESSAGESTRING) {
            m_lastPrompt = static_cast<UINT>(wParam);
            return 0;
        }
        if (msg == WM_TEST_PROBE) {
            if (m_probe)
                m_probe();
            return 0;
        }
        return CWnd::WindowProc(msg, wParam, lParam);
    }
    void OnSize(UINT, int, int) override {
        if (m_site)
            Layout();
    }
};

// A toolbar of the test resource, docked at the top of the frame.
inline std::unique_ptr<CToolBarEx> MakeToolBar(CBarTestFrame& frame, UINT id,
                                               DWORD side = CBRS_ALIGN_TOP) {
    auto bar = std::make_unique<CToolBarEx>();
    bar->m_pSite = frame.m_site.get();
    if (!bar->Create(frame.m_site->GetDockBar(side)->m_hWnd, TBSTYLE_FLAT,
                     side | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC, id) ||
        !bar->LoadToolBar(IDR_TEST_TOOLBAR))
        return nullptr;
    bar->m_dwDockStyle = CBRS_ALIGN_ANY;
    frame.m_site->DockControlBar(bar.get(), side);
    return bar;
}
