#pragma once
// The curve document: its data, its undo history and its file. Every change to the data made
// through the operations of the curve data is followed by Checkpoint, which records the state
// for undo and keeps the modified flag and the frame titles in step.
#include "core/document/curve_data.h"
#include "core/document/curve_history.h"
#include "framework/document.h"

// Help context of the message for a document file that cannot be read.
inline constexpr UINT kHelpDocumentDamaged = 0x40001;

class CCurvioDoc : public CDocument {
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

private:
    // After undo or redo: geometry, views, modified flag and titles follow the data.
    void AfterSnapshotApplied();
    // Brings the document's child frame to the front.
    void ActivateFrame();
    // Refreshes the frame titles when the modified state differs from the one last shown.
    bool RefreshTitlesIfModifiedChanged();

    curvio::CCurvioDocData m_data;
    curvio::CurveHistory m_history;
    bool m_bLastReportedModified = false;
    // Cleared when the file being read is damaged; the open then reports it and fails.
    bool m_bLoadSucceeded = true;
};
