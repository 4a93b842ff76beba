// A real curve document behind the main frame's toolbar controls: what the user types or picks
// there lands in the document as one undo step (or none, for the zoom), the status panes follow,
// and the frame's own refresh of the controls changes nothing in the document.
#include "main_frame_fixture.h"
#include "support/dialog_driver.h"

#include "core/document/document_values.h"
#include "core/document/curve_ops.h"
#include "core/midi/smf_image.h"
#include "document/curvio_doc.h"
#include "framework/docview/doc_template.h"
#include "framework/system/safe_file.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/view.h"

#include <commctrl.h>
#include <dlgs.h>

#include <string>

namespace {

std::string PaneText(CMainBars& bars, int pane) {
    char text[64] = {};
    SendMessageA(bars.StatusBar().m_hWnd, SB_GETTEXTA, static_cast<WPARAM>(pane),
                 reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(MainFrameTest, ToolbarControlsChangeARealCurveDocument) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.Data().m_eventKind = curvio::EventKind::ControlChange;
    doc.Data().m_paramLabel = std::string(1, '7');
    doc.Checkpoint(false);
    frame->m_pDocument = &doc;
    frame->SyncBarsToDocument(&doc);
    Pump();
    CMainBars& bars = frame->Bars();
    // Refreshing the controls from the document writes nothing back.
    EXPECT_EQ(doc.Data().m_paramLabel, "7");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(PaneText(bars, 2), "4/4");
    EXPECT_EQ(PaneText(bars, 3), "120 TPQN");

    struct Typed {
        HWND edit;
        const char* text;
        std::function<bool()> stored;
    };
    const curvio::CCurvioDocData& data = doc.Data();
    const Typed typed[] = {
        {bars.m_beats, "0", [&] { return data.m_beatsPerMeasure == 1; }},
        {bars.m_beats, "150", [&] { return data.m_beatsPerMeasure == 99; }},
        {bars.m_step, "5", [&] { return data.m_step == 1.0; }},
        {bars.m_step, "0", [&] { return data.m_step == 0.001; }},
    };
    for (const Typed& t : typed) {
        const size_t snapshots = doc.History().Size();
        SetWindowTextA(t.edit, t.text);
        EXPECT_TRUE(t.stored()) << t.text;
        EXPECT_EQ(doc.History().Size(), snapshots + 1) << t.text;
    }
    EXPECT_EQ(PaneText(bars, 2), "99/4");
    EXPECT_EQ(PaneText(bars, 3), "120 TPQN");
    EXPECT_TRUE(doc.IsModified());

    // The same zoom chosen again does nothing; a zoom never enters the history.
    const size_t snapshots = doc.History().Size();
    Choose(bars.m_zoom, 6); // 40%, as it is
    EXPECT_DOUBLE_EQ(data.m_zoom, 0.4);
    Choose(bars.m_zoom, 2);
    EXPECT_DOUBLE_EQ(data.m_zoom, 0.8);
    // Zoom out through the command: the list moves one entry and the document follows.
    ASSERT_TRUE(doc.OnCmdMsg(ID_ZOOM_OUT, CmdRequest::Execute, nullptr));
    EXPECT_EQ(SendMessageA(bars.m_zoom, CB_GETCURSEL, 0, 0), 3);
    EXPECT_DOUBLE_EQ(data.m_zoom, 0.7);
    EXPECT_EQ(doc.History().Size(), snapshots);

    // The kind through the list and back: the label goes once, with one undo step each.
    Choose(bars.m_kind, 3);
    EXPECT_EQ(data.m_eventKind, curvio::EventKind::Rpn);
    EXPECT_EQ(data.m_paramLabel, "");
    doc.Data().m_paramLabel = "Pitch Bend Sensitivity";
    Choose(bars.m_kind, 2);
    EXPECT_EQ(data.m_paramLabel, "");
    EXPECT_EQ(doc.History().Size(), snapshots + 2);

    // The time base through its list updates its pane.
    const auto count = SendMessageA(bars.m_tpqn, CB_GETCOUNT, 0, 0);
    Choose(bars.m_tpqn, static_cast<int>(count - 1));
    EXPECT_EQ(data.m_tpqn, 960);
    EXPECT_EQ(PaneText(bars, 3), "960 TPQN");

    // A menu update of undo, redo, zoom or send sets the toolbar button of the same command at
    // once when its state differs.
    struct Button {
        CToolBar& bar;
        UINT id;
        bool enabled;
    };
    ASSERT_TRUE(doc.OnCmdMsg(ID_ZOOM_LAST, CmdRequest::Execute, nullptr));
    const Button buttons[] = {{bars.ToolBar(), ID_EDIT_UNDO, true},
                              {bars.ToolBar(), ID_EDIT_REDO, false},
                              {bars.ViewBar(), ID_ZOOM_OUT, false},
                              {bars.ViewBar(), ID_ZOOM_IN, true},
                              {bars.EventBar(), ID_CURVE_SEND, false}};
    for (const Button& b : buttons) {
        SendMessageA(b.bar.m_hWnd, TB_ENABLEBUTTON, b.id, MAKELPARAM(!b.enabled, 0));
        CCmdUI menuItem(b.id);
        ASSERT_TRUE(doc.OnCmdMsg(b.id, CmdRequest::Update, &menuItem)) << b.id;
        EXPECT_EQ(SendMessageA(b.bar.m_hWnd, TB_ISBUTTONENABLED, b.id, 0) != 0, b.enabled) << b.id;
    }

    frame->m_pDocument = nullptr;
    frame->SyncBarsToDocument(nullptr);
    CloseFrame(frame);
}

// The up/down buttons of the step and beats edits and the arrow keys in the edits change the
// document as typing does: one undo step a press, none where the range ends, and undo goes back
// through each of them.
TEST_F(MainFrameTest, TheEditsSpinButtonsAndArrowKeysStepTheDocumentWithinTheRange) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.Data().m_step = 0.995;
    doc.Data().m_beatsPerMeasure = 2;
    doc.Checkpoint(false);
    frame->m_pDocument = &doc;
    frame->SyncBarsToDocument(&doc);
    Pump();
    CMainBars& bars = frame->Bars();
    const curvio::CCurvioDocData& data = doc.Data();

    struct Press {
        const char* name;
        std::function<void()> act;
        const char* step;
        int beats;
        size_t snapshots;
    };
    const Press presses[] = {
        {"step: up half", [&] { ClickSpin(bars.m_stepSpin, true); }, "0.996", 2, 1},
        {"step: right click up", [&] { ClickSpin(bars.m_stepSpin, true, true); }, "1.000", 2, 1},
        {"step: up at the end", [&] { ClickSpin(bars.m_stepSpin, true); }, "1.000", 2, 0},
        {"step: down arrow", [&] { PressKey(bars.m_step, VK_DOWN); }, "0.999", 2, 1},
        {"step: right click down", [&] { ClickSpin(bars.m_stepSpin, false, true); }, "0.989", 2, 1},
        {"step: up arrow", [&] { PressKey(bars.m_step, VK_UP); }, "0.990", 2, 1},
        {"beats: down half", [&] { ClickSpin(bars.m_beatsSpin, false); }, "0.990", 1, 1},
        {"beats: down at the end", [&] { ClickSpin(bars.m_beatsSpin, false); }, "0.990", 1, 0},
        {"beats: down arrow at the end", [&] { PressKey(bars.m_beats, VK_DOWN); }, "0.990", 1, 0},
        {"beats: right click up", [&] { ClickSpin(bars.m_beatsSpin, true, true); }, "0.990", 11, 1},
        {"beats: up arrow", [&] { PressKey(bars.m_beats, VK_UP); }, "0.990", 12, 1},
    };
    size_t steps = 0;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        const size_t snapshots = doc.History().Size();
        p.act();
        EXPECT_EQ(Text(bars.m_step), p.step);
        EXPECT_EQ(data.m_step, curvio::ParseStepText(p.step));
        EXPECT_EQ(Text(bars.m_beats), std::to_string(p.beats));
        EXPECT_EQ(data.m_beatsPerMeasure, p.beats);
        EXPECT_EQ(doc.History().Size() - snapshots, p.snapshots);
        EXPECT_EQ(GetCapture(), nullptr);
        steps += p.snapshots;
    }
    EXPECT_EQ(PaneText(bars, 2), "12/4");
    EXPECT_TRUE(doc.IsModified());

