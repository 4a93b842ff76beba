// The curve document's commands in-process, through its command routing as menus and
// accelerators reach it, and its dialogs driven from their own modal loops.
#include "core/document/document_values.h"
#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "document/curve_pane.h"
#include "document/canvas.h"
#include "document/curvio_doc.h"
#include "framework/system/registry_key.h"
#include "framework/system/resource_module.h"
#include "framework/docview/frame_wnd.h"
#include "framework/docview/view.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"
#include "support/dialog_driver.h"

#include "support/resource_fixture.h"
#include "services/program_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;
using curvio::test::ReadBytes;

// Vertical positions count up from row kBandTop + 128 = 264. Horizontally, at 120 ticks per
// quarter note, x is the tick times the zoom: tick 600 at zoom 0.4 lies at x 240. Most of the
// expected coordinates below follow from these two rules.
constexpr int kBandTop = 136;

class RecordingApp : public CProgramApp {
public:
    int DoMessageBox(const char* text, UINT, UINT) override {
        m_messages.push_back(text);
        return IDOK;
    }
    std::vector<std::string> m_messages;
};

// ExportSmf takes its prompt as an argument, so its messages land here and not in RecordingApp.
// The texts are the real resource strings, which lets a test search them for the file name.
class RecordingPrompt : public IUserPrompt {
public:
    std::string Text(UINT id) const override { return LoadResString(id); }
    int Show(const std::string& text, UINT, DWORD) override {
        shown.push_back(text);
        return IDOK;
    }
    std::vector<std::string> shown;
};

// The enabled state an update handler gives.
class StateUI : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    void Enable(bool on) override { enabled = on; }
    // Starts as false, so a handler that never calls Enable reads as disabled.
    bool enabled = false;
};

// An editor view as the document sees it: a window of known size scrolled to a known place,
// counting the times its selection frame is dropped.
class CTestCurveView : public CView, public CCurvePane {
public:
    POINT GetScrollPosition() const override { return m_scroll; }
    void CenterVertically(bool) override {}
    void RefreshHorizontalScroll() override {}
    bool HasSelectionFrame() const override { return false; }
    // The document has to drop the selection frame when a command changes the points under it.
    // Counting the calls shows that it reached the view.
    void ClearSelection() override { ++m_clears; }
    void ActivateToolTips() override {}
    void ScrollByWheel(WPARAM, LPARAM) override {}
    void SetTimeRuler(CWnd*) override {}
    void SetValueRuler(CWnd*) override {}
    POINT m_scroll{};
    int m_clears = 0;
};

// m_app is declared before m_doc, so it is constructed first and destroyed last, and the document
// never outlives the app whose canvas, profile and message box it uses. Tests send commands
// through Run and Enabled, which go through OnCmdMsg and so cover the routing as well as the
// handlers.
class DocumentCommandsTest : public curvio::test::ResourceModuleTest {
protected:
    void SetUp() override {
        m_name = curvio::test::PerTestName("DocumentCommandsTest");
        m_folder = fs::temp_directory_path() / m_name;
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        curvio::CanvasGeometry canvas;
        // The width matters to the point dialog, which limits a typed time to the canvas's right
        // edge.
        canvas.width = 2000;
        canvas.height = 400;
        canvas.bandTop = kBandTop;
        m_app.m_canvas = canvas;
        m_app.SetRegistryKey(m_name);
        // Comes last because the new document reads its defaults from the registry key and places
        // its first point by the canvas's band, both set above.
        ASSERT_TRUE(m_doc.OnNewDocument());
    }

    void TearDown() override {
        fs::remove_all(m_folder);
        curvio::test::DeleteCompanyKey(m_name);
    }

    // True means that the document has a handler for the command, not that anything changed: at a
    // zoom limit or with nothing to remove the result is still true.
    bool Run(UINT id) { return m_doc.OnCmdMsg(id, CmdRequest::Execute, nullptr); }
    // Uses EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns bool.
    bool Enabled(UINT id) {
        StateUI ui(id);
        EXPECT_TRUE(m_doc.OnCmdMsg(id, CmdRequest::Update, &ui)) << id;
        return ui.enabled;
    }
    // A line point and a Bezier segment, checkpointed as the editor does.
    void DrawCurve() {
        curvio::AddLinePoint(m_doc.Data(), {240, 150}, kBandTop);
        m_doc.Checkpoint(true);
        curvio::AddBezierSegment(m_doc.Data(), {300, 140}, {360, 250}, {480, 200}, kBandTop);
        m_doc.Checkpoint(true);
    }

