#pragma once
// The document tab bar: a tab per open document, kept in step with the documents (added at the
// view's initial update, retitled, removed on close, selected with the active document). A
// click on a tab activates its document window; a click on the selected tab minimises or
// restores it; a right click opens the window's system menu, or the Window menu on the empty
// bar. Resting the pointer on a tab arms the document preview.
#include "framework/bars/dialog_bar.h"
#include "services/document_tabs.h"

#include <functional>
#include <string>

class CDocument;
class CMDIChildWnd;

class CCrvDocBar : public CDialogBar, public CDocumentTabs {
public:
    // Creates the bar from its template, which holds the tab control (fixed-width tabs).
    bool Create(HWND parent, UINT templateId, UINT id);

    void AddTab(CDocument* document) override;
    void RemoveTab(CDocument* document) override;
    void RenameTab(CDocument* document) override;
    void SelectTab(CDocument* document) override;

    HWND TabControl() const { return m_hTabs; }
    // The tab of the document, or -1.
    int FindTab(const CDocument* document) const override;
    // The text of the document's tab (empty without a tab).
    std::string TabText(const CDocument* document) const override;
    // Fits the tab widths to the bar (after every change of the tabs and on sizing).
    void FitTabs();

    // The document whose tab the bar selected last (process-wide).
    static CDocument* LastSelected() { return s_pLastSelected; }
    // The document window of a document: the frame of its first view.
    static CMDIChildWnd* FrameOf(const CDocument* document);
    // The frame's system menu with its items enabled for the frame's state, as the right click
    // on a tab shows it.
    static HMENU PrepareSystemMenu(HWND frame);

    // The preview popup's entry points: arm it for a document over a screen rectangle after a
    // delay, and hide it (stopping its timer). Unset, nothing is previewed.
    std::function<void(CDocument*, const RECT&, UINT delayMs)> m_armPreview;
    std::function<void()> m_hidePreview;
    // Whether the preview is wanted (the user's option); read at every idle update.
    std::function<bool()> m_previewEnabled;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnNotify(NMHDR* header) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    CDocument* DocumentAt(int index) const;
    // The tab under the cursor, or -1.
    int TabAtCursor() const;
    void HidePreview();
    void OnClick();
    void OnSelChange();
    void OnRightClick();
    void TrackHover();
    // Switches redrawing of the tab control off while `change` runs, then repaints it.
    void WithoutRedraw(const std::function<void()>& change);

    HWND m_hTabs = nullptr;
    static CDocument* s_pLastSelected;
    static int s_nLastHovered;
};
