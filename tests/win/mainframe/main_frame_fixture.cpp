/*
 * Gives each test a main frame with real resources, settings of its own and, on request, a program
 * folder of its own. The resource library is loaded once per suite, while SetUp picks a name per
 * test that serves for both the registry key and the folder. A test makes a frame, drives it with
 * sent and posted messages, and closes it before TearDown deletes the folder and the key. No
 * message loop runs by itself, so posted messages wait until Pump or a closing method handles
 * them.
 */
#include "main_frame_fixture.h"

#include "win/support/per_test_names.h"

HMODULE MainFrameTest::s_resources = nullptr;

void MainFrameTest::SetUpTestSuite() {
    s_resources = LoadLibraryExA(curvio::test::WindowsPath(CURVIO_RESOURCES).c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(s_resources, nullptr);
    SetResourceHandle(s_resources);
}

void MainFrameTest::TearDownTestSuite() {
    // The handle is reset before the library is freed, so that no lookup uses an unloaded module.
    SetResourceHandle(nullptr);
    FreeLibrary(s_resources);
}

void MainFrameTest::SetUp() {
    m_company = curvio::test::PerTestName("CurvioTest");
    m_app.SetRegistryKey(m_company);
}

void MainFrameTest::TearDown() {
    if (!m_folder.empty()) {
        // With an error code remove_all does not throw; a folder that cannot be removed does not
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    curvio::test::DeleteCompanyKey(m_company);
}

void MainFrameTest::UseOwnProgramFolder() {
    m_folder = std::filesystem::temp_directory_path() / m_company;
    std::filesystem::create_directories(m_folder);
    // Just the folder part matters: no program file is put there.
    m_app.m_strExePath = (m_folder / "curvio.exe").string();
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
    // WM_QUIT is taken out but not acted on, so it cannot end a message loop in a later test.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT)
            DispatchMessageA(&msg);
}

void MainFrameTest::DestroyFrame(CMainFrame* frame) {
    if (!frame)
        return;
    m_app.CloseAllDocuments();
    DestroyWindow(frame->m_hWnd);
    Pump();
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
    // For a client area 20 high, the upper click lands at 5 and the lower at 15.
    const LPARAM at =
        MAKELPARAM(client.right / 2, upper ? client.bottom / 4 : client.bottom * 3 / 4);
    // The release is posted before the press is sent, so it is already waiting if the press
    // handler reads messages until the button is up.
    PostMessageA(spin.m_hWnd, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
    SendMessageA(spin.m_hWnd, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN,
                 right ? MK_RBUTTON : MK_LBUTTON, at);
}

void MainFrameTest::PressKey(HWND edit, UINT key) {
    PostMessageA(edit, WM_KEYUP, key, 0);
    SendMessageA(edit, WM_KEYDOWN, key, 0);
}

std::string MainFrameTest::Text(HWND wnd) {
    char text[256] = {};
    GetWindowTextA(wnd, text, sizeof text);
    return text;
}

int MainFrameTest::Selection(HWND combo) {
    return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

void MainFrameTest::Choose(HWND combo, int index) {
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sends no notification, so the parent is told here.
    SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(combo));
}
