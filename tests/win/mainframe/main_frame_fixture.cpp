#include "main_frame_fixture.h"

HMODULE MainFrameTest::s_resources = nullptr;

void MainFrameTest::SetUpTestSuite() {
    s_resources = LoadLibraryExA(curvio::test::WindowsPath(CURVIO_RESOURCES).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(s_resources, nullptr);
    SetResourceHandle(s_resources);
}

void MainFrameTest::TearDownTestSuite() {
    SetResourceHandle(nullptr);
    FreeLibrary(s_resources);
}

void MainFrameTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_company =
        std::string("CurvioTest-") + info->name() + "-" + std::to_string(GetCurrentProcessId());
    m_app.SetRegistryKey(m_company);
}

void MainFrameTest::TearDown() {
    CRegKey software = CRegKey::Open(HKEY_CURRENT_USER, "Software", KEY_ALL_ACCESS);
    DelRegTree(software.Get(), m_company);
}

CTestMainFrame* MainFrameTest::MakeFrame() {
    auto* frame = new CTestMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        delete frame;
        return nullptr;
    }
    m_app.m_pMainWnd = frame;
    return frame;
}

void MainFrameTest::CloseFrame(CTestMainFrame* frame) {
    frame->SendMessage(WM_CLOSE);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT)
            DispatchMessageA(&msg);
}

void MainFrameTest::Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
}

void MainFrameTest::ClickSpin(const CSpinButton& spin, bool upper, bool right) {
    RECT client;
    GetClientRect(spin.m_hWnd, &client);
    const LPARAM at =
        MAKELPARAM(client.right / 2, upper ? client.bottom / 4 : client.bottom * 3 / 4);
    PostMessageA(spin.m_hWnd, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
    SendMessageA(spin.m_hWnd, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN,
                 right ? MK_RBUTTON : MK_LBUTTON, at);
}

void MainFrameTest::PressKey(HWND edit, UINT key) {
    PostMessageA(edit, WM_KEYUP, key, 0);
    SendMessageA(edit, WM_KEYDOWN, key, 0);
}