    RecordingApp m_app;
    std::string m_name;
    fs::path m_folder;
    CCurvioDoc m_doc;
};

TEST_F(DocumentCommandsTest, EnabledStatesOnANewAndOnACompleteCurve) {
    const std::map<UINT, bool> fresh{
        {ID_CURVE_REMOVE_LAST, false}, {ID_CURVE_SEND, false}, {ID_CURVE_EXPORT, false},
        {ID_ZOOM_OUT, true},           {ID_ZOOM_IN, true},     {ID_EDIT_UNDO, false},
        {ID_EDIT_REDO, false}};
    for (const auto& [id, enabled] : fresh)
        EXPECT_EQ(Enabled(id), enabled) << "new document, command " << id;

    DrawCurve();
    const std::map<UINT, bool> complete{{ID_CURVE_REMOVE_LAST, true}, {ID_CURVE_SEND, true},
                                        {ID_CURVE_EXPORT, true},      {ID_ZOOM_OUT, true},
                                        {ID_ZOOM_IN, true},           {ID_EDIT_UNDO, true},
                                        {ID_EDIT_REDO, false}};
    for (const auto& [id, enabled] : complete)
        EXPECT_EQ(Enabled(id), enabled) << "complete curve, command " << id;

    // Removing the Bezier segment leaves the line; removing that leaves the first point only.
    ASSERT_TRUE(Run(ID_CURVE_REMOVE_LAST));
    EXPECT_EQ(m_doc.Data().m_points.m_count, 2);
    EXPECT_TRUE(Enabled(ID_CURVE_REMOVE_LAST));
    ASSERT_TRUE(Run(ID_CURVE_REMOVE_LAST));
    EXPECT_EQ(m_doc.Data().m_points.m_count, 1);
    EXPECT_FALSE(Enabled(ID_CURVE_SEND));
    const size_t snapshots = m_doc.History().Size();
    ASSERT_TRUE(Run(ID_CURVE_REMOVE_LAST)); // nothing to remove: no undo step either
    EXPECT_EQ(m_doc.History().Size(), snapshots);

    // Each removal was an undo step of its own, so this brings back the line but not the Bezier
    // segment.
    ASSERT_TRUE(Run(ID_EDIT_UNDO));
    EXPECT_EQ(m_doc.Data().m_points.m_count, 2);
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));
    ASSERT_TRUE(Run(ID_EDIT_REDO));
    EXPECT_EQ(m_doc.Data().m_points.m_count, 1);
}

// Walks the submenus to any depth, because GetMenuItemID gives no usable id for an item that opens
// a submenu. Separators add a 0, which does no harm since the ids are only searched for.
void CollectMenuIds(HMENU menu, std::vector<UINT>& ids) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU sub = GetSubMenu(menu, i))
            CollectMenuIds(sub, ids);
        else
            ids.push_back(GetMenuItemID(menu, i));
    }
}

TEST_F(DocumentCommandsTest, EveryDocumentCommandIsInTheDocumentMenu) {
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_CURVETYPE));
    ASSERT_NE(menu, nullptr);
    std::vector<UINT> ids;
    CollectMenuIds(menu, ids);
    DestroyMenu(menu);
    std::vector<UINT> commands{ID_CURVE_ADD_BEZIER, ID_CURVE_ADD_LINE,  ID_CURVE_REMOVE_LAST,
                               ID_CURVE_SEND,       ID_ZOOM_OUT,        ID_ZOOM_IN,
                               ID_EDIT_UNDO,        ID_EDIT_REDO,       ID_CURVE_STEP_DIALOG,
                               ID_CURVE_TIME_BASE,  ID_CURVE_DUPLICATE, ID_CURVE_EXPORT,
                               ID_HOST_SELECTTRACK};
    // The ranges are walked from first to last id, so each kind, channel and zoom step needs its
    // own menu item.
    for (UINT id = ID_KIND_FIRST; id <= ID_KIND_LAST; ++id)
        commands.push_back(id);
    for (UINT id = ID_CHANNEL_FIRST; id <= ID_CHANNEL_LAST; ++id)
        commands.push_back(id);
    for (UINT id = ID_ZOOM_FIRST; id <= ID_ZOOM_LAST; ++id)
        commands.push_back(id);
    for (UINT id : commands) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "command " << id;
        // This one is looked for in the menu but not asked of the document.
        if (id != ID_HOST_SELECTTRACK) {
            // Probe and not Execute: the list contains commands that open dialogs, and executing
            // those would enter their modal loops.
            EXPECT_TRUE(m_doc.OnCmdMsg(id, CmdRequest::Probe, nullptr)) << "command " << id;
        }
    }
}

