#pragma once
// A document template ties a document class to the frame and view classes that show it and to
// one resource id (document strings, menu, icon). The multiple-document template opens any
// number of documents, each in its own MDI child frame.
#include "framework/window/cmd_target.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDocument;
class CFrameWnd;
class CView;

class CDocTemplate : public CCmdTarget {
public:
    // The fields of the newline-separated document string.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<CView*()>;

    CDocTemplate(UINT resourceId, DocumentFactory newDocument, FrameFactory newFrame,
                 ViewFactory newView);
    ~CDocTemplate() override;

    // Loads the document string and the shared menu from the resource module.
    void LoadTemplate();
    // False when the field is empty or missing.
    bool GetDocString(std::string& value, DocStringIndex index) const;
    UINT GetResourceId() const { return m_nIDResource; }
    HMENU m_hMenuShared = nullptr;

    // A new empty document (path null) or the file at `path`, shown in a new frame. A file that
    // is already open is only brought to the front. Null when it failed; the user was told.
    virtual CDocument* OpenDocumentFile(const char* path, bool makeVisible = true);
    CDocument* FindOpenDocument(const std::string& path) const;
    const std::vector<std::unique_ptr<CDocument>>& Documents() const { return m_documents; }

    std::unique_ptr<CDocument> CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* document);
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, bool makeVisible);
    // The title of a new document: the document name and a running number ("Curve1").
    void SetDefaultTitle(CDocument* document);

    // Deletes the document (called by the document when it closes).
    void RemoveDocument(CDocument* document);
    bool SaveAllModified();
    void CloseAllDocuments();

private:
    CDocument* Adopt(std::unique_ptr<CDocument> document);

    UINT m_nIDResource;
    std::string m_strDocStrings;
    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
    std::vector<std::unique_ptr<CDocument>> m_documents;
    unsigned m_nUntitledCount = 0;
};

// A template for the classes Doc, Frame and View, each default-constructible.
template <class Doc, class Frame, class View>
std::unique_ptr<CDocTemplate> MakeDocTemplate(UINT resourceId) {
    return std::make_unique<CDocTemplate>(
        resourceId, [] { return std::unique_ptr<CDocument>(std::make_unique<Doc>()); },
        [] { return static_cast<CFrameWnd*>(new Frame); },
        [] { return static_cast<CView*>(new View); });
}
