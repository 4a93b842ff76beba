#include "favorites/fav_list_thread.h"

#include "core/favorites/list_layout.h"
#include "favorites/disk_listing.h"
#include "favorites/fav_list_draw.h"
#include "favorites/system_code_page.h"
#include "resources/window_messages.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kProgressBarId = 112;

// The folder of the previous fill, so that filling the same folder again keeps the selected
// document selected. It outlives the list (the favorites window may be closed and reopened);
// only the one list thread that exists at a time uses it.
std::string g_previousFillFolder;

bool IsSet(HANDLE event) {
    return WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

// The documents the pattern folder\*.cvd lists, in the system's order (directories left out).
std::vector<std::string> DocumentPaths(const curvio::CodePageText& cp, const std::string& folder) {
    std::vector<std::string> paths;
    WIN32_FIND_DATAA found{};
    const HANDLE find = FindFirstFileA(curvio::JoinPath(cp, folder, "*.cvd").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return paths;
    }
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            paths.push_back(curvio::JoinPath(cp, folder, found.cFileName));
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return paths;
}

HWND CreateProgressBar(HWND list, int range) {
    RECT client{};
    GetClientRect(list, &client);
    const HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE | PBS_SMOOTH, 0,
                                     0, client.right, GetSystemMetrics(SM_CXVSCROLL), list,
                                     reinterpret_cast<HMENU>(kProgressBarId),
                                     GetModuleHandleA(nullptr), nullptr);
    SendMessageA(bar, PBM_SETRANGE32, 0, range);
    SendMessageA(bar, PBM_SETSTEP, 1, 0);
    return bar;
}