TEST_F(DocumentCommandsTest, NewSegmentsGoIntoThePartOfTheCanvasTheViewShows) {
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 500, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    auto* view = new CTestCurveView; // deletes itself with its window
    CCreateContext context;
    // The context ties the view to m_doc, which is how the commands below find the scroll position
    // and the client size.
    context.m_pCurrentDoc = &m_doc;
    ASSERT_TRUE(view->Create(parent, 1, &context));
    SetWindowPos(view->m_hWnd, nullptr, 0, 0, 404, 204, SWP_NOZORDER);
    // The client area is measured, not taken as 404 by 204, because the window's frame may use
    // part of that size.
    RECT client;
    GetClientRect(view->m_hWnd, &client);
    const int w = client.right;
    const int h = client.bottom;
    view->m_scroll = {1000, 30};

    // Points are placed at fractions of the client area, moved by the scroll position. For a
    // client area of 400 by 200, the control points would be (1200, 80) and (1200, 180), and the
    // end point (1300, 130).
    ASSERT_TRUE(Run(ID_CURVE_ADD_BEZIER));
    // A reference into the document's data, so it also shows the point that the line command adds
    // later.
    const auto& screen = m_doc.Data().m_points.m_screen;
    ASSERT_EQ(m_doc.Data().m_points.m_count, 4);
    EXPECT_EQ(screen[1], (curvio::ScreenPoint{1000 + w / 2, 30 + h / 4}));
    EXPECT_EQ(screen[2], (curvio::ScreenPoint{1000 + w / 2, 30 + 3 * h / 4}));
    EXPECT_EQ(screen[3], (curvio::ScreenPoint{1000 + 3 * w / 4, 30 + h / 2}));
    EXPECT_EQ(m_doc.Data().m_points.m_flags[3], curvio::PF_BEZIER);
    EXPECT_TRUE(m_doc.IsModified());
    ASSERT_TRUE(Run(ID_CURVE_ADD_LINE));
    // The line's point takes the same place as the Bezier's end, since the view has not scrolled
    // in between.
    EXPECT_EQ(screen[4], (curvio::ScreenPoint{1000 + 3 * w / 4, 30 + h / 2}));
    EXPECT_EQ(m_doc.Data().m_points.m_flags[4], curvio::PF_LINE);
    EXPECT_EQ(m_doc.History().Size(), 3u);
    EXPECT_EQ(view->m_clears, 2);
    ASSERT_TRUE(Run(ID_EDIT_UNDO));
    // Undo replaces the points as well, so it drops the frame just as the two additions did.
    EXPECT_EQ(view->m_clears, 3);
    // Destroys the view along with its parent, so the view must not be used after this.
    DestroyWindow(parent);
}

