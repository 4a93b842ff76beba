// The shell's DDE open: a DDEML client on another thread talks to the main frame the way the
// shell does when a document is double-clicked.
#include "framework/docview/doc_template.h"
#include "framework/docview/document.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/docview/view.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ddeml.h>
#include <fstream>
#include <thread>

namespace {

// Answers message boxes with OK and counts them, so an open that fails cannot leave the test
// waiting for a user.
class QuietApp : public CWinApp {
public:
    int DoMessageBox(const char*, UINT, UINT) override {
        ++m_boxes;
        return IDOK;
    }
    int m_boxes = 0;
};

// DDEML requires a callback, but the client learns its results from the return value of the
// synchronous transaction and has nothing to answer here.
HDDEDATA CALLBACK IgnoreDde(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// NoConversation means that DDEML did not start or no server accepted the service and topic.
// Refused means that the connection was made but the command was not acknowledged, which includes
// running out of time.
enum class Outcome { NoConversation, Refused, Done };

// Widens character by character without a code page, so it is right only for ASCII text.
std::wstring Widened(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Connects to service/topic and executes `command`, as the shell does: with an ANSI client, or
// with a Unicode one, which is what the shell is.
Outcome Execute(const std::string& service, const std::string& command, bool unicode) {
    // A DDEML instance belongs to the thread that initialised it, so everything from here to
    // DdeUninitialize has to stay on one thread.
    DWORD instance = 0;
    UINT initialized = unicode ? DdeInitializeW(&instance, IgnoreDde, APPCMD_CLIENTONLY, 0)
                               : DdeInitializeA(&instance, IgnoreDde, APPCMD_CLIENTONLY, 0);
    if (initialized != DMLERR_NO_ERROR)
        return Outcome::NoConversation;
    // The code page has to match the kind of string passed, as the server is found by comparing
    // these names.
    HSZ serviceName =
        unicode ? DdeCreateStringHandleW(instance, Widened(service).c_str(), CP_WINUNICODE)
                : DdeCreateStringHandleA(instance, service.c_str(), CP_WINANSI);
    HSZ topicName = unicode ? DdeCreateStringHandleW(instance, L"System", CP_WINUNICODE)
                            : DdeCreateStringHandleA(instance, "System", CP_WINANSI);
    Outcome outcome = Outcome::NoConversation;
    if (HCONV conversation = DdeConnect(instance, serviceName, topicName, nullptr)) {
        // The transaction takes a pointer to writable bytes, hence the local copies, which live
        // until the call has returned.
        std::string narrow = command;
        std::wstring wide = Widened(command);
        BYTE* data =
            unicode ? reinterpret_cast<BYTE*>(wide.data()) : reinterpret_cast<BYTE*>(narrow.data());
        // The size is in bytes and includes the terminator: a command of 10 characters takes 11
        // bytes in ANSI and 22 in Unicode.
        DWORD size = unicode ? static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))
                             : static_cast<DWORD>(narrow.size() + 1);
        // The timeout of 10000 milliseconds makes the call synchronous, so the result is known on
        // return. An execute transaction names no item, hence the null handle.
        HDDEDATA result =
            DdeClientTransaction(data, size, conversation, nullptr,
                                 unicode ? CF_UNICODETEXT : CF_TEXT, XTYP_EXECUTE, 10000, nullptr);
        outcome = result ? Outcome::Done : Outcome::Refused;
        DdeDisconnect(conversation);
    }
    DdeFreeStringHandle(instance, serviceName);
    DdeFreeStringHandle(instance, topicName);
    DdeUninitialize(instance);
    return outcome;
}

// Runs the client on its own thread while this thread keeps the frame's messages flowing.
Outcome ExecuteWhilePumping(const std::string& service, const std::string& command,
                            bool unicode = false) {
    Outcome outcome = Outcome::NoConversation;
    std::atomic<bool> finished = false;
    // The outcome is written before the flag is set and read only after the join, so the two
    // threads never touch it at the same time.
    std::thread client([&] {
        outcome = Execute(service, command, unicode);
        finished = true;
    });
    // DDE travels as window messages between the two threads. If this thread only waited for the
    // client, the frame could not answer and the client would be stuck until its timeout.
    while (!finished) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Sleeps until a message comes, but for no more than 10 milliseconds, because the client
        // sets its flag without sending a message here.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    client.join();
    return outcome;
}

TEST(DdeShellOpen, OpenCommandsOpenTheirDocumentsAndOthersAreRefused) {
    QuietApp app;
    app.AddDocTemplate(MakeDocTemplate<CDocument, CMDIChildWnd, CView>(IDR_CURVETYPE));
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    app.m_pMainWnd = frame;
    CDocTemplate* docTemplate = app.GetFirstDocTemplate();

    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // The process id keeps test runs that share the temporary folder from using the same file.
    std::string path =
        std::string(temp) + "dde-open-" + std::to_string(GetCurrentProcessId()) + ".cvd";
    { std::ofstream(path, std::ios::binary) << "data"; }

    // Not enabled yet: nobody answers.
    EXPECT_EQ(ExecuteWhilePumping(app.m_strAppName, "[open(\"" + path + "\")]"),
              Outcome::NoConversation);
    app.EnableShellOpen();
    // Now the program does answer, but only to its own service name.
    EXPECT_EQ(ExecuteWhilePumping("another-program", "[open(\"" + path + "\")]"),
              Outcome::NoConversation);
    EXPECT_TRUE(docTemplate->Documents().empty());

    // The conversation comes about this time, and it is the command that is turned down; no
    // document may be opened on the way.
    EXPECT_EQ(ExecuteWhilePumping(app.m_strAppName, "[print(\"" + path + "\")]"), Outcome::Refused);
    EXPECT_TRUE(docTemplate->Documents().empty());

    EXPECT_EQ(ExecuteWhilePumping(app.m_strAppName, "[open(\"" + path + "\")]"), Outcome::Done);
    ASSERT_EQ(docTemplate->Documents().size(), 1u);
    EXPECT_EQ(docTemplate->Documents().front()->GetPathName(), path);
    // The list has to be empty again, or the document from the ANSI round would satisfy the checks
    // of the Unicode one.
    docTemplate->CloseAllDocuments();

    // The shell's own client is a Unicode one.
    EXPECT_EQ(ExecuteWhilePumping(app.m_strAppName, "[open(\"" + path + "\")]", true),
              Outcome::Done);
    ASSERT_EQ(docTemplate->Documents().size(), 1u);
    EXPECT_EQ(docTemplate->Documents().front()->GetPathName(), path);

    // A file that cannot be opened is reported by the program and refused to the shell.
    EXPECT_EQ(ExecuteWhilePumping(app.m_strAppName, "[open(\"" + path + ".missing\")]"),
              Outcome::Refused);
    // The count runs from the start of the test, so this also shows that the refused print command
    // raised no box.
    EXPECT_EQ(app.m_boxes, 1);

    // The frame is closed before the file is deleted, since the document opened from it is still
    // open until then.
    frame->SendMessage(WM_CLOSE);
    DeleteFileA(path.c_str());
}

} // namespace
