/*
 * Creates, loads, saves and closes a curve document and keeps its undo history, modified flag and
 * titles consistent. New and opened documents pass through Checkpoint(false), which makes their
 * first state the saved one. Edits are recorded by Checkpoint, while undo and redo end in
 * AfterSnapshotApplied; both paths refresh the titles only if the modified state changed. Damage
 * found while loading travels through m_bLoadSucceeded, which Serialize sets and OnOpenDocument
 * reads.
 */
#include "document/curvio_doc.h"

#include "core/archive/archive_reader.h"
#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "core/settings/new_document_defaults.h"
#include "document/ansi_text.h"
#include "document/canvas.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "framework/docview/win_app.h"
#include "document/send_command.h"
#include "services/document_tabs.h"
#include "services/program_services.h"
#include "settings/settings_store.h"
#include "resources/resource_ids.h"

namespace {

// The stored new-document record, read again for every new document, or the built-in
// defaults when there is no profile.
curvio::NewDocumentDefaults NewDocumentDefaultsFromProfile() {
    CWinApp* app = GetApp();
    if (!app || !app->HasProfile()) {
        return {};
    }
    return CSettings(app->Profile()).ReadNewDocumentDefaults();
}

} // namespace

CCurvioDoc::CCurvioDoc() {
    MapCommand(ID_CURVE_SEND, [this] { RunSendCommand(m_data); });
    MapUpdate(ID_CURVE_SEND, [this](CCmdUI& ui) { EnableWithButton(ui, CanSendCurve(m_data)); });
    MapDocumentCommands();
}

int CCurvioDoc::BandTop() {
    return CurrentCanvas().bandTop;
}

bool CCurvioDoc::OnNewDocument() {
    CWaitCursor wait;
    if (!CDocument::OnNewDocument()) {
        return false;
    }
    // Equal to the flag that Checkpoint(false) is about to leave, so no title refresh is triggered
    // from here.
    m_bLastReportedModified = false;
    m_history.Reset();
    // The defaults go in before the first point is added, and the history gets its first entry
    // only after both, so undo cannot reach a half-built document.
    NewDocumentDefaultsFromProfile().ApplyTo(m_data);
    ActivateFrame();
    curvio::AddFirstPoint(m_data, BandTop());
    Checkpoint(false);
    return true;
}

void CCurvioDoc::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        const auto image = curvio::WriteCurvioDocData(m_data);
        archive.Write(image.data(), image.size());
        return;
    }
    m_bLoadSucceeded = true;
    // Damage is not thrown further: the flag is cleared, the data emptied and Serialize returns
    // normally, which leaves the message to OnOpenDocument.
    try {
        const auto bytes = archive.Remaining();
        m_data = curvio::LoadCurvioDocData(bytes, BandTop(), AnsiFromSystemUtf16);
        archive.Skip(bytes.size());
    } catch (const curvio::ArchiveClassError&) {
        throw; // not a curve document: the framework's open-failure message
    } catch (const curvio::CoreError&) {
        m_bLoadSucceeded = false;
        m_data = {};
    }
}

bool CCurvioDoc::OnOpenDocument(const char* path) {
    if (!CDocument::OnOpenDocument(path)) {
        return false;
    }
    if (!m_bLoadSucceeded) {
        AppMessageBox(IDS_DOCUMENT_DAMAGED, MB_ICONERROR | MB_HELP, kHelpDocumentDamaged);
        return false;
    }
    m_bLastReportedModified = false;
    m_history.Reset();
    Checkpoint(false);
    ActivateFrame();
    return true;
}

void CCurvioDoc::ActivateFrame() {
    for (CFrameWnd* frame : GetFrames()) {
        if (auto* child = dynamic_cast<CMDIChildWnd*>(frame)) {
            child->MDIActivate();
            return;
        }
    }
}

bool CCurvioDoc::OnSaveDocument(const char* path) {
    // The file counts its points in 16 bits; a longer curve is refused before anything is
    // written, with a reason the user can act on.
    if (m_data.m_points.m_count > curvio::kMaxStoredPoints) {
        AppMessageBox(FormatResString(IDS_FW_SAVE_FAILED, path,
                                      LoadResString(IDS_DOCUMENT_TOO_MANY_POINTS).c_str()),
                      MB_ICONERROR);
        return false;
    }
    return CDocument::OnSaveDocument(path);
}

void CCurvioDoc::DeleteContents() {
    m_data = {};
}

void CCurvioDoc::SetModifiedFlag(bool modified) {
    CDocument::SetModifiedFlag(modified);
    if (!modified) {
        m_history.MarkSaved();
    }
    RefreshTitlesIfModifiedChanged();
}

void CCurvioDoc::Checkpoint(bool modified) {
    // Recorded first: with `modified` false, SetModifiedFlag marks the history's current state as
    // saved, and that must be the one just added.
    m_history.Checkpoint(m_data, modified);
    SetModifiedFlag(modified);
}

void CCurvioDoc::Undo() {
    if (m_history.Undo(m_data)) {
        AfterSnapshotApplied();
    }
}

void CCurvioDoc::Redo() {
    if (m_history.Redo(m_data)) {
        AfterSnapshotApplied();
    }
}

void CCurvioDoc::AfterSnapshotApplied() {
    // The geometry is rebuilt before the views are told to update, so they do not draw the
    // restored fields with the old geometry.
    curvio::RebuildGeometry(m_data, BandTop());
    UpdateAllViews(nullptr);
    // The history already knows whether this state is the saved one, so the base version is
    // enough; the override would also call MarkSaved when the flag is cleared.
    CDocument::SetModifiedFlag(m_history.IsModified());
    RefreshTitlesIfModifiedChanged();
    // The toolbar controls show the restored fields whether or not the titles changed.
    SyncMainFrameBars();
}

void CCurvioDoc::OnCloseDocument() {
    // The tab goes before the windows, whether or not the document still has any.
    if (CProgramServices* services = ProgramServices())
        if (CDocumentTabs* tabs = services->DocumentTabs())
            tabs->RemoveTab(this);
    CDocument::OnCloseDocument();
}

void CCurvioDoc::SyncMainFrameBars() {
    CProgramServices* services = ProgramServices();
    // The toolbars belong to the active document, so a change in another one does not refresh
    // them.
    if (services && services->ActiveDocument() == this)
        services->RefreshToolbars();
}

void CCurvioDoc::RefreshTitlesIfModifiedChanged() {
    // The first edit after a save finds true against false and updates the titles once; further
    // edits find both true and do nothing.
    if (m_bModified != m_bLastReportedModified) {
        m_bLastReportedModified = m_bModified;
        UpdateFrameTitles();
    }
}
