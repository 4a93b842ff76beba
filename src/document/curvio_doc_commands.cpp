// The commands of the curve document: segments, zoom, undo and redo, the menu ranges of event
// kind, channel, zoom and parameter names, the sampling step, time base and point dialogs,
// duplicate, export, and saving with the program's own dialog.
#include "document/curvio_doc.h"

#include "core/document/document_values.h"
#include "core/core_error.h"
#include "core/document/curve_ops.h"
#include "core/document/curve_segments.h"
#include "core/document/document_commands.h"
#include "core/midi/parameter_number.h"
#include "core/midi/smf_image.h"
#include "core/midi/template_format.h"
#include "document/curve_pane.h"
#include "document/canvas.h"
#include "document/curve_file_dialog.h"
#include "document/point_dialog.h"
#include "document/sampling_step_dialog.h"
#include "document/time_base_dialog.h"
#include "framework/docview/app_prompt.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/file_dialog.h"
#include "framework/system/resource_module.h"
#include "framework/system/safe_file.h"
#include "framework/system/system_error.h"
#include "framework/docview/view.h"
#include "framework/system/wait_cursor.h"
#include "framework/docview/win_app.h"
#include "host/curve_sender.h"
#include "common/favorites_button.h"
#include "framework/docview/frame_wnd.h"
#include "services/program_services.h"
#include "settings/instrument_names.h"
#include "settings/settings_store.h"
#include "resources/resource_ids.h"