TEST_F(DocumentCommandsTest, ZoomStopsAtItsLimitsAndNeverEntersTheUndoHistory) {
    DrawCurve();
    const size_t snapshots = m_doc.History().Size();
    // The zoom ids run downwards in steps of 10%: the first is 100%, the first plus 3 is 70%, the
    // last is 10%.
    ASSERT_TRUE(Run(ID_ZOOM_LAST)); // 10%
    EXPECT_DOUBLE_EQ(m_doc.Data().m_zoom, 0.1);
    // Point 1 is at tick 600, so its x is 60 at zoom 0.1 and 540 at 0.9. Its y does not depend on
    // the zoom.
    EXPECT_EQ(m_doc.Data().m_points.m_screen[1], (curvio::ScreenPoint{60, 150}));
    EXPECT_FALSE(Enabled(ID_ZOOM_OUT));
    EXPECT_TRUE(Enabled(ID_ZOOM_IN));
    // A command that is disabled in the menu can still be sent, so the handler has to hold the
    // limit itself.
    ASSERT_TRUE(Run(ID_ZOOM_OUT));
    EXPECT_DOUBLE_EQ(m_doc.Data().m_zoom, 0.1);

    ASSERT_TRUE(Run(ID_ZOOM_FIRST)); // 100%
    EXPECT_DOUBLE_EQ(m_doc.Data().m_zoom, 1.0);
    EXPECT_FALSE(Enabled(ID_ZOOM_IN));
    ASSERT_TRUE(Run(ID_ZOOM_IN));
    EXPECT_DOUBLE_EQ(m_doc.Data().m_zoom, 1.0);
    ASSERT_TRUE(Run(ID_ZOOM_OUT));
    EXPECT_DOUBLE_EQ(m_doc.Data().m_zoom, 0.9);
    EXPECT_EQ(m_doc.Data().m_points.m_screen[1], (curvio::ScreenPoint{540, 150}));

    EXPECT_EQ(m_doc.History().Size(), snapshots);
    EXPECT_TRUE(m_doc.IsModified()); // as drawn; zooming changed nothing of that
    // This undo takes away the Bezier segment, the last recorded step. Had zooming been recorded,
    // it would take back a zoom instead; the points that remain are laid out for 0.9.
    ASSERT_TRUE(Run(ID_EDIT_UNDO));
    EXPECT_DOUBLE_EQ(m_doc.Data().m_zoom, 0.9);
    EXPECT_EQ(m_doc.Data().m_points.m_screen[1], (curvio::ScreenPoint{540, 150}));
}

TEST_F(DocumentCommandsTest, MenuRangesSetKindAndChannelAsUndoableSteps) {
    // Set directly in the data, without a checkpoint, just to have a label that a change of kind
    // can empty.
    m_doc.Data().m_paramLabel = "Volume";
    ASSERT_TRUE(Run(ID_KIND_FIRST + 2)); // control change
    EXPECT_EQ(m_doc.Data().m_eventKind, curvio::EventKind::ControlChange);
    EXPECT_EQ(m_doc.Data().m_paramLabel, "");
    m_doc.Data().m_paramLabel = "Volume";
    ASSERT_TRUE(Run(ID_KIND_FIRST + 2)); // the same kind again keeps the label
    EXPECT_EQ(m_doc.Data().m_paramLabel, "Volume");
    ASSERT_TRUE(Run(ID_KIND_LAST)); // NRPN, and back: emptied once per change
    EXPECT_EQ(m_doc.Data().m_paramLabel, "");
    m_doc.Data().m_paramLabel = "Cutoff";
    ASSERT_TRUE(Run(ID_KIND_FIRST + 2));
    EXPECT_EQ(m_doc.Data().m_paramLabel, "");

    ASSERT_TRUE(Run(ID_CHANNEL_LAST));
    // Channels count from 0, so the last of the 16 is 15.
    EXPECT_EQ(m_doc.Data().m_channel, 15);
    // Takes back the channel alone; the kind was set in an earlier step and stays.
    ASSERT_TRUE(Run(ID_EDIT_UNDO));
    EXPECT_EQ(m_doc.Data().m_channel, 0);
    EXPECT_EQ(m_doc.Data().m_eventKind, curvio::EventKind::ControlChange);
}

TEST_F(DocumentCommandsTest, ADuplicateOpensUnmodifiedAndUndoesThroughTheSourcesHistory) {
    DrawCurve();
    ASSERT_TRUE(Run(ID_ZOOM_FIRST + 3)); // 70%
    CCurvioDoc copy;
    ASSERT_TRUE(copy.OnNewDocument());
    // Takes over the data and the whole history, and the position reached becomes the unmodified
    // state. The copy can thus undo steps that were made in the source, and counts as modified
    // once it has.
    copy.DuplicateFrom(m_doc);
    EXPECT_EQ(copy.Data(), m_doc.Data());
    EXPECT_FALSE(copy.IsModified());
    EXPECT_EQ(copy.History().Size(), m_doc.History().Size());
    ASSERT_TRUE(copy.CanUndo());
    copy.Undo();
    EXPECT_EQ(copy.Data().m_points.m_count, 2);
    EXPECT_TRUE(copy.IsModified());
    copy.Undo();
    EXPECT_EQ(copy.Data().m_points.m_count, 1);
    EXPECT_FALSE(copy.CanUndo());
    // The zoom came over with the data and is not part of the undo steps, so it is still 70% after
    // two undos.
    EXPECT_DOUBLE_EQ(copy.Data().m_zoom, 0.7);
    copy.Redo();
    copy.Redo();
    EXPECT_FALSE(copy.IsModified());             // back at the state it was created with
    EXPECT_EQ(m_doc.Data().m_points.m_count, 5); // the source is untouched
}

