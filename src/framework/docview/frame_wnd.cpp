/*
 * Implements the frame window: creation from one resource id, command routing, help, and closing.
 * LoadFrame creates the window, and OnCreate, running inside that call, picks up the pending
 * context and makes the view. Menu and accelerator commands arrive in OnCommand and pass through
 * RouteCommand, which menu updating uses too. While context-help mode runs, m_pHelpMode on the
 * top-level frame diverts commands into help choices. Closing goes from OnClose through the
 * document or application to window destruction, where PostNcDestroy normally deletes the object.
 */
#include "framework/docview/frame_wnd.h"

#include "framework/window/context_help.h"
#include "framework/window/framework_messages.h"
#include "framework/docview/document.h"
#include "framework/docview/html_help.h"
#include "framework/system/resource_module.h"
#include "framework/docview/view.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include <dde.h>

namespace {
const char kFrameClass[] = "CurvioFrame";

bool ModifierKeyDown() {
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

bool IsSystemMenuCommand(UINT command) {
    for (UINT each : {SC_SIZE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_NEXTWINDOW, SC_PREVWINDOW,
                      SC_CLOSE, SC_RESTORE})
        if (command == each)
            return true;
    return false;
}

// Whether the item of `menu` with the id opens a submenu.
bool OpensSubmenu(HMENU menu, UINT id) {
    // A null menu counts as having no items. Items are looked up by position and compared by id,
    // on this menu level only.
    const int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_SUBMENU;
        if (GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item) && item.wID == id)
            return item.hSubMenu != nullptr;
    }
    return false;
}
} // namespace

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context) {
    m_nIDResource = resourceId;
    // FWS_ADDTOTITLE is this framework's own bit, so it is remembered here and masked out of the
    // style given to CreateEx.
    m_dwFrameStyle = style & FWS_ADDTOTITLE;
    HINSTANCE resources = GetResourceHandle();
    std::string title = LoadResString(resourceId);
    m_strTitle = title.substr(0, title.find('\n'));
    m_hIcon = LoadIconA(resources, MAKEINTRESOURCEA(resourceId));
    // A menu or accelerator table set before the call is kept. With a parent, no menu is loaded.
    if (!m_hMenuDefault && !parent)
        m_hMenuDefault = LoadMenuA(resources, MAKEINTRESOURCEA(resourceId));
    if (!m_hAccelTable)
        m_hAccelTable = LoadAcceleratorsA(resources, MAKEINTRESOURCEA(resourceId));
    if (!RegisterWindowClass(GetFrameClassName(), CS_DBLCLKS, m_hIcon, nullptr,
                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)))
        return false;
    m_pPendingContext = context;
    bool autoDelete = m_bAutoDelete;
    // A failed creation can destroy the window inside CreateEx. With auto-delete on, PostNcDestroy
    // would then delete this object while LoadFrame is still using it.
    m_bAutoDelete = false;
    bool created =
        CreateEx(0, GetFrameClassName(), m_strTitle.c_str(), style & ~FWS_ADDTOTITLE, CW_USEDEFAULT,
                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, m_hMenuDefault);
    m_bAutoDelete = autoDelete;
    m_pPendingContext = nullptr;
    if (!created && m_hWnd)
        DestroyWindow();
    if (created)
        OnUpdateFrameTitle();
    return created;
}

const char* CFrameWnd::GetFrameClassName() const {
    return kFrameClass;
}

int CFrameWnd::OnCreate(CREATESTRUCTA* create) {
    // Runs during CreateEx, the only time m_pPendingContext is set. Returning -1 makes Windows
    // abandon the window, so a view that cannot be made also fails LoadFrame.
    return OnCreateClient(create, m_pPendingContext) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CREATESTRUCTA*, CCreateContext* context) {
    // A context without a view factory is no error: the frame is then created without a view.
    if (context && context->m_newView)
        return CreateView(context, ID_PANE_FIRST) != nullptr;
    return true;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
    CView* view = context->m_newView();
    if (!view)
        return nullptr;
    if (!view->Create(m_hWnd, id, context)) {
        delete view; // its window never existed, so nothing else deletes it
        return nullptr;
    }
    // The first view becomes the active one directly, without an OnActivateView call. Later views
    // leave it as it is.
    if (!m_pViewActive)
        m_pViewActive = view;
    return view;
}

