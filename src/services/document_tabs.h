#pragma once
// The tabs of the open documents, one per document, that the main window shows above its
// client area. The child frames add, rename and select them; a closing document removes its own.
#include <string>

class CDocument;

class CDocumentTabs {
public:
    virtual void AddTab(CDocument* document) = 0;
    virtual void RemoveTab(CDocument* document) = 0;
    virtual void RenameTab(CDocument* document) = 0;
    // Selects the document's tab; null or a document without a tab selects none.
    virtual void SelectTab(CDocument* document) = 0;
    // The index of the document's tab, -1 for none.
    virtual int FindTab(const CDocument* document) const = 0;
    virtual std::string TabText(const CDocument* document) const = 0;

protected:
    ~CDocumentTabs() = default;
};
