/*
 * Implements the document's life between memory and one file: load, save, the prompt for unsaved
 * changes, and closing. File work goes through Serialize on an in-memory CArchive, so the same
 * override reads and writes. Save commands run through DoFileSave or DoSave into OnSaveDocument,
 * and SetPathName follows after success. Views and the document hold plain pointers to each other,
 * kept in step by AddView and RemoveView, and frames are found from the views on demand. Closing
 * ends with the template deleting the document.
 */
#include "framework/docview/document.h"

#include "framework/docview/doc_template.h"
#include "framework/docview/file_dialog.h"
#include "framework/docview/frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/system/safe_file.h"
#include "framework/system/system_error.h"
#include "framework/docview/view.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <exception>

namespace {
std::string ErrorText(DWORD error) {
    return SystemMessageText(error).value_or(LoadResString(IDS_FW_UNEXPECTED_ERROR));
}

// Cuts after the last slash of either kind: "C:\data\a.crv" gives "a.crv", a bare name comes back
// whole, and a path ending in a slash gives an empty string.
std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

CDocument::CDocument() {
    // The handlers are virtual and called through lambdas, so an override in a derived document is
    // reached without mapping the command again.
    MapCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    MapCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    MapCommand(ID_FILE_CLOSE, [this] { OnFileClose(); });
}

CDocument::~CDocument() = default;

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    UpdateFrameTitles();
}

