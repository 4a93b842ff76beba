#pragma once
// Frame windows: a window with a menu, accelerators, an icon and a title from one resource id,
// an active view, and the command routing of the document/view design (active view, its
// document, the frame, then the application).
#include "framework/window/wnd.h"

#include <functional>
#include <string>

class CContextHelpMode;
class CDocTemplate;
class CDocument;
class CView;

// Frame style bit: the caption shows the active document's title after the frame's own.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// What a new frame needs to make its views.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    std::function<CView*()> m_newView;
};

class CFrameWnd : public CWnd {
public:
    // Loads menu, accelerators, icon and title for `resourceId` from the resource module and
    // creates the window. `style` may carry FWS_ADDTOTITLE.
    virtual bool LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view);
    virtual CDocument* GetActiveDocument();
    // The frame commands go to first: itself, or the active MDI child of an MDI frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // The frame's own title (the first line of its resource string).
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    virtual void OnUpdateFrameTitle();
    // Shows the frame with the show command (an MDI child also becomes the active one).
    virtual void ActivateFrame(int showCommand);
    // Destroys the frame without asking anything (its document decided to close).
    virtual void DestroyFrame();
    // Places the client window and any bars in the client area.
    virtual void RecalcLayout();

    // Routes a command through the whole chain; true when someone handled it.
    bool RouteCommand(UINT id, CmdRequest request, CCmdUI* ui);
    bool OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) override;
    bool PreTranslateMessage(MSG* msg) override;
    // The modeless windows the frame owns are disabled while a modal box is up.
    virtual void EnableModelessWindows(bool enable);

    // Opens the application's help file in the HTML help viewer at a context id (HELP_CONTEXT,
    // HELP_CONTEXTPOPUP) or, for any other help command (HELP_FINDER), at its contents; tells
    // the user when help cannot be started.
    virtual void ShowHelp(DWORD data, UINT command);
    // Help for what is in front: the message box on screen (its help context), else the frame.
    void OnHelp();
    // Context-help mode (see context_help.h); the help that the user picks is shown afterwards.
    void OnContextHelp();
    bool InHelpMode() const { return m_pHelpMode != nullptr; }

    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDResource = 0;

protected:
    // The window class of the frame; registered by LoadFrame.
    virtual const char* GetFrameClassName() const;
    virtual bool OnCreateClient(CREATESTRUCTA* create, CCreateContext* context);
    // Creates the context's view as a child pane.
    CView* CreateView(CCreateContext* context, UINT id);

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTA* create) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitMenuPopup(HMENU menu, UINT index, bool systemMenu) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    // Frames delete themselves when their window is gone, except while LoadFrame runs (its
    // caller deletes a frame whose creation failed).
    bool m_bAutoDelete = true;
    DWORD m_dwFrameStyle = 0;
    std::string m_strTitle;
    HICON m_hIcon = nullptr;
    CView* m_pViewActive = nullptr;
    CCreateContext* m_pPendingContext = nullptr;

private:
    // The top-level frame of this one when it is in context-help mode, else null.
    CFrameWnd* HelpModeFrame() const;
    // A command or system command chosen while context-help mode runs gives help for it
    // instead; true when the message was taken so.
    bool TakeForHelp(UINT msg, WPARAM wParam, LPARAM lParam);
    // F1: true when handled.
    bool OnHelpInfo(const HELPINFO& info);
    // A close request while one of this window's modal dialogs is open (the window is then
    // disabled) would end the frame under the dialog's own loop: the dialog is brought to the
    // front instead; true when the request is to be dropped.
    bool BringModalDialogForward();

    CContextHelpMode* m_pHelpMode = nullptr;
};