TEST_F(DocumentCommandsTest, ExportWritesTheBytesOfTheCommandLineTool) {
    CCurvioDoc line;
    // Opened straight from the test data and never saved, so the fixture stays as it is.
    const std::string source = (fs::path(CURVIO_TEST_DATA) / "line.cvd").string();
    ASSERT_TRUE(line.OnOpenDocument(source.c_str()));
    RecordingPrompt prompt;
    const std::string target = (m_folder / "line.mid").string();
    ASSERT_TRUE(line.ExportSmf(target, 7, prompt));
    EXPECT_EQ(ReadBytes(target), ReadBytes(fs::path(CURVIO_CLI_GOLDENS) / "smf_line.mid"));
    EXPECT_TRUE(prompt.shown.empty());

    // An existing file is replaced whole.
    std::ofstream(target, std::ios::binary) << std::string(5000, 'x');
    ASSERT_TRUE(line.ExportSmf(target, 7, prompt));
    EXPECT_EQ(ReadBytes(target), ReadBytes(fs::path(CURVIO_CLI_GOLDENS) / "smf_line.mid"));
}

TEST_F(DocumentCommandsTest, AnExportThatCannotBeWrittenSaysSoAndLeavesNothingBehind) {
    DrawCurve();
    RecordingPrompt prompt;
    const std::string missing = (m_folder / "no such folder" / "curve.mid").string();
    // Shows that the failure is reported once, with the full path, and that the missing folder is
    // not created.
    EXPECT_FALSE(m_doc.ExportSmf(missing, 0, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].find(missing), std::string::npos) << prompt.shown[0];
    EXPECT_TRUE(fs::is_empty(m_folder));

    // A target held open without sharing keeps its old content, and no temporary file stays.
    const std::string held = (m_folder / "held.mid").string();
    std::ofstream(held, std::ios::binary) << "old content";
    // Share mode 0 refuses every other attempt to open the file, to write, replace or even read
    // it, until the handle is closed. That is why CloseHandle comes before ReadBytes.
    HANDLE lock = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(m_doc.ExportSmf(held, 0, prompt));
    CloseHandle(lock);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_NE(prompt.shown[1].find(held), std::string::npos) << prompt.shown[1];
    const Bytes old = ReadBytes(held);
    EXPECT_EQ(std::string(old.begin(), old.end()), "old content");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"held.mid"});

    // An incomplete curve has no image: nothing is written and nothing shown.
    CCurvioDoc fresh;
    ASSERT_TRUE(fresh.OnNewDocument());
    // A new document has one point and so no segment to export. The count of messages stays at the
    // 2 from the failures above.
    EXPECT_FALSE(fresh.ExportSmf((m_folder / "new.mid").string(), 0, prompt));
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_FALSE(fs::exists(m_folder / "new.mid"));
}

