#pragma once
// The view base: a child window that shows one document. Views delete themselves when their
// window is destroyed; commands reach the view first, then its document.
#include "framework/window/wnd.h"

class CDocument;
class CFrameWnd;
struct CCreateContext;

class CView : public CWnd {
public:
    CView();

    // Creates the view window as a child of `parent` and attaches it to the context's document.
    virtual bool Create(HWND parent, UINT id, CCreateContext* context);
    CDocument* GetDocument() const { return m_pDocument; }
    // The nearest frame among the view's ancestors (a view may sit in a splitter).
    CFrameWnd* GetParentFrame() const;

    // Called once after the frame is shown with its document loaded.
    virtual void OnInitialUpdate();
    // The document changed; the default repaints the whole view.
    virtual void OnUpdate(CView* sender, LPARAM hint);
    virtual void OnDraw(HDC dc);
    // The view became (or stopped being) the active view of its frame.
    virtual void OnActivateView(bool activate);

    bool OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) override;

protected:
    // Fills in the window class and styles of the view window before it is made; the default
    // registers and uses the framework's view class. False stops the creation.
    virtual bool PreCreateWindow(CREATESTRUCTA& create);
    void OnPaint() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    CDocument* m_pDocument = nullptr;

private:
    friend class CDocument;
};
