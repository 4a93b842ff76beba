// Dragging a document file out of the program's main frame: the wait that tells a drag from a
// click, and real OLE drags dropped on the main window's own drop target, which opens the
// curve documents it is given and refuses other files.
#include "main_frame_fixture.h"

#include "docframe/child_frame.h"
#include "document/curvio_doc.h"
#include "editor/curvio_view.h"
#include "framework/docview/doc_template.h"
#include "framework/ole/file_drag.h"
#include "framework/ole/file_drop.h"
#include "support/answered_boxes.h"
#include "support/loop_step.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// Runs `step` once from inside the next message loop (the drag's own).
void DuringTheDrag(std::function<void()> step) {
    test::RunFromNextLoop(std::move(step), 30);
}

// Changes the key state table of this thread, not the real mouse button: SetKeyboardState affects
// what GetKeyState reports here. The high bit, 0x80, marks a key as down. The other keys keep
// their state because the table is read first and written back whole.
void HoldLeftButton(bool down) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_LBUTTON] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Fixture for drags that run in this process from start to drop: one frame is both the source and
// the window under the pointer. It needs OLE on the test's thread and a folder of files that may
// be dragged.
class DocumentDragTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        // OLE drag and drop works only on a thread where OLE is initialised, so this comes before
        // the frame is made. TearDown undoes it after the frame is destroyed.
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        m_frame = MakeCurveFrame<CChildFrame, CCurvioView>();
        ASSERT_NE(m_frame, nullptr);
        // The drop goes to the window under the pointer, so the frame is put above the other
        // windows at a known place.
        SetWindowPos(m_frame->m_hWnd, HWND_TOPMOST, 20, 20, 1000, 700, SWP_SHOWWINDOW);
        SetForegroundWindow(m_frame->m_hWnd);
        Pump();
        m_folder = std::filesystem::temp_directory_path() / m_company;
        std::filesystem::create_directories(m_folder);
    }

    // The button state is let go first, so that a test that stopped halfway does not leave it down
    // for the next one. Documents close while their frame still exists, and the folder goes once
    // they no longer use its files. The error code overload keeps a failed removal from throwing.
    void TearDown() override {
        HoldLeftButton(false);
        m_app.GetFirstDocTemplate()->CloseAllDocuments();
        DestroyWindow(m_frame->m_hWnd);
        Pump();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        OleUninitialize();
        MainFrameTest::TearDown();
    }

    // Puts the pointer on the document area and returns where it is.
    POINT PointerOnDocumentArea() {
        RECT area{};
        GetWindowRect(m_frame->m_hWndMDIClient, &area);
        // The middle of the area leaves room on both sides for the small offsets that the tests
        // add. The real pointer is moved as well, because posted mouse messages do not move it and
        // the drop looks at where it is.
        POINT point{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
        SetCursorPos(point.x, point.y);
        return point;
    }

    // The message is posted, not sent, so it stays in the queue until the loop under test reads
    // it. Mouse messages carry client coordinates, hence the conversion; for key messages the
    // position has no meaning.
    void PostToFrame(UINT message, WPARAM wParam, POINT screen) {
        ScreenToClient(m_frame->m_hWnd, &screen);
        PostMessageA(m_frame->m_hWnd, message, wParam, MAKELPARAM(screen.x, screen.y));
    }

    // The paths come in the order of the template's document list, and the tests compare them in
    // that order.
    std::vector<std::string> OpenPaths() const {
        std::vector<std::string> paths;
        for (const auto& document : m_app.GetFirstDocTemplate()->Documents())
            paths.push_back(document->GetPathName());
        return paths;
    }

    CMainFrame* m_frame = nullptr;
    // Hides the fixture's member of the same name: these tests drag files from a temporary folder
    // and leave the program's folder alone.
    std::filesystem::path m_folder;
};