TEST_F(DocumentCommandsTest, SamplingStepDialogClampsStepsAndStoresOnApplyAndOk) {
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
    };
    // The step is kept within 0.001 to 1: 5 falls to 1.0 and 0 rises to 0.001. Text that is no
    // number ends at the lower limit too.
    for (const Case& c : {Case{"5", 1.0, "1.000"}, Case{"0", 0.001, "0.001"},
                          Case{"0.25", 0.25, "0.250"}, Case{"junk", 0.001, "0.001"}}) {
        SCOPED_TRACE(c.typed);
        const size_t snapshots = m_doc.History().Size();
        std::string opened, afterApply;
        // Run returns only when the dialog has closed, so the step that works it has to be set up
        // beforehand. It runs inside Run, while the locals it captures by reference are still
        // alive.
        test::WhenDialogShows([&](HWND dialog) {
            opened = test::ItemText(dialog, IDC_STEP_EDIT);
            SetDlgItemTextA(dialog, IDC_STEP_EDIT, c.typed);
            test::Press(dialog, IDC_APPLY);
            afterApply = test::ItemText(dialog, IDC_STEP_EDIT);
            // Cancel after Apply does not take the applied value back and records nothing more:
            // the history grows by exactly one.
            test::Press(dialog, IDCANCEL);
        });
        const std::string before = curvio::FormatStep(m_doc.Data().m_step);
        ASSERT_TRUE(Run(ID_CURVE_STEP_DIALOG));
        EXPECT_EQ(opened, before);
        EXPECT_EQ(m_doc.Data().m_step, c.stored);
        EXPECT_EQ(afterApply, c.shown);
        EXPECT_EQ(m_doc.History().Size(), snapshots + 1);
    }

    // The spin: a left click on the upper half adds 0.001, a right click on the lower half
    // takes 0.01; OK stores what the edit shows.
    m_doc.Data().m_step = 0.05;
    test::WhenDialogShows([&](HWND dialog) {
        HWND spin = FindWindowExA(dialog, nullptr, "CurvioSpinButton", nullptr);
        ASSERT_NE(spin, nullptr);
        RECT rc;
        GetClientRect(spin, &rc);
        // SendMessage returns only when the button-down handler is done. The release is posted
        // first, so that a handler which waits for it finds it in the queue.
        PostMessageA(spin, WM_LBUTTONUP, 0, 0);
        SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, rc.bottom / 4));
        PostMessageA(spin, WM_RBUTTONUP, 0, 0);
        SendMessageA(spin, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, rc.bottom * 3 / 4));
        test::Press(dialog, IDOK);
    });
    ASSERT_TRUE(Run(ID_CURVE_STEP_DIALOG));
    // 0.05 + 0.001 - 0.01 = 0.041, compared with a tolerance of a few units in the last place
    // because the steps are not exact in binary.
    EXPECT_DOUBLE_EQ(m_doc.Data().m_step, 0.041);
}

