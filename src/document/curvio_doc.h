#pragma once
// The curve document: its data, its undo history and its file. Every change to the data made
// through the operations of the curve data is followed by Checkpoint, which records the state
// for undo and keeps the modified flag and the frame titles in step.
#include "core/document/curve_data.h"
#include "core/document/curve_history.h"
#include "framework/docview/document.h"
#include "framework/system/user_prompt.h"
#include "services/toolbar_document.h"

#include <cstdint>
#include <string>

// Help context of the message for a document file that cannot be read.
inline constexpr UINT kHelpDocumentDamaged = 0x40001;

class CCurvioDoc : public CDocument, public IToolbarDocument {
public:
    CCurvioDoc();

    curvio::CCurvioDocData& Data() { return m_data; }
    const curvio::CCurvioDocData& Data() const { return m_data; }
    const curvio::CurveHistory& History() const { return m_history; }

    // The band top of the shared canvas, for the coordinate mapping of the data.
    static int BandTop();

    bool OnNewDocument() override;
    bool OnOpenDocument(const char* path) override;
    bool OnSaveDocument(const char* path) override;
    // Removes the document's tab from the main frame's tab bar, then closes it.
    void OnCloseDocument() override;
    void DeleteContents() override;
    void Serialize(CArchive& archive) override;
    // Clearing the flag also marks the state shown as the one on disk.
    void SetModifiedFlag(bool modified = true) override;

    // Records the current data in the undo history and sets the modified flag.
    void Checkpoint(bool modified);
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    void Undo();
    void Redo();

    // The toolbar controls of the main frame change the data and report it here.
    curvio::CCurvioDocData& ToolbarData() override { return m_data; }
    void ToolbarDataChanged(bool checkpoint, bool geometry) override;

    // The work of the document's commands (see curvio_doc_commands.cpp).
    void SetEventKind(curvio::EventKind kind);
    void SetZoom(double zoom);
    // Takes every field and the whole undo history of `source`; the result counts as saved.
    void DuplicateFrom(const CCurvioDoc& source);
    // Writes the SMF image of the curve to `path` in one safe replacement. False (after the
    // message of string 1168 with the path and the reason) when it could not be written.
    bool ExportSmf(const std::string& path, std::int32_t parameter, IUserPrompt& prompt,
                   std::uint32_t thinTolerance = 0);
    // Saving with the program's own dialog (filter string 131, extension "cvd").
    bool DoSave(const char* path, bool replace = true) override;

private:
    void MapDocumentCommands();
    void AddSegment(bool bezier);
    void OnRemoveLastSegment();
    void OnZoomStep(bool out);
    // A name of the parameter menu: entry `index` of the table of the document's kind.
    void OnParameterName(size_t index);
    void OnDuplicate();
    void OnExport();
    void OnStepDialog();
    void OnTimeBaseDialog();
    void OnPointDialog(int index);
    void UpdateTimePanes();
    HWND DialogOwner() const;
    // The editor view of the document (the view that is the curve pane), else its first view.
    CView* CurveView() const;
    // Drops the editor view's selection frame (the points moved under it).
    void ClearSelectionFrame();
    // Enables the element and, when the state of the main frame's toolbar button for the same
    // command differs, that button at once (not only at the next idle update).
    static void EnableWithButton(CCmdUI& ui, bool enabled);

    // After undo or redo: geometry, views, modified flag and titles follow the data.
    void AfterSnapshotApplied();
    // Sets the main frame's toolbar controls from the data when this is the active document.
    void SyncMainFrameBars();
    // Brings the document's child frame to the front.
    void ActivateFrame();
    // Refreshes the frame titles when the modified state differs from the one last shown.
    void RefreshTitlesIfModifiedChanged();

    curvio::CCurvioDocData m_data;
    curvio::CurveHistory m_history;
    bool m_bLastReportedModified = false;
    // Cleared when the file being read is damaged; the open then reports it and fails.
    bool m_bLoadSucceeded = true;
};