// The handlers capture this and look up the state when they run, so the enable states follow from
// the data and history at that moment. Zoom, undo and redo go through EnableWithButton because
// their toolbar buttons have to follow the menu item; the other update handlers set the menu item
// alone.
void CCurvioDoc::MapDocumentCommands() {
    MapCommand(ID_CURVE_ADD_BEZIER, [this] { AddSegment(true); });
    MapCommand(ID_CURVE_ADD_LINE, [this] { AddSegment(false); });
    MapCommand(ID_CURVE_REMOVE_LAST, [this] { OnRemoveLastSegment(); });
    MapUpdate(ID_CURVE_REMOVE_LAST, [this](CCmdUI& ui) {
        ui.Enable(curvio::CommandStatesOf(m_data, m_history).removeLastSegment);
    });
    MapCommand(ID_ZOOM_OUT, [this] { OnZoomStep(true); });
    MapUpdate(ID_ZOOM_OUT, [this](CCmdUI& ui) {
        EnableWithButton(ui, curvio::CommandStatesOf(m_data, m_history).zoomOut);
    });
    MapCommand(ID_ZOOM_IN, [this] { OnZoomStep(false); });
    MapUpdate(ID_ZOOM_IN, [this](CCmdUI& ui) {
        EnableWithButton(ui, curvio::CommandStatesOf(m_data, m_history).zoomIn);
    });
    // The selection frame surrounds points as they stood before the step. The restored state may
    // place them elsewhere, so the frame is dropped after the data has changed.
    MapCommand(ID_EDIT_UNDO, [this] {
        Undo();
        ClearSelectionFrame();
    });
    MapUpdate(ID_EDIT_UNDO, [this](CCmdUI& ui) { EnableWithButton(ui, CanUndo()); });
    MapCommand(ID_EDIT_REDO, [this] {
        Redo();
        ClearSelectionFrame();
    });
    MapUpdate(ID_EDIT_REDO, [this](CCmdUI& ui) { EnableWithButton(ui, CanRedo()); });
    // The id offset is cast straight to the enum, so the menu ids must keep the order of the
    // EventKind values: ID_KIND_FIRST + 2 selects the kind whose value is 2.
    MapCommandRange(ID_KIND_FIRST, ID_KIND_LAST, [this](UINT id) {
        SetEventKind(static_cast<curvio::EventKind>(id - ID_KIND_FIRST));
    });
    // The channel is stored counting from zero, so ID_CHANNEL_FIRST + 9 stores 9. The matching
    // update range compares with the same offset, so both must change together.
    MapCommandRange(ID_CHANNEL_FIRST, ID_CHANNEL_LAST, [this](UINT id) {
        m_data.m_channel = static_cast<std::uint8_t>(id - ID_CHANNEL_FIRST);
        Checkpoint(true);
        SyncMainFrameBars();
    });
    MapCommand(ID_CURVE_STEP_DIALOG, [this] { OnStepDialog(); });
    // SetZoom refreshes the views but not the main frame's bars, so that follows here. Unlike the
    // kind and channel ranges, this one takes no checkpoint.
    MapCommandRange(ID_ZOOM_FIRST, ID_ZOOM_LAST, [this](UINT id) {
        // The first command is 100%, the last 10%: the zoom list's order.
        SetZoom(curvio::IndexToZoom(static_cast<int>(id - ID_ZOOM_FIRST)));
        SyncMainFrameBars();
    });
    // The kind, channel and zoom items show the curve's own with a radio check.
    MapUpdateRange(ID_KIND_FIRST, ID_KIND_LAST, [this](CCmdUI& ui) {
        ui.SetRadio(ui.m_nID - ID_KIND_FIRST == static_cast<UINT>(m_data.m_eventKind));
    });
    MapUpdateRange(ID_CHANNEL_FIRST, ID_CHANNEL_LAST, [this](CCmdUI& ui) {
        ui.SetRadio(ui.m_nID - ID_CHANNEL_FIRST == m_data.m_channel);
    });
    // The stored zoom is turned back into its list index and compared as an integer, which avoids
    // testing floating-point factors for equality.
    MapUpdateRange(ID_ZOOM_FIRST, ID_ZOOM_LAST, [this](CCmdUI& ui) {
        ui.SetRadio(static_cast<int>(ui.m_nID - ID_ZOOM_FIRST) ==
                    curvio::ZoomToIndex(m_data.m_zoom));
    });
    MapCommand(ID_CURVE_TIME_BASE, [this] { OnTimeBaseDialog(); });
    MapCommand(ID_CURVE_DUPLICATE, [this] { OnDuplicate(); });
    MapCommand(ID_CURVE_EXPORT, [this] { OnExport(); });
    MapUpdate(ID_CURVE_EXPORT, [this](CCmdUI& ui) {
        ui.Enable(curvio::CommandStatesOf(m_data, m_history).exportSmf);
    });
    MapCommandRange(ID_PARAMETER_FIRST, ID_PARAMETER_LAST,
                    [this](UINT id) { OnParameterName(id - ID_PARAMETER_FIRST); });
    // The curve view sends these ids when a marker is right-clicked. The offset is the point's
    // index, and OnPointDialog checks it against the curve, since an id in the range need not have
    // a point.
    MapCommandRange(ID_POINT_FIRST, ID_POINT_LAST,
                    [this](UINT id) { OnPointDialog(static_cast<int>(id - ID_POINT_FIRST)); });
}

// Passes one state to both the command item and the toolbar button with the same id. The button is
// therefore brought up to date when the command's update handler runs, and without program
// services only the item is set.
void CCurvioDoc::EnableWithButton(CCmdUI& ui, bool enabled) {
    ui.Enable(enabled);
    if (CProgramServices* services = ProgramServices())
        services->EnableToolbarButton(ui.m_nID, enabled);
}

// Picks the window that dialogs are modal to: the program's main window if the services exist,
// otherwise the document's first frame. The result is null when there is no frame either, so
// callers may open a dialog without an owner.
HWND CCurvioDoc::DialogOwner() const {
    if (const CProgramServices* services = ProgramServices())
        return services->MainWindow();
    const std::vector<CFrameWnd*> frames = GetFrames();
    return frames.empty() ? nullptr : frames.front()->m_hWnd;
}

void CCurvioDoc::UpdateTimePanes() {
    if (CProgramServices* services = ProgramServices())
        services->ShowTimePanes(m_data);
}

