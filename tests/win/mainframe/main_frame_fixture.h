#pragma once
// The program's application object and main frame in the test process, with a per-test
// profile, the real resource module and a curve document stand-in the frame takes as active.
#include "app/curvio_app.h"
#include "document/curvio_doc.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/document.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/system/registry_key.h"
#include "framework/system/resource_module.h"
#include "common/spin_button.h"
#include "framework/docview/view.h"
#include "mainframe/main_frame.h"
#include "resources/resource_ids.h"
#include "windows_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// A curve document as the toolbar controls see it.
class CFakeCurveDoc : public CDocument, public IToolbarDocument {
public:
    curvio::CCurvioDocData& ToolbarData() override { return m_data; }
    void ToolbarDataChanged(bool checkpoint, bool geometry) override {
        ++m_changes;
        m_checkpoints += checkpoint ? 1 : 0;
        m_geometryChanges += geometry ? 1 : 0;
    }
    curvio::CCurvioDocData m_data;
    int m_changes = 0;
    int m_checkpoints = 0;
    int m_geometryChanges = 0;
};

// A help request as the frame makes it.
struct HelpCall {
    DWORD data;
    UINT command;
    bool operator==(const HelpCall&) const = default;
    friend void PrintTo(const HelpCall& call, std::ostream* out) {
        *out << "{0x" << std::hex << call.data << ", " << std::dec << call.command << "}";
    }
};

class CTestMainFrame : public CMainFrame {
public:
    CDocument* GetActiveDocument() override { return m_pDocument; }
    // With m_bRecordHelp, help requests are noted in m_help (before folding) instead of
    // opening help.
    void ShowHelp(DWORD data, UINT command) override {
        if (m_bRecordHelp)
            m_help.push_back({data, command});
        else
            CMainFrame::ShowHelp(data, command);
    }
    CDocument* m_pDocument = nullptr;
    // The files of the lists dropped on the window, instead of opening them.
    std::vector<std::string> m_dropped;
    bool m_bRecordHelp = false;
    std::vector<HelpCall> m_help;

protected:
    void OnDropFiles(HDROP list) override {
        for (const std::string& path : ReadFileList(list))
            m_dropped.push_back(path);
        DragFinish(list);
    }
};

class MainFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A main frame made as start-up makes it; deleted when its window is destroyed.
    CTestMainFrame* MakeFrame();
    // The program's own main frame over the curve document template with the given child frame
    // and view, made the application's main window; null when it cannot be loaded.
    template <class TChildFrame, class TView> CMainFrame* MakeCurveFrame() {
        m_app.AddDocTemplate(MakeDocTemplate<CCurvioDoc, TChildFrame, TView>(IDR_CURVETYPE));
        auto* frame = new CMainFrame;
        if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                              nullptr)) {
            delete frame;
            return nullptr;
        }
        m_app.m_pMainWnd = frame;
        return frame;
    }
    // That frame over plain child frames and views, with a new curve document in it; null when
    // either cannot be made.
    CMainFrame* MakeFrameWithDocument(CCurvioDoc*& doc) {
        CMainFrame* frame = MakeCurveFrame<CMDIChildWnd, CView>();
        if (!frame)
            return nullptr;
        frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        doc = dynamic_cast<CCurvioDoc*>(frame->GetActiveDocument());
        return doc ? frame : nullptr;
    }
    // Closes the frame as the user would and removes the quit message its end posts.
    void CloseFrame(CTestMainFrame* frame);
    // Closes every document and destroys the frame's window (which deletes the frame), if
    // there is a frame.
    void DestroyFrame(CMainFrame* frame);
    // Handles the messages that are waiting.
    static void Pump();
    // A window's text, a list's selected index, and a choice in a list as the user makes it:
    // the selection, then its notification to the list's parent.
    static std::string Text(HWND wnd);
    static int Selection(HWND combo);
    static void Choose(HWND combo, int index);
    // A click on the upper or lower half of an up/down button with the left or right button, or
    // a press of an arrow key in an edit, as the windows receive them: the release is queued
    // first, so that the button's repeat loop ends after its first step.
    static void ClickSpin(const CSpinButton& spin, bool upper, bool right = false);
    static void PressKey(HWND edit, UINT key);

    // Puts the program file in a folder of this test's own under the temp folder, where the
    // frame reads its instrument and tips files; the folder goes at the end of the test.
    void UseOwnProgramFolder();

    static HMODULE s_resources;
    std::string m_company;
    std::filesystem::path m_folder;
    CCurvioApp m_app;
};
