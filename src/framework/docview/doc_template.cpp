#include "framework/docview/doc_template.h"

#include "framework/docview/document.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/docview/view.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include <strings.h>

CDocTemplate::CDocTemplate(UINT resourceId, DocumentFactory newDocument, FrameFactory newFrame,
                           ViewFactory newView)
    : m_nIDResource(resourceId), m_newDocument(std::move(newDocument)),
      m_newFrame(std::move(newFrame)), m_newView(std::move(newView)) {}

CDocTemplate::~CDocTemplate() {
    if (m_hMenuShared)
        DestroyMenu(m_hMenuShared);
}

void CDocTemplate::LoadTemplate() {
    m_strDocStrings = LoadResString(m_nIDResource);
    if (!m_hMenuShared)
        m_hMenuShared = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(m_nIDResource));
}

bool CDocTemplate::GetDocString(std::string& value, DocStringIndex index) const {
    value.clear();
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = m_strDocStrings.find('\n', start);
        if (start == std::string::npos)
            return false;
        ++start;
    }
    value = m_strDocStrings.substr(start, m_strDocStrings.find('\n', start) - start);
    return !value.empty();
}

std::unique_ptr<CDocument> CDocTemplate::CreateNewDocument() {
    std::unique_ptr<CDocument> document = m_newDocument();
    if (document)
        document->m_pDocTemplate = this;
    return document;
}

CDocument* CDocTemplate::Adopt(std::unique_ptr<CDocument> document) {
    m_documents.push_back(std::move(document));
    return m_documents.back().get();
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document) {
    CWinApp* app = GetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    CFrameWnd* frame = m_newFrame();
    if (!frame)
        return nullptr;
    if (auto* child = dynamic_cast<CMDIChildWnd*>(frame))
        child->m_hMenuShared = m_hMenuShared;
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    context.m_newView = m_newView;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                          main ? main->m_hWnd : nullptr, &context)) {
        delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible) {
    for (CView* view : document->GetViews())
        view->OnInitialUpdate();
    if (makeVisible) {
        frame->ActivateFrame(SW_SHOW);
        UpdateWindow(frame->m_hWnd);
    }
    frame->OnUpdateFrameTitle();
}

void CDocTemplate::SetDefaultTitle(CDocument* document) {
    std::string name;
    if (!GetDocString(name, docName))
        name = LoadResString(IDS_FW_UNNAMED);
    document->SetTitle(name + std::to_string(++m_nUntitledCount));
}

CDocument* CDocTemplate::FindOpenDocument(const std::string& path) const {
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    std::string wanted = length > 0 && length < sizeof full ? std::string(full, length) : path;
    for (const auto& document : m_documents)
        if (!document->GetPathName().empty() &&
            strcasecmp(document->GetPathName().c_str(), wanted.c_str()) == 0)
            return document.get();
    return nullptr;
}

CDocument* CDocTemplate::OpenDocumentFile(const char* path, bool makeVisible) {
    if (path && *path) {
        if (CDocument* open = FindOpenDocument(path)) {
            for (CFrameWnd* frame : open->GetFrames()) {
                if (auto* child = dynamic_cast<CMDIChildWnd*>(frame))
                    child->MDIActivate();
                break;
            }
            return open;
        }
    }
    std::unique_ptr<CDocument> created = CreateNewDocument();
    if (!created)
        return nullptr;
    CDocument* document = Adopt(std::move(created));
    CFrameWnd* frame = CreateNewFrame(document);
    if (!frame) {
        RemoveDocument(document);
        return nullptr;
    }
    bool ok;
    if (!path || !*path) {
        SetDefaultTitle(document);
        ok = document->OnNewDocument();
    } else {
        ok = document->OnOpenDocument(path);
        if (ok)
            document->SetPathName(path);
    }
    if (!ok) {
        // The frame goes first; its views let go of the document, which is then deleted.
        frame->DestroyFrame();
        RemoveDocument(document);
        return nullptr;
    }
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}

void CDocTemplate::RemoveDocument(CDocument* document) {
    std::erase_if(m_documents, [document](const auto& d) { return d.get() == document; });
}

bool CDocTemplate::SaveAllModified() {
    for (const auto& document : m_documents)
        if (!document->SaveModified())
            return false;
    return true;
}

void CDocTemplate::CloseAllDocuments() {
    while (!m_documents.empty()) {
        CDocument* document = m_documents.back().get();
        document->OnCloseDocument();
        // A document whose close did not remove it must not keep the loop going.
        if (!m_documents.empty() && m_documents.back().get() == document)
            m_documents.pop_back();
    }
}