    // Undo walks back through every step; the edits follow without new undo steps.
    for (size_t i = 0; i < steps; ++i)
        ASSERT_TRUE(doc.OnCmdMsg(ID_EDIT_UNDO, CmdRequest::Execute, nullptr));
    EXPECT_EQ(data.m_step, 0.995);
    EXPECT_EQ(data.m_beatsPerMeasure, 2);
    EXPECT_EQ(Text(bars.m_step), "0.995");
    EXPECT_EQ(Text(bars.m_beats), "2");
    EXPECT_EQ(PaneText(bars, 2), "2/4");
    EXPECT_FALSE(doc.IsModified());

    frame->m_pDocument = nullptr;
    frame->SyncBarsToDocument(nullptr);
    CloseFrame(frame);
}

// The program's own main frame with the curve document template, as start-up makes it, and a
// new curve document opened in it. The frame is closed at the end without asking to save.
class CurveFrameTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_frame = MakeFrameWithDocument(m_doc);
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        if (m_frame && m_frame->m_hWnd) {
            for (const auto& document : m_app.GetFirstDocTemplate()->Documents())
                document->SetModifiedFlag(false);
            m_frame->SendMessage(WM_CLOSE);
            Pump();
        }
        for (const std::string& path : m_files)
            DeleteFileA(path.c_str());
        MainFrameTest::TearDown();
    }

    // A file of the test's own in the temporary folder, absent now and removed at the end.
    std::string TempFile(const char* extension) {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_files.push_back(std::string(temp) + m_company + extension);
        DeleteFileA(m_files.back().c_str());
        return m_files.back();
    }

    CMainFrame* m_frame = nullptr;
    CCurvioDoc* m_doc = nullptr;