TEST_F(DocumentDragTest, TheWaitStartsADragOnlyForTheRightInputAndButtonsOrEscapeCancel) {
    // The distance the pointer may move sideways before it counts as a drag. With 4, for example,
    // an offset of 5 leaves the rectangle, while 3 and -4 are still inside it.
    const int cx = GetSystemMetrics(SM_CXDRAG);
    struct Input {
        UINT message;
        WPARAM wParam;
        int dx; // pointer offset from the start, for mouse messages
    };
    // leaveRect goes straight to the wait: with false the first move or key starts the drag, with
    // true the pointer has to leave the drag rectangle first.
    struct Case {
        const char* what;
        bool leaveRect;
        std::vector<Input> inputs;
        bool started;
    };
    const Case cases[] = {
        {"any move", false, {{WM_MOUSEMOVE, 0, 1}}, true},
        {"a key", false, {{WM_KEYDOWN, 'A', 0}}, true},
        {"Escape", false, {{WM_KEYDOWN, VK_ESCAPE, 0}}, false},
        {"button released", false, {{WM_LBUTTONUP, 0, 0}}, false},
        {"other button", false, {{WM_RBUTTONDOWN, MK_RBUTTON, 0}}, false},
        {"leaving the rectangle", true, {{WM_MOUSEMOVE, MK_LBUTTON, cx + 1}}, true},
        {"moves inside, a key, then Escape",
         true,
         {{WM_MOUSEMOVE, MK_LBUTTON, cx - 1}, {WM_KEYDOWN, 'A', 0}, {WM_KEYDOWN, VK_ESCAPE, 0}},
         false},
        {"moves inside, then released",
         true,
         {{WM_MOUSEMOVE, MK_LBUTTON, -cx}, {WM_LBUTTONUP, 0, -cx}},
         false},
    };
    for (const Case& c : cases) {
        const POINT start = PointerOnDocumentArea();
        // The whole input is queued before the wait begins, because the call below does not return
        // until one of these messages decides it.
        for (const Input& input : c.inputs)
            PostToFrame(input.message, input.wParam, {start.x + input.dx, start.y});
        EXPECT_EQ(WaitForDragStart(m_frame->m_hWnd, c.leaveRect), c.started) << c.what;
        // The capture has to be released on both outcomes, or later mouse input would still go to
        // the frame.
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
        // Empties the queue, so that input the wait did not read cannot decide the next case.
        Pump();
    }
    // Moves inside the rectangle and keys leave the wait going, with the capture held.
    const POINT start = PointerOnDocumentArea();
    PostToFrame(WM_MOUSEMOVE, MK_LBUTTON, {start.x + cx - 1, start.y});
    PostToFrame(WM_KEYDOWN, 'A', {});
    HWND capture = nullptr;
    // Neither message above ends the wait, so the step posts Escape itself after noting the
    // capture; otherwise the call below would not return.
    DuringTheDrag([&] {
        capture = GetCapture();
        PostMessageA(m_frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_FALSE(WaitForDragStart(m_frame->m_hWnd, true));
    EXPECT_EQ(capture, m_frame->m_hWnd);
}

TEST_F(DocumentDragTest, ADocumentDroppedOnTheMainWindowOpensAndOtherFilesAreRefused) {
    const std::filesystem::path document = m_folder / "swell.cvd";
    const std::filesystem::path notes = m_folder / "notes.txt";
    std::filesystem::copy_file(curvio::test::WindowsPath(CURVIO_TEST_DATA) + "\\line.cvd",
                               document);
    // The temporary stream is destroyed at the end of this statement, so the text is written and
    // the file closed before the drag begins.
    std::ofstream(notes) << "not a curve";
    struct Case {
        std::filesystem::path file;
        DWORD effect;
        std::vector<std::string> opened;
    };
    // The refused file comes first, while no document is open: its empty list then shows that the
    // drop opened nothing.
    const Case cases[] = {
        {notes, DROPEFFECT_NONE, {}},
        {document, DROPEFFECT_COPY, {document.string()}},
    };
    for (const Case& c : cases) {
        const POINT start = PointerOnDocumentArea();
        // The first move starts the drag; the buttons are up, so it drops where the pointer is.
        PostToFrame(WM_MOUSEMOVE, 0, {start.x + 1, start.y});
        EXPECT_EQ(m_frame->DragDocumentFile(m_frame->m_hWnd, c.file.string(), false), c.effect)
            << c.file;
        Pump();
        EXPECT_EQ(OpenPaths(), c.opened) << c.file;
        EXPECT_TRUE(std::filesystem::exists(c.file)) << "a drop only opens the file";
    }
}

TEST_F(DocumentDragTest, AMixedDropOpensOnlyTheCurveDocumentsAndNamesTheOthersOnce) {
    const std::filesystem::path first = m_folder / "first.cvd";
    // The upper-case extension checks that curve documents are recognised whatever the case of
    // their names.
    const std::filesystem::path second = m_folder / "SECOND.CVD";
    const std::filesystem::path notes = m_folder / "notes.txt";
    const std::filesystem::path song = m_folder / "song.mid";
    for (const auto& document : {first, second})
        std::filesystem::copy_file(curvio::test::WindowsPath(CURVIO_TEST_DATA) + "\\line.cvd",
                                   document);
    std::ofstream(notes) << "not a curve";
    std::ofstream(song) << "MThd";
    // Has to exist before the drop is sent: SendMessage does not return while a message box waits
    // for its answer.
    curvio::test::CAnsweredBoxes boxes;
    // Sent straight to the frame as the shell's file drop message, without a drag. The two kinds
    // of file alternate in the list, so the frame has to sort them and not stop at the first one
    // it refuses.
    m_frame->SendMessage(WM_DROPFILES,
                         reinterpret_cast<WPARAM>(BuildFileList(
                             {notes.string(), first.string(), song.string(), second.string()})));
    Pump();
    const std::vector<std::string> texts = boxes.Texts();
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{first.string(), second.string()}));
    // One box names the other files (an error box of each would come from reading them).
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(notes.string()), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find(song.string()), std::string::npos) << texts[0];
    EXPECT_EQ(texts[0].find(".cvd"), std::string::npos) << texts[0];
}

TEST_F(DocumentDragTest, EscapeDuringTheDragCancelsIt) {
    const std::filesystem::path document = m_folder / "swell.cvd";
    std::filesystem::copy_file(curvio::test::WindowsPath(CURVIO_TEST_DATA) + "\\line.cvd",
                               document);
    const POINT start = PointerOnDocumentArea();
    PostToFrame(WM_MOUSEMOVE, MK_LBUTTON, {start.x + 1, start.y});
    // The button stays down, so only Escape ends the drag.
    HoldLeftButton(true);
    DuringTheDrag([&] { PostMessageA(m_frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0); });
    // A refused drop gives this same effect, so the list of open documents is checked below as
    // well.
    EXPECT_EQ(m_frame->DragDocumentFile(m_frame->m_hWnd, document.string(), false),
              static_cast<DWORD>(DROPEFFECT_NONE));
    HoldLeftButton(false);
    Pump();
    EXPECT_TRUE(OpenPaths().empty());
}

} // namespace