void CFrameWnd::SetActiveView(CView* view) {
    if (view == m_pViewActive)
        return;
    CView* previous = m_pViewActive;
    // The member changes before either view is told, so both callbacks already see the new active
    // view.
    m_pViewActive = view;
    if (previous)
        previous->OnActivateView(false);
    if (view) {
        view->OnActivateView(true);
        SetFocus(view->m_hWnd);
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    CFrameWnd* frame = GetActiveFrame();
    // Goes through GetActiveFrame, so a frame that returns its active child there gets the child's
    // document. Null when there is no frame, view or document.
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle() {
    std::string title = m_strTitle;
    if (m_dwFrameStyle & FWS_ADDTOTITLE) {
        if (CDocument* document = GetActiveDocument())
            title += " - " + document->GetTitle();
    }
    // This also runs on each WM_IDLEUPDATECMDUI, so the text is set only when it differs. With
    // title "Editor" and document "Curve1" the caption is "Editor - Curve1".
    if (GetWindowText() != title)
        SetWindowText(title);
}

void CFrameWnd::ActivateFrame(int showCommand) {
    ShowWindow(m_hWnd, showCommand);
}

// Unless auto-delete is off, PostNcDestroy deletes the frame during this call, so the caller must
// not use it afterwards.
void CFrameWnd::DestroyFrame() {
    DestroyWindow();
}

void CFrameWnd::RecalcLayout() {
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (m_pViewActive)
        MoveWindow(m_pViewActive->m_hWnd, 0, 0, client.right, client.bottom, TRUE);
}

bool CFrameWnd::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) {
    // The active view comes first, so it can take over a command that the frame also handles.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, request, ui))
        return true;
    return CCmdTarget::OnCmdMsg(id, request, ui);
}

bool CFrameWnd::RouteCommand(UINT id, CmdRequest request, CCmdUI* ui) {
    CFrameWnd* active = GetActiveFrame();
    // Calls OnCmdMsg rather than RouteCommand on the active frame, so the application is asked
    // once, at the end of the chain.
    if (active && active != this && active->OnCmdMsg(id, request, ui))
        return true;
    if (OnCmdMsg(id, request, ui))
        return true;
    return GetApp() && GetApp()->OnCmdMsg(id, request, ui);
}

bool CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Control notifications (other than a button click) travel with their code.
    if (lParam != 0 && HIWORD(wParam) != BN_CLICKED)
        return RouteCommand(NotifyKey(LOWORD(wParam), HIWORD(wParam)), CmdRequest::Notify, nullptr);
    return RouteCommand(LOWORD(wParam), CmdRequest::Execute, nullptr);
}

void CFrameWnd::OnInitMenuPopup(HMENU menu, UINT, bool systemMenu) {
    if (systemMenu)
        return;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        UINT id = GetMenuItemID(menu, index);
        // Separators, submenus, system commands and the MDI window list are left alone.
        if (id == 0 || id == static_cast<UINT>(-1) || id >= ID_MDI_FIRST_CHILD)
            continue;
        CCmdUI ui(id, menu, static_cast<UINT>(index));
        // An Update handler that sets the enabled state has the last word. Otherwise the item is
        // enabled exactly when the Probe request is answered, so a command nobody handles is
        // greyed without code of its own.
        if (!RouteCommand(id, CmdRequest::Update, &ui) || !ui.m_bEnableChanged)
            ui.Enable(RouteCommand(id, CmdRequest::Probe, nullptr));
    }
}

bool CFrameWnd::PreTranslateMessage(MSG* msg) {
    // True means the key was translated and must not be dispatched again. The range test keeps
    // other messages away from the accelerator table.
    return m_hAccelTable && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
           TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg);
}

void CFrameWnd::EnableModelessWindows(bool) {}

void CFrameWnd::ShowHelp(DWORD data, UINT command) {
    CWinApp* app = GetApp();
    const std::string file = app ? app->m_strHelpFilePath : std::string();
    const bool present =
        !file.empty() && GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
    // A context request opens its topic; every other request opens the contents.
    const bool context = command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP;
    if (!present || !OpenHtmlHelp(m_hWnd, file, context ? HH_HELP_CONTEXT : HH_DISPLAY_TOPIC,
                                  context ? data : 0))
        AppMessageBox(IDS_FW_HELP_FAILED, MB_OK | MB_ICONEXCLAMATION);
}

void CFrameWnd::OnHelp() {
    CWinApp* app = GetApp();
    const DWORD prompt = app ? app->m_dwPromptContext : 0;
    // A message box's help context takes precedence. Zero means there is none, and the topic is
    // then derived from the frame's resource id.
    ShowHelp(prompt != 0 ? prompt : static_cast<DWORD>(kHelpIdResourceBase + m_nIDResource),
             HELP_CONTEXT);
}

void CFrameWnd::OnContextHelp() {
    if (m_pHelpMode)
        return;
    // An exit request that is already waiting ends the mode before it begins.
    MSG pending;
    if (PeekMessageA(&pending, m_hWnd, WM_EXITHELPMODE, WM_EXITHELPMODE, PM_REMOVE))
        return;
    // The handle is copied because Run handles messages and the frame may be deleted before it
    // returns. After that, members may be touched only once FromHandle has shown that this frame
    // still owns the handle.
    const HWND self = m_hWnd;
    SendMessage(WM_SETMESSAGESTRING, IDS_HELP_MODE_MESSAGE);
    CContextHelpMode mode(self);
    // Points to a local object, so it must be reset before this method returns with the frame
    // alive. While set, it also blocks a second start of the mode.
    m_pHelpMode = &mode;
    const HelpChoice choice = mode.Run();
    if (FromHandle(self) != this)
        return; // the frame was destroyed while the mode ran
    // Cleared before the messages below, or TakeForHelp would catch the ID_DEFAULT_HELP command as
    // another choice.
    m_pHelpMode = nullptr;
    SendMessage(WM_SETMESSAGESTRING, 0);
    if (choice.kind == HelpChoice::Kind::Topic)
        ShowHelp(choice.id, HELP_CONTEXT);
    else if (choice.kind == HelpChoice::Kind::Default)
        SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
}