// The order matters. The geometry is rebuilt before the views draw from it, and the checkpoint
// comes after the rebuild so that it records the finished state. The wait cursor covers the
// rebuild alone, because it goes out of scope with that block.
void CCurvioDoc::ToolbarDataChanged(bool checkpoint, bool geometry) {
    if (geometry) {
        CWaitCursor wait;
        curvio::RebuildGeometry(m_data, BandTop());
    }
    UpdateAllViews(nullptr);
    if (geometry)
        ClearSelectionFrame();
    if (checkpoint)
        Checkpoint(true);
    UpdateTimePanes();
}

// The kind is changed through ChangeEventKind instead of by assigning the field, so whatever else
// it adjusts in the data is in place before the checkpoint and the redraw.
void CCurvioDoc::SetEventKind(curvio::EventKind kind) {
    curvio::ChangeEventKind(m_data, kind);
    Checkpoint(true);
    UpdateAllViews(nullptr);
    SyncMainFrameBars();
}

// The new factor must be in m_data before the rebuild, because RebuildGeometry is given nothing
// but the data and the band top. No checkpoint is taken and the bars are not refreshed; a caller
// that needs either does it itself.
void CCurvioDoc::SetZoom(double zoom) {
    CWaitCursor wait;
    m_data.m_zoom = zoom;
    curvio::RebuildGeometry(m_data, BandTop());
    UpdateAllViews(nullptr);
    ClearSelectionFrame();
}

// Prefers the first curve pane among the views. Without one it falls back to the first view of
// whatever type, so callers have to test the type again before using pane functions, and the
// result is null when the document has no view.
CView* CCurvioDoc::CurveView() const {
    for (CView* view : m_views)
        if (dynamic_cast<CCurvePane*>(view))
            return view;
    return m_views.empty() ? nullptr : m_views.front();
}

// The cast fails both for a null view and for the fallback view of another type, and then nothing
// happens.
void CCurvioDoc::ClearSelectionFrame() {
    if (auto* pane = dynamic_cast<CCurvePane*>(CurveView()))
        pane->ClearSelection();
}

// Places the new points relative to the visible part of the canvas, so the result depends on the
// window's size and scroll position. Without a view there is nothing to measure, and the command
// does nothing.
void CCurvioDoc::AddSegment(bool bezier) {
    CView* view = CurveView();
    if (!view)
        return;
    CWaitCursor wait;
    // The new points go into the part of the canvas the view shows.
    RECT client{};
    GetClientRect(view->m_hWnd, &client);
    // The scroll bar positions serve a view that is not a curve pane. A pane reports its own
    // position, which replaces them.
    POINT scroll{GetScrollPos(view->m_hWnd, SB_HORZ), GetScrollPos(view->m_hWnd, SB_VERT)};
    if (auto* pane = dynamic_cast<CCurvePane*>(view))
        scroll = pane->GetScrollPosition();
    const int w = client.right;
    const int h = client.bottom;
    const int sx = scroll.x;
    const int sy = scroll.y;
    // Client fractions plus the scroll offset give canvas coordinates. With a client of 800 x 400
    // scrolled to (100, 50), the end point is (700, 250) and the two Bezier control points are
    // (500, 150) and (500, 350).
    const curvio::ScreenPoint end{sx + 3 * w / 4, sy + h / 2};
    if (bezier)
        curvio::AddBezierSegment(m_data, {sx + w / 2, sy + h / 4}, {sx + w / 2, sy + 3 * h / 4},
                                 end, BandTop());
    else
        curvio::AddLinePoint(m_data, end, BandTop());
    UpdateAllViews(nullptr);
    Checkpoint(true);
    ClearSelectionFrame();
}

// When nothing could be removed, the return comes before the checkpoint, so undo gains no step
// that changes nothing.
void CCurvioDoc::OnRemoveLastSegment() {
    if (!curvio::RemoveLastSegment(m_data))
        return;
    UpdateAllViews(nullptr);
    Checkpoint(true);
    ClearSelectionFrame();
}

