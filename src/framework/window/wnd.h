#pragma once
// The window base class. The object pointer travels through CreateWindowEx's creation
// parameter and is kept in the window's user data (and in a window property, so that a handle
// of a foreign window is never taken for one of ours); the shared window procedure hands every
// message to WindowProc, which calls the OnXxx hooks. Derived classes override the hooks they
// need, or WindowProc itself for other messages (calling the base for the rest).
#include "framework/window/framework_messages.h"
#include "framework/window/cmd_target.h"

#include <string>

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys the window when it still exists.
    ~CWnd() override;

    // Registers a window class whose windows are run by this framework. `procedure` replaces
    // the framework's own for windows with other default handling (MDI children). Returns false
    // only when the class does not exist afterwards.
    static bool RegisterWindowClass(const char* name, UINT style = CS_DBLCLKS, HICON icon = nullptr,
                                    HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                    HICON smallIcon = nullptr, WNDPROC procedure = nullptr);

    // Creates the window of a class registered with RegisterWindowClass.
    bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                  int y, int width, int height, HWND parent, HMENU menuOrId);
    bool DestroyWindow();

    // The framework object of a window created by this framework, or null.
    static CWnd* FromHandle(HWND wnd);

    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, msg, wParam, lParam);
    }
    // Sends the message to every descendant window.
    void SendMessageToDescendants(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Called by the message loop for messages to this window or its descendants before they
    // are dispatched; true means the message was used up (accelerators, dialog keys).
    virtual bool PreTranslateMessage(MSG* msg);

    HWND m_hWnd = nullptr;

protected:
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);

    // Returns -1 to fail the creation.
    virtual int OnCreate(CREATESTRUCTA* create);
    // WM_COMMAND; returns true when handled. The default routes menu, accelerator and
    // notification commands through OnCmdMsg.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnNotify(NMHDR* header);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnPaint();
    virtual void OnClose();
    virtual void OnDestroy();
    virtual void OnInitMenuPopup(HMENU menu, UINT index, bool systemMenu);
    // After the last message of the window; self-deleting windows delete themselves here.
    virtual void PostNcDestroy();

    // Makes FromHandle find this object for a window the framework did not create (a system
    // control run through a subclass), and forgets it again.
    void BindHandle(HWND wnd);
    void UnbindHandle();

    // Window procedure of windows whose default handling is not DefWindowProc (MDI children).
    static LRESULT CALLBACK WndProcWith(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                        LRESULT(CALLBACK* fallback)(HWND, UINT, WPARAM, LPARAM));

private:
    static LRESULT CALLBACK WndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    friend class CMDIChildWnd;
};

// The whole text of a window, and of a dialog's control.
std::string WindowTextOf(HWND wnd);
std::string DialogItemText(HWND dialog, int id);