CFrameWnd* CFrameWnd::HelpModeFrame() const {
    // The mode belongs to the root window, so a child frame finds it on the frame around it.
    auto* top = dynamic_cast<CFrameWnd*>(FromHandle(GetAncestor(m_hWnd, GA_ROOT)));
    return top && top->m_pHelpMode ? top : nullptr;
}

bool CFrameWnd::TakeForHelp(UINT msg, WPARAM wParam, LPARAM lParam) {
    CFrameWnd* top = HelpModeFrame();
    if (!top)
        return false;
    UINT command = 0;
    if (msg == WM_COMMAND) {
        if (lParam != 0)
            return false; // control notifications go on as usual
        command = LOWORD(wParam);
    } else {
        // Only the commands of a system menu; opening the menus and what the system sends by
        // itself (the screen saver, for one) go on as usual.
        command = static_cast<UINT>(wParam & 0xFFF0);
        if (!IsSystemMenuCommand(command))
            return false;
    }
    top->m_pHelpMode->Choose(
        {HelpChoice::Kind::Topic, static_cast<DWORD>(kHelpIdCommandBase + command)});
    return true;
}

bool CFrameWnd::OnHelpInfo(const HELPINFO& info) {
    if (ModifierKeyDown())
        return false;
    if (info.iContextType == HELPINFO_MENUITEM) {
        const auto id = static_cast<UINT>(info.iCtrlId);
        // An item that opens a submenu has no topic, but the request still counts as handled.
        if (!OpensSubmenu(static_cast<HMENU>(info.hItemHandle), id))
            ShowHelp(static_cast<DWORD>(kHelpIdCommandBase + id), HELP_CONTEXT);
        return true;
    }
    // A child frame leaves the request to the frame around it.
    if (GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD)
        return false;
    // Sent as a command, so the request takes the normal route and a view or document can answer
    // it.
    SendMessage(WM_COMMAND, ID_HELP);
    return true;
}

LRESULT CFrameWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_DDE_FIRST && msg <= WM_DDE_LAST) {
        CWinApp* app = GetApp();
        LRESULT result = 0;
        // DDE messages are offered only to the main window's shell-open handler. Those it declines
        // continue to the normal handling below.
        if (app && app->m_pMainWnd == this && app->GetShellOpen() &&
            app->GetShellOpen()->HandleMessage(m_hWnd, msg, wParam, lParam, result))
            return result;
    }
    switch (msg) {
    case WM_IDLEUPDATECMDUI:
        OnUpdateFrameTitle();
        return 0;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        if (TakeForHelp(msg, wParam, lParam))
            return 0;
        break;
    case WM_HELP:
        if (OnHelpInfo(*reinterpret_cast<const HELPINFO*>(lParam)))
            return TRUE;
        break;
    case WM_CLOSE:
        if (BringModalDialogForward())
            return 0;
        break;
    case WM_SETFOCUS:
        // A frame has no use for the keyboard itself, so focus goes on to the active view.
        if (m_pViewActive) {
            SetFocus(m_pViewActive->m_hWnd);
            return 0;
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A minimised window has no client area worth laying out; the view keeps its size until the
    // frame is restored.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

bool CFrameWnd::BringModalDialogForward() {
    if (IsWindowEnabled(m_hWnd))
        return false;
    HWND popup = GetLastActivePopup(m_hWnd);
    // GetLastActivePopup returns the window itself when it owns no popup. There is then nothing to
    // bring forward, and the close request goes ahead.
    if (!popup || popup == m_hWnd)
        return false;
    SetForegroundWindow(popup);
    return true;
}

void CFrameWnd::OnClose() {
    CWinApp* app = GetApp();
    if (app && app->m_pMainWnd == this) {
        // The main window asks about all documents before any is closed, so a refusal leaves
        // everything open.
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments();
        DestroyWindow();
        return;
    }
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this))
        return;
    // The last frame takes its document with it. With two frames on one document, closing the
    // first destroys just that frame and the document lives on.
    if (document && document->GetFrames().size() == 1) {
        document->OnCloseDocument(); // destroys this frame too
        return;
    }
    DestroyFrame();
}

void CFrameWnd::OnDestroy() {
    // Gives the running help mode an empty choice, so its loop is not left waiting on a destroyed
    // window.
    if (m_pHelpMode)
        m_pHelpMode->Choose({});
    CWinApp* app = GetApp();
    // m_pMainWnd still points here at this stage; PostNcDestroy clears it later. Clearing it
    // earlier would skip PostQuitMessage.
    if (app && app->m_pMainWnd == this) {
        CloseHtmlHelp();
        PostQuitMessage(0);
    }
}

void CFrameWnd::PostNcDestroy() {
    CWinApp* app = GetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    // Must be the last step, as no member may be used after it.
    if (m_bAutoDelete)
        delete this;
}