void CCurvioDoc::OnZoomStep(bool out) {
    const int index =
        out ? curvio::ZoomOutIndex(m_data.m_zoom) : curvio::ZoomInIndex(m_data.m_zoom);
    // With a zoom list the list's own selection handling applies the zoom.
    CProgramServices* services = ProgramServices();
    // True means the zoom list took the index over, so setting the zoom here as well would rebuild
    // the geometry twice. False falls through to the direct way.
    if (services && services->ChooseZoom(index))
        return;
    // An index equal to the current one means there is no further step in that direction, and the
    // rebuild is skipped.
    if (index != curvio::ZoomToIndex(m_data.m_zoom))
        SetZoom(curvio::IndexToZoom(index));
}

// The index counts within the name table of the document's current kind, so the same command id
// can stand for different names in documents of different kinds. Without program services there is
// no table and the label stays as it is.
void CCurvioDoc::OnParameterName(size_t index) {
    const CProgramServices* services = ProgramServices();
    const std::optional<std::string> name =
        services ? services->InstrumentNames().ParameterName(m_data.m_eventKind, index)
                 : std::nullopt;
    // A name the kind's table does not hold (an old shortcut, another kind) changes nothing.
    if (!name)
        return;
    m_data.m_paramLabel = *name;
    Checkpoint(true);
    SyncMainFrameBars();
}

// The dialog writes the step into m_data through its reference, so the callback only has to
// publish the change. It runs for every Apply as well as for OK, and each run takes its own
// checkpoint. In contrast to the time base dialog, no geometry is rebuilt.
void CCurvioDoc::OnStepDialog() {
    CSamplingStepDialog dialog(DialogOwner(), m_data, [this] {
        UpdateAllViews(nullptr);
        Checkpoint(true);
        SyncMainFrameBars();
    });
    dialog.DoModal();
}

void CCurvioDoc::OnTimeBaseDialog() {
    TimeBaseDialog dialog(DialogOwner(), m_data, [this] {
        // A new time base changes how ticks relate to pixels, so the geometry is rebuilt along
        // with the checkpoint.
        ToolbarDataChanged(true, true);
        SyncMainFrameBars();
    });
    dialog.DoModal();
}

void CCurvioDoc::OnPointDialog(int index) {
    // Both bounds are needed: the index must name a usable point and also lie inside m_times,
    // because CPointDialog indexes m_times with it and makes no check of its own.
    if (index < 0 || index >= curvio::UsablePointCount(m_data.m_points) ||
        static_cast<size_t>(index) >= m_data.m_times.size())
        return;
    const curvio::CanvasGeometry& canvas = CurrentCanvas();
    CPointDialog dialog(DialogOwner(), m_data, index,
                        PointLimitsOf(m_data, canvas.width, canvas.height, BandTop()), [this] {
                            // The dialog stores tick and value alone. The markers' pixel positions
                            // follow through this rebuild, which therefore has to come before the
                            // redraw and the checkpoint.
                            curvio::RebuildGeometry(m_data, BandTop());
                            UpdateAllViews(nullptr);
                            Checkpoint(true);
                        });
    dialog.DoModal();
}

// Takes over the source's data together with its history, so undo in the copy can go back through
// the steps made in the source. The modified flag is cleared afterwards, so the copy begins as an
// unmodified document.
void CCurvioDoc::DuplicateFrom(const CCurvioDoc& source) {
    m_data = source.m_data;
    curvio::RebuildGeometry(m_data, BandTop());
    m_history = source.m_history;
    UpdateAllViews(nullptr);
    SetModifiedFlag(false);
    SyncMainFrameBars();
}

// SendMessage returns after the main window has handled the command, so by then the new document
// can be asked for as the active one. If none was created, the active document is still this one,
// and the comparison keeps it from being copied onto itself.
void CCurvioDoc::OnDuplicate() {
    CProgramServices* services = ProgramServices();
    if (!services)
        return;
    ::SendMessageA(services->MainWindow(), WM_COMMAND, ID_FILE_NEW, 0);
    auto* copy = dynamic_cast<CCurvioDoc*>(services->ActiveDocument());
    if (copy && copy != this)
        copy->DuplicateFrom(*this);
}