private:
    std::vector<std::string> m_files;
};

TEST_F(CurveFrameTest, DuplicateOpensANewUnmodifiedDocumentWithTheSourcesHistory) {
    CCurvioDoc* source = m_doc;
    curvio::AddLinePoint(source->Data(), {240, 150}, CCurvioDoc::BandTop());
    source->Checkpoint(true);
    source->Data().m_channel = 4;
    source->Checkpoint(true);

    ASSERT_TRUE(source->OnCmdMsg(ID_CURVE_DUPLICATE, CmdRequest::Execute, nullptr));
    auto* copy = dynamic_cast<CCurvioDoc*>(m_frame->GetActiveDocument());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->Data(), source->Data());
    EXPECT_FALSE(copy->IsModified());
    EXPECT_EQ(SendMessageA(m_frame->Bars().m_channel, CB_GETCURSEL, 0, 0), 4);
    ASSERT_TRUE(copy->OnCmdMsg(ID_EDIT_UNDO, CmdRequest::Execute, nullptr));
    EXPECT_EQ(copy->Data().m_channel, 0);
    ASSERT_TRUE(copy->OnCmdMsg(ID_EDIT_UNDO, CmdRequest::Execute, nullptr));
    EXPECT_EQ(copy->Data().m_points.m_count, 1);
    EXPECT_FALSE(copy->CanUndo());
    EXPECT_EQ(source->Data().m_channel, 4);
}

TEST_F(CurveFrameTest, SavingANewDocumentAsksForANameInTheProgramsOwnDialog) {
    CCurvioDoc* doc = m_doc;
    doc->Checkpoint(true);
    const std::string path = TempFile(".cvd");

    // Cancel saves nothing.
    test::WhenDialogShows([](HWND dialog) { test::Press(dialog, IDCANCEL); });
    EXPECT_FALSE(doc->DoSave(nullptr, true));
    EXPECT_TRUE(doc->IsModified());

    std::string offered;
    test::WhenDialogShows([&](HWND dialog) {
        offered = test::ItemText(dialog, cmb13);
        SetDlgItemTextA(dialog, cmb13, path.c_str());
        test::Press(dialog, IDOK);
    });
    EXPECT_TRUE(doc->DoSave(nullptr, true));
    EXPECT_EQ(offered, "Curve1.cvd"); // the new document's title with the template's extension
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(CurveFrameTest, ExportAsksForAMidiFileAndWritesTheImageOfTheParameterInTheBox) {
    CCurvioDoc* doc = m_doc;
    ASSERT_TRUE(doc->OnCmdMsg(ID_KIND_FIRST + 2, CmdRequest::Execute, nullptr)); // controller
    curvio::AddLinePoint(doc->Data(), {240, 150}, CCurvioDoc::BandTop());
    doc->Checkpoint(true);
    HWND box = m_frame->Bars().m_parameter;

    // A parameter box that names no controller: only the parameter message, no file dialog.
    SetWindowTextA(box, "200");
    std::string message;
    bool wasFileDialog = true;
    test::WhenDialogShows([&](HWND dialog) {
        message = test::ItemText(dialog, 0xFFFF);
        wasFileDialog = GetDlgItem(dialog, cmb13) != nullptr;
        test::Press(dialog, IDOK);
    });
    ASSERT_TRUE(doc->OnCmdMsg(ID_CURVE_EXPORT, CmdRequest::Execute, nullptr));
    EXPECT_FALSE(wasFileDialog);
    EXPECT_NE(message.find("127"), std::string::npos) << message;

    const std::string path = TempFile(".mid");
    SetWindowTextA(box, "7");
    std::string title, offered;
    test::WhenDialogShows([&](HWND dialog) {
        char text[128] = {};
        GetWindowTextA(dialog, text, sizeof text);
        title = text;
        offered = test::ItemText(dialog, cmb13);
        SetDlgItemTextA(dialog, cmb13, path.c_str());
        test::Press(dialog, IDOK);
    });
    ASSERT_TRUE(doc->OnCmdMsg(ID_CURVE_EXPORT, CmdRequest::Execute, nullptr));
    EXPECT_EQ(title, LoadResString(IDS_EXPORT_TITLE));
    EXPECT_EQ(offered, "Curve1");
    std::vector<std::uint8_t> written;
    ASSERT_EQ(ReadWholeFile(path, 1 << 20, written), 0u);
    EXPECT_EQ(written, curvio::BuildSmfImage(doc->Data(), 7).value());
}

} // namespace
