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