// Builds the complete file image in memory before the disk is touched, so an error while building
// leaves the target as it was. Returns true only after the file has been replaced.
bool CCurvioDoc::ExportSmf(const std::string& path, std::int32_t parameter, IUserPrompt& prompt,
                           std::uint32_t thinTolerance) {
    CWaitCursor wait;
    std::string failure;
    // The message is prepared first because both error reports below begin with it. If the
    // resource text does not accept one argument, the bare path takes its place and the user still
    // sees which file was meant.
    try {
        failure = curvio::FormatTemplate(prompt.Text(IDS_FILE_WRITE_FAILED), {path});
    } catch (const curvio::CoreError&) {
        failure = path;
    }
    std::optional<std::vector<std::uint8_t>> image;
    try {
        image = curvio::BuildSmfImage(m_data, parameter, thinTolerance);
    } catch (const curvio::CoreError& error) {
        prompt.Show(failure + "\r\n" + error.what(), MB_ICONERROR, 0);
        return false;
    }
    if (!image)
        return false;
    // The image goes to a temporary file beside the target first: a failed write leaves
    // neither a partial file nor a damaged old one.
    if (const DWORD error = ReplaceFileContent(path, *image)) {
        ShowSystemError(prompt, failure, error, 0);
        return false;
    }
    return true;
}

// The parameter number is settled before the file dialog opens, so the user is not asked for a
// name when the number is out of range. Without program services it is worked out from the
// document's own label.
void CCurvioDoc::OnExport() {
    const CProgramServices* services = ProgramServices();
    const curvio::ParameterNumberResult parameter =
        services
            ? services->GetParameterNumber(m_data.m_eventKind)
            : curvio::GetParameterNumber(m_data.m_eventKind, std::nullopt, m_data.m_paramLabel);
    // Leaving here for a range error is what lets the std::get further down expect the number.
    if (const auto* range = std::get_if<curvio::ParameterRangeError>(&parameter)) {
        ShowParameterRange(AppPrompt(), *range);
        return;
    }
    FileDialogOptions options;
    options.open = false;
    options.filter = FilterFromLines(LoadResString(IDS_EXPORT_FILTER));
    options.title = LoadResString(IDS_EXPORT_TITLE);
    // Cuts the title at its last dot: "Lead.v2.abc" becomes "Lead.v2". Without a dot rfind returns
    // npos, and substr then keeps the whole title.
    options.initialName = m_strTitle.substr(0, m_strTitle.rfind('.'));
    options.defaultExtension = "mid";
    options.flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    options.hook = FavoritesButtonHook;
    const std::optional<std::string> path = RunFileDialog(DialogOwner(), options);
    if (!path)
        return;
    CProgramServices* program = ProgramServices();
    ExportSmf(*path, std::get<std::int32_t>(parameter), AppPrompt(),
              program ? program->Settings().m_nThinTolerance : 0);
}

// A null or empty path asks the user for one. With replace the document takes on the chosen path
// after saving; without it the file is written and the document keeps the path it had. False means
// that the dialog was cancelled or the save failed.
bool CCurvioDoc::DoSave(const char* path, bool replace) {
    std::string target = path ? path : "";
    if (target.empty()) {
        std::string name = m_strPathName;
        // A default name is made up only for a document without a path that is to adopt the new
        // one. If there is no template the extension stays empty.
        if (replace && name.empty()) {
            std::string extension;
            if (CDocTemplate* docTemplate = GetDocTemplate())
                docTemplate->GetDocString(extension, CDocTemplate::filterExt);
            name = curvio::DefaultSaveName(m_strTitle, extension);
        }
        const std::optional<std::string> chosen = PromptCurveFile(DialogOwner(), false, name);
        if (!chosen)
            return false;
        target = *chosen;
    }
    CWaitCursor wait;
    // The save replaces the file only after the whole document was written, so a failure
    // leaves nothing behind to remove and never touches a file the user chose to overwrite.
    if (!OnSaveDocument(target.c_str()))
        return false;
    // The path changes only after a successful save, so a failed one leaves the document tied to
    // its former file.
    if (replace)
        SetPathName(target);
    m_bLastReportedModified = false;
    return true;
}