int NameWidth(HWND list, const std::string& name) {
    const HDC dc = GetDC(list);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, name.c_str(), static_cast<int>(name.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    return size.cx;
}

void ClearWithWindowColour(HWND list) {
    const HDC dc = GetDC(list);
    RECT client{};
    GetClientRect(list, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    ReleaseDC(list, dc);
}

} // namespace

CFavListThread::CFavListThread(HWND listBox, const FavSharedEvents& events,
                               const FavThumbnailContext& context)
    : m_list(listBox), m_events(events), m_context(context), m_codePage(SystemCodePageText()),
      m_queueReady(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

CFavListThread::~CFavListThread() {
    if (m_thread) {
        Stop(nullptr);
        CloseHandle(m_thread);
    }
    CloseHandle(m_queueReady);
}

bool CFavListThread::Start() {
    m_thread = CreateThread(nullptr, 0, ThreadMain, this, CREATE_SUSPENDED, &m_threadId);
    if (!m_thread) {
        return false;
    }
    SetThreadPriority(m_thread, THREAD_PRIORITY_IDLE);
    ResumeThread(m_thread);
    // Thread messages posted before the thread has its queue would be lost.
    WaitForSingleObject(m_queueReady, INFINITE);
    return true;
}

void CFavListThread::PostFill(const std::string& folder, int sizeIndex) {
    if (!m_thread) {
        return;
    }
    auto path = std::make_unique<std::string>(folder);
    if (PostThreadMessageA(m_threadId, WM_FAVLIST_FILL, static_cast<WPARAM>(sizeIndex),
                           reinterpret_cast<LPARAM>(path.get()))) {
        path.release(); // the thread deletes it
    }
}

void CFavListThread::Stop(HWND mainFrame) {
    if (!m_thread || IsSet(m_thread)) {
        return;
    }
    if (mainFrame) {
        EnableWindow(mainFrame, FALSE);
    }
    SetThreadPriority(m_thread, THREAD_PRIORITY_ABOVE_NORMAL);
    PostThreadMessageA(m_threadId, WM_FAVLIST_QUIT, 0, 0);
    SetEvent(m_events.listCancel);
    while (MsgWaitForMultipleObjects(1, &m_thread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (mainFrame) {
        EnableWindow(mainFrame, TRUE);
    }
}

DWORD WINAPI CFavListThread::ThreadMain(void* self) {
    static_cast<CFavListThread*>(self)->Run();
    return 0;
}

void CFavListThread::Run() {
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    SetEvent(m_queueReady);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_FAVLIST_FILL) {
            const std::unique_ptr<std::string> folder(reinterpret_cast<std::string*>(msg.lParam));
            Fill(*folder, static_cast<int>(msg.wParam));
        } else if (msg.message == WM_FAVLIST_QUIT) {
            WaitForSingleObject(m_events.listIdle, INFINITE);
            break;
        }
    }
    // Fills that were still queued behind the quit give their paths back.
    while (PeekMessageA(&msg, nullptr, WM_FAVLIST_FILL, WM_FAVLIST_FILL, PM_REMOVE)) {
        delete reinterpret_cast<std::string*>(msg.lParam);
    }
}

void CFavListThread::Fill(const std::string& folder, int sizeIndex) {
    ResetEvent(m_events.listIdle);
    ResetEvent(m_events.listCancel);
    const double factor = curvio::FavZoom{sizeIndex}.Factor();
    int extent = curvio::FirstHorizontalExtent(m_context.canvasWidth, sizeIndex);

    std::string keepSelected;
    if (curvio::CompareNamesNoCase(m_codePage, folder, g_previousFillFolder) == 0) {
        const LRESULT selected = SendMessageA(m_list, LB_GETCURSEL, 0, 0);
        if (selected != LB_ERR) {
            keepSelected = ListBoxText(m_list, static_cast<int>(selected));
        }
    } else {
        g_previousFillFolder = folder;
    }

    EnableWindow(m_list, FALSE);
    SendMessageA(m_list, LB_RESETCONTENT, 0, 0);
    SendMessageA(m_list, WM_SETREDRAW, FALSE, 0);

    bool cancelled = false;
    if (IsExistingDirectory(folder)) {
        ClearWithWindowColour(m_list);
        const std::vector<std::string> paths = DocumentPaths(m_codePage, folder);
        const HWND progress = CreateProgressBar(m_list, static_cast<int>(paths.size()));
        for (const std::string& path : paths) {
            // A list that is gone (it is destroyed only after the thread ended, so this is a
            // caller's fault) ends the fill like a cancel instead of losing thumbnails.
            if (IsSet(m_events.listCancel) || !IsWindow(m_list)) {
                cancelled = true;
                break;
            }
            bool loaded = false;
            auto thumbnail = std::make_unique<CFavThumbnail>(path, factor, m_context, loaded);
            if (!loaded) {
                continue;
            }
            const LRESULT index =
                SendMessageA(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(path.c_str()));
            if (index < 0 || SendMessageA(m_list, LB_SETITEMDATA, static_cast<WPARAM>(index),
                                          reinterpret_cast<LPARAM>(thumbnail.get())) == LB_ERR) {
                continue; // refused: the thumbnail is deleted here
            }
            thumbnail.release(); // the entry owns it now
            extent = std::max(
                extent, NameWidth(m_list, std::string(curvio::FileTitleOf(m_codePage, path))));
            SendMessageA(progress, PBM_STEPIT, 0, 0);
            UpdateWindow(progress);
        }
        DestroyWindow(progress);
    }
    SendMessageA(m_list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
    if (!keepSelected.empty()) {
        const LRESULT found = SendMessageA(m_list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                           reinterpret_cast<LPARAM>(keepSelected.c_str()));
        if (found != LB_ERR) {
            SendMessageA(m_list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        }
    }
    EnableWindow(m_list, TRUE);
    if (!cancelled) {
        SendMessageA(m_list, WM_SETREDRAW, TRUE, 0);
    }
    InvalidateRect(m_list, nullptr, TRUE);
    UpdateWindow(m_list);
    SetEvent(m_events.listIdle);
}