void CDocument::SetPathName(const std::string& path, bool addToRecentFiles) {
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // GetFullPathNameA returns 0 on failure and the needed size when the buffer is too small. In
    // both cases the path is kept as it was given.
    m_strPathName = length > 0 && length < sizeof full ? std::string(full, length) : path;
    SetTitle(FileNameOf(m_strPathName));
    if (addToRecentFiles && GetApp())
        GetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::SetModifiedFlag(bool modified) {
    m_bModified = modified;
}

// Clears the path, so the next DoFileSave asks for a name. The title is left alone; setting it is
// up to the caller.
bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const char* path) {
    std::vector<uint8_t> bytes;
    // Reading comes before DeleteContents, so a file that cannot be read leaves the present
    // contents untouched.
    DWORD error = ReadWholeFile(path, kMaxDocumentSize, bytes);
    if (error != ERROR_SUCCESS) {
        std::string reason = error == ERROR_FILE_TOO_LARGE
                                 ? LoadResString(IDS_FW_DOCUMENT_TOO_LARGE)
                                 : ErrorText(error);
        AppMessageBox(FormatResString(IDS_FW_OPEN_FAILED, path, reason.c_str()), MB_ICONERROR);
        return false;
    }
    DeleteContents();
    try {
        // Serialize may throw at any point in the data. The catch block then empties the document
        // again, so an override of DeleteContents must cope with half-loaded contents.
        CArchive archive(std::move(bytes), path);
        Serialize(archive);
    } catch (const std::exception&) {
        // Nothing of a broken file stays in the document.
        DeleteContents();
        AppMessageBox(FormatResString(IDS_FW_OPEN_FAILED, path,
                                      LoadResString(IDS_FW_INVALID_DOCUMENT).c_str()),
                      MB_ICONERROR);
        return false;
    }
    // Cleared last, because Serialize or DeleteContents in a derived class may have set the flag
    // while loading.
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const char* path) {
    std::string reason;
    try {
        CArchive archive{std::string(path)};
        // The whole document is serialised into memory first. The file is touched only by
        // ReplaceFileContent, after Serialize has returned without throwing.
        Serialize(archive);
        if (DWORD error = ReplaceFileContent(path, archive.Bytes()); error != ERROR_SUCCESS)
            reason = ErrorText(error);
    } catch (const std::bad_alloc&) {
        reason = ErrorText(ERROR_NOT_ENOUGH_MEMORY);
    } catch (const std::exception&) {
        // The document could not produce its bytes; the file on disk is untouched.
        reason = LoadResString(IDS_FW_UNEXPECTED_ERROR);
    }
    // An empty reason stands for success. On failure the modified flag stays as it was, so
    // SaveModified still asks later.
    if (!reason.empty()) {
        AppMessageBox(FormatResString(IDS_FW_SAVE_FAILED, path, reason.c_str()), MB_ICONERROR);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

// The document is gone when this returns if it has a template, so callers must not use it
// afterwards. GetFrames returns a copy, which keeps the loop valid while the dying views take
// themselves out of m_views.
void CDocument::OnCloseDocument() {
    // Destroying the frames destroys the views, which detach themselves from the document.
    for (CFrameWnd* frame : GetFrames())
        frame->DestroyFrame();
    DeleteContents();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this); // deletes this document
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

bool CDocument::SaveModified() {
    if (!IsModified())
        return true;
    std::string name = m_strPathName.empty() ? m_strTitle : FileNameOf(m_strPathName);
    switch (AppMessageBox(FormatResString(IDS_FW_SAVE_CHANGES, name.c_str()),
                          MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return false;
    case IDYES:
        // A failed save or a cancelled name dialog returns false, which stops the close just as
        // Cancel does.
        return DoFileSave();
    default:
        return true;
    }
}

bool CDocument::CanCloseFrame(CFrameWnd* frame) {
    // Another frame still shows the document: closing this one loses nothing.
    for (CFrameWnd* other : GetFrames())
        if (other != frame)
            return true;
    return SaveModified();
}

// An empty path is treated like null and brings up the dialog, which starts with the current path
// or, for an unsaved document, the title. False means cancelled or failed, and the path is then
// unchanged. With replace false the file is written but the document keeps its old path.
bool CDocument::DoSave(const char* path, bool replace) {
    std::string target = path ? path : "";
    if (target.empty()) {
        std::string filter, extension, name = m_strPathName.empty() ? m_strTitle : m_strPathName;
        if (m_pDocTemplate) {
            m_pDocTemplate->GetDocString(filter, CDocTemplate::filterName);
            m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
        }
        auto chosen = PromptFileName(GetFrames().empty() ? nullptr : GetFrames()[0]->m_hWnd, false,
                                     filter, extension, name);
        if (!chosen)
            return false;
        target = *chosen;
    }
    if (!OnSaveDocument(target.c_str()))
        return false;
    if (replace)
        SetPathName(target);
    return true;
}

bool CDocument::DoFileSave() {
    // A document without a path is given the same value that GetFileAttributesA returns for a
    // missing file, so one test covers both.
    DWORD attributes =
        m_strPathName.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(m_strPathName.c_str());
    // No file yet, or a read-only one: ask for a name.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY))
        return DoSave(nullptr);
    return DoSave(m_strPathName.c_str());
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

void CDocument::OnFileClose() {
    // OnCloseDocument must stay the last step, since it may delete this document.
    if (SaveModified())
        OnCloseDocument();
}

// Adding a view twice keeps one entry, so UpdateAllViews notifies it once.
void CDocument::AddView(CView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    std::erase(m_views, view);
    view->m_pDocument = nullptr;
}

// Runs over m_views itself, so OnUpdate must not add or remove views of this document. A null
// sender updates every view.
void CDocument::UpdateAllViews(CView* sender, LPARAM hint) {
    for (CView* view : m_views)
        if (view != sender)
            view->OnUpdate(sender, hint);
}

// Climbs from each view's window to the nearest CFrameWnd, passing over windows in between that
// are not frames. Two views in one frame give one entry, and a document without views gives an
// empty list.
std::vector<CFrameWnd*> CDocument::GetFrames() const {
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        for (HWND wnd = GetParent(view->m_hWnd); wnd; wnd = GetParent(wnd)) {
            if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(wnd))) {
                if (std::find(frames.begin(), frames.end(), frame) == frames.end())
                    frames.push_back(frame);
                break;
            }
        }
    }
    return frames;
}

void CDocument::UpdateFrameTitles() {
    for (CFrameWnd* frame : GetFrames())
        frame->OnUpdateFrameTitle();
}

// The document's own handlers come first, so they win over the template's for the same id.
bool CDocument::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) {
    if (CCmdTarget::OnCmdMsg(id, request, ui))
        return true;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, request, ui);
}