TEST_F(DocumentCommandsTest, TimeBaseDialogClampsTheBeatsAndKeepsFieldsWithoutSelection) {
    DrawCurve();
    struct Case {
        const char* typed;
        int beats;
    };
    // Beats stay within 1 to 99: 150 becomes 99, while 0 and text without a number become 1. The
    // edit shows the corrected number after Apply.
    for (const Case& c : {Case{"150", 99}, Case{"0", 1}, Case{"abc", 1}, Case{"7", 7}}) {
        SCOPED_TRACE(c.typed);
        std::string shown;
        test::WhenDialogShows([&](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_TIME_BASE_BEATS, c.typed);
            test::Press(dialog, IDC_APPLY);
            shown = test::ItemText(dialog, IDC_TIME_BASE_BEATS);
            test::Press(dialog, IDCANCEL);
        });
        ASSERT_TRUE(Run(ID_CURVE_TIME_BASE));
        EXPECT_EQ(m_doc.Data().m_beatsPerMeasure, c.beats);
        EXPECT_EQ(shown, std::to_string(c.beats));
    }

    // The spin beside the beats: a right click on its upper half adds 10, up to 99.
    std::string spun;
    int spinWidth = 0;
    test::WhenDialogShows([&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_TIME_BASE_BEATS, "95");
        HWND spin = GetDlgItem(dialog, IDC_TIME_BASE_SPIN);
        ASSERT_NE(spin, nullptr);
        RECT rc;
        GetClientRect(spin, &rc);
        spinWidth = rc.right;
        // 95 + 10 would be 105; the spin stops at 99 already in the edit box, before OK is
        // pressed.
        PostMessageA(spin, WM_RBUTTONUP, 0, 0);
        SendMessageA(spin, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, rc.bottom / 4));
        spun = test::ItemText(dialog, IDC_TIME_BASE_BEATS);
        test::Press(dialog, IDOK);
    });
    ASSERT_TRUE(Run(ID_CURVE_TIME_BASE));
    EXPECT_EQ(spun, "99");
    EXPECT_EQ(spinWidth, 17);
    EXPECT_EQ(m_doc.Data().m_beatsPerMeasure, 99);

    // Opens on the document's values; a new time base moves the points on the canvas.
    std::string unit, tpqn;
    test::WhenDialogShows([&](HWND dialog) {
        unit = test::ItemText(dialog, IDC_TIME_BASE_UNIT);
        tpqn = test::ItemText(dialog, IDC_TIME_BASE_TPQN);
        HWND units = GetDlgItem(dialog, IDC_TIME_BASE_UNIT);
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the new choice reaches the document only because
        // the dialog reads its lists on OK. The index counts from 0 and depends on the order of
        // the list.
        SendMessageA(units, CB_SETCURSEL, 3, 0); // 8
        HWND tpqns = GetDlgItem(dialog, IDC_TIME_BASE_TPQN);
        SendMessageA(tpqns, CB_SETCURSEL, 14, 0); // 960
        test::Press(dialog, IDOK);
    });
    ASSERT_TRUE(Run(ID_CURVE_TIME_BASE));
    EXPECT_EQ(unit, "4");
    EXPECT_EQ(tpqn, "120");
    EXPECT_EQ(m_doc.Data().m_beatUnit, 8);
    EXPECT_EQ(m_doc.Data().m_tpqn, 960);
    // The point keeps tick 600, but a quarter note now has 960 ticks instead of 120, so x shrinks
    // by 8: 600 * 0.4 / 8 = 30. The beat unit has no part in this.
    EXPECT_EQ(m_doc.Data().m_points.m_screen[1].x, 240 / 8);

    // A document value that no list offers: no selection, and Apply keeps it.
    m_doc.Data().m_tpqn = 100;
    // Starts as a text the list never gives, so an empty result proves that the step ran and found
    // no selection.
    std::string noTpqn = "unset";
    test::WhenDialogShows([&](HWND dialog) {
        noTpqn = test::ItemText(dialog, IDC_TIME_BASE_TPQN);
        test::Press(dialog, IDOK);
    });
    ASSERT_TRUE(Run(ID_CURVE_TIME_BASE));
    EXPECT_EQ(noTpqn, "");
    EXPECT_EQ(m_doc.Data().m_tpqn, 100);
    EXPECT_EQ(m_doc.Data().m_beatUnit, 8);
}

