#pragma once
// Property sheets over the system's PropertySheet. ttPropertySheetEx runs the pages modally
// with the question-mark button in its caption; a help request for one of the sheet's own
// controls (the tabs, not its buttons) becomes WM_COMMANDHELP to the active page.
// ttPropertyPageEx, the base of every page, gives its controls the program's dialog font,
// turns the sheet's notifications into overridable steps (initialisation, kill-active
// validation, apply, help) and opens help at a control's help context id.
#include "framework/window/framework_messages.h"
#include "framework/window/wnd.h"

#include <commctrl.h>

#include <vector>

class ttPropertySheetEx;

class ttPropertyPageEx : public CWnd {
public:
    explicit ttPropertyPageEx(UINT templateId) : m_nIDTemplate(templateId) {}

    UINT TemplateId() const { return m_nIDTemplate; }
    // Tells the sheet that the page has changes to apply (enables Apply) or has none.
    void SetModified(bool changed = true);

protected:
    // After the dialog font is set; true gives the focus to the first control.
    virtual bool OnInitDialog();
    // The page is about to be left or applied: false keeps it active (its entries are refused).
    virtual bool OnKillActive();
    // OK or Apply for a page that was shown; false keeps the sheet open on this page.
    virtual bool OnApply();
    // The page's own help topic; by default the one of its template.
    virtual void OnCommandHelp();
    // Help for a control: its help context id when it has one.
    virtual void OnHelpInfo(const HELPINFO& info);
    // Messages other than the ones above; false leaves them to the dialog manager.
    virtual bool OnPageMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result);

    // Button clicks run the page's command handlers, other control notifications its
    // notification handlers.
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;

private:
    friend class ttPropertySheetEx;
    PROPSHEETPAGEA Describe();
    // Answers a sheet notification; false when it is none the page handles.
    bool OnSheetNotify(const NMHDR& header, INT_PTR& result);
    static INT_PTR CALLBACK PageProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

    ttPropertySheetEx* m_pSheet = nullptr;
};

class ttPropertySheetEx {
public:
    ttPropertySheetEx(UINT captionId, HWND parent);
    ttPropertySheetEx(const ttPropertySheetEx&) = delete;
    ttPropertySheetEx& operator=(const ttPropertySheetEx&) = delete;
    ~ttPropertySheetEx();

    // Pages appear in the order added; they must outlive the modal loop.
    void AddPage(ttPropertyPageEx& page);
    // Runs the sheet opened on its first page, with a wait cursor while it is built. As the
    // system reports it: above 0 when changes were applied (OK, or Apply before Cancel), 0 when
    // none were, -1 when the sheet could not be made.
    INT_PTR DoModal();

    // The sheet window while it runs.
    HWND m_hWnd = nullptr;

private:
    friend class ttPropertyPageEx;
    // The first page that starts takes the sheet window over.
    void Attach(HWND sheet);
    void Detach();
    void OnHelpInfo(const HELPINFO& info);
    static LRESULT CALLBACK SheetProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    static int CALLBACK SheetCallback(HWND wnd, UINT msg, LPARAM lParam);

    UINT m_nIDCaption;
    HWND m_hParent;
    std::vector<ttPropertyPageEx*> m_pages;
};
