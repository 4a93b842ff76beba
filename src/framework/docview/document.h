#pragma once
// The document base: data that views show and that is loaded from and saved to one file.
// Derived documents override Serialize (and, where they need to, the On... steps); the base
// reads and writes the file as a whole, reports failures to the user and never leaves a
// half-written file behind.
#include "framework/system/archive.h"
#include "framework/window/cmd_target.h"

#include <string>
#include <vector>

// Documents are small; a file larger than this is not one and is not read into memory.
inline constexpr size_t kMaxDocumentSize = 64u << 20;

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the full path, takes the file name as the title and, when asked, puts the path at
    // the top of the recent-file list.
    virtual void SetPathName(const std::string& path, bool addToRecentFiles = true);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual bool IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true);

    // A fresh, empty document.
    virtual bool OnNewDocument();
    // Reads the file and serialises it in. False (after telling the user) when it cannot be
    // read or is not a valid document; the document then stays empty.
    virtual bool OnOpenDocument(const char* path);
    // Serialises the document out and replaces the file. False after telling the user.
    virtual bool OnSaveDocument(const char* path);
    // Closes every frame of the document and destroys it.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual void Serialize(CArchive& archive);

    // Asks whether to save a modified document; false when the user cancels.
    virtual bool SaveModified();
    virtual bool CanCloseFrame(CFrameWnd* frame);
    // Save with `path`, or ask for a name when it is null; `replace` makes the new name the
    // document's path.
    virtual bool DoSave(const char* path, bool replace = true);
    bool DoFileSave();

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    void UpdateAllViews(CView* sender, LPARAM hint = 0);
    // The frames showing the document's views, each once.
    std::vector<CFrameWnd*> GetFrames() const;
    // Refreshes the captions of the frames that show the document.
    virtual void UpdateFrameTitles();

    bool OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) override;

protected:
    virtual void OnFileSave();
    virtual void OnFileSaveAs();
    virtual void OnFileClose();

    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    std::vector<CView*> m_views;

private:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;
};