TEST_F(DocumentCommandsTest, PointDialogShowsAndStoresTheTimeAndValueOfThePoint) {
    DrawCurve(); // point 1 at x 240 (tick 600 at zoom 0.4), y 150 (value 14592)
    std::string caption, time, value;
    test::WhenDialogShows([&](HWND dialog) {
        char text[64] = {};
        GetWindowTextA(dialog, text, sizeof text);
        caption = text;
        time = test::ItemText(dialog, IDC_POINT_TIME);
        value = test::ItemText(dialog, IDC_POINT_VALUE);
        // With 4 beats of 120 ticks, 2:3:10 is 480 + 2 * 120 + 10 = tick 730. Measures and beats
        // count from 1, ticks from 0. The value is shown less 8192, so -100 is stored as 8092.
        SetDlgItemTextA(dialog, IDC_POINT_TIME, "2:3:10");
        SetDlgItemTextA(dialog, IDC_POINT_VALUE, "-100");
        test::Press(dialog, IDOK);
    });
    const size_t snapshots = m_doc.History().Size();
    ASSERT_TRUE(Run(ID_POINT_FIRST + 1));
    EXPECT_EQ(caption, FormatResString(IDS_POINT_CAPTION, 1));
    // Tick 600 is one measure of 480 plus one beat of 120.
    EXPECT_EQ(time, "2:02:000");
    EXPECT_EQ(value, std::to_string(14592 - 8192));
    EXPECT_EQ(m_doc.Data().m_times[1], (curvio::PointTime{730, 8092}));
    EXPECT_EQ(m_doc.Data().m_points.m_screen[1],
              curvio::MusicToPixel(m_doc.Data(), {730, 8092}, kBandTop));
    EXPECT_EQ(m_doc.History().Size(), snapshots + 1);

    // The spins: the time by a tick (left) or a beat (right), the value by 1 or 10 units.
    std::string spunTime, spunValue;
    test::WhenDialogShows([&](HWND dialog) {
        // Each spin sits at the top of its edit box.
        HWND timeSpin = FindWindowExA(dialog, nullptr, "CurvioSpinButton", nullptr);
        HWND valueSpin = FindWindowExA(dialog, timeSpin, "CurvioSpinButton", nullptr);
        ASSERT_NE(valueSpin, nullptr);
        RECT spinRect, timeRect;
        GetWindowRect(timeSpin, &spinRect);
        GetWindowRect(GetDlgItem(dialog, IDC_POINT_TIME), &timeRect);
        // FindWindowEx follows the order of the child windows, which says nothing about which box
        // a spin belongs to. The spin level with the time box is the time spin; otherwise the two
        // are swapped.
        if (spinRect.top != timeRect.top)
            std::swap(timeSpin, valueSpin);
        RECT rc;
        GetClientRect(timeSpin, &rc);
        const LPARAM upper = MAKELPARAM(2, rc.bottom / 4);
        const LPARAM lower = MAKELPARAM(2, rc.bottom * 3 / 4);
        PostMessageA(timeSpin, WM_LBUTTONUP, 0, 0);
        SendMessageA(timeSpin, WM_LBUTTONDOWN, MK_LBUTTON, upper);
        PostMessageA(timeSpin, WM_RBUTTONUP, 0, 0);
        SendMessageA(timeSpin, WM_RBUTTONDOWN, MK_RBUTTON, lower);
        PostMessageA(valueSpin, WM_RBUTTONUP, 0, 0);
        SendMessageA(valueSpin, WM_RBUTTONDOWN, MK_RBUTTON, upper);
        PostMessageA(valueSpin, WM_LBUTTONUP, 0, 0);
        SendMessageA(valueSpin, WM_LBUTTONDOWN, MK_LBUTTON, lower);
        spunTime = test::ItemText(dialog, IDC_POINT_TIME);
        spunValue = test::ItemText(dialog, IDC_POINT_VALUE);
        test::Press(dialog, IDCANCEL);
    });
    ASSERT_TRUE(Run(ID_POINT_FIRST + 1));
    // One tick forward and one beat of 120 back: 730 + 1 - 120 = 611, which is 2:02:011. The value
    // goes from -100 to -100 + 10 - 1 = -91.
    EXPECT_EQ(spunTime, curvio::FormatPosition(m_doc.Data(), 730 + 1 - 120));
    EXPECT_EQ(spunValue, std::to_string(8092 - 8192 + 10 - 1));
    EXPECT_EQ(m_doc.Data().m_times[1], (curvio::PointTime{730, 8092})); // cancelled

    // Beyond the canvas: its right edge and its top row.
    test::WhenDialogShows([&](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_POINT_TIME, "9999:1:0");
        SetDlgItemTextA(dialog, IDC_POINT_VALUE, "99999");
        test::Press(dialog, IDOK);
    });
    ASSERT_TRUE(Run(ID_POINT_FIRST + 1));
    // The time stops at x 2000, which is tick 2000 / 0.4 = 5000. Only the canvas limits it: the
    // Bezier ends at tick 1200, and point 1 may still lie beyond that.
    EXPECT_EQ(m_doc.Data().m_times[1].tick,
              curvio::PixelToMusic(m_doc.Data(), {2000, 0}, kBandTop).tick);
    // Row 0 is the highest value a point can take: (136 + 128) * 128 = 33792.
    EXPECT_EQ(m_doc.Data().m_times[1].value, (kBandTop + 128) * 128);

    // A point the curve does not have opens nothing.
    bool opened = false;
    // If a dialog did open, this step would note it and close it, and the test would fail at the
    // check instead of waiting in a modal loop.
    test::WhenDialogShows([&](HWND dialog) {
        opened = true;
        test::Press(dialog, IDCANCEL);
    });
    // The curve has points 0 to 4, so 5 is the first number without a point. The command still
    // counts as handled.
    EXPECT_TRUE(Run(ID_POINT_FIRST + 5));
    EXPECT_FALSE(opened);
    // No dialog used up the step, and it refers to a local variable. Left in place, it would run
    // in the next dialog to open, after that variable is gone.
    test::PendingDialogStep() = nullptr;
    EXPECT_TRUE(m_app.m_messages.empty());
}

} // namespace
