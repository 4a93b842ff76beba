#include "favorites/fav_tree_thread.h"

#include "favorites/disk_listing.h"
#include "favorites/system_code_page.h"
#include "resources/window_messages.h"

namespace {

class ModelLock {
public:
    explicit ModelLock(CRITICAL_SECTION& cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
    ~ModelLock() { LeaveCriticalSection(&m_cs); }
    ModelLock(const ModelLock&) = delete;
    ModelLock& operator=(const ModelLock&) = delete;

private:
    CRITICAL_SECTION& m_cs;
};

} // namespace

CFavTreeThread::CFavTreeThread(HWND mainFrame, const FavSharedEvents& events,
                               std::string programFolder)
    : m_mainFrame(mainFrame), m_events(events), m_programFolder(std::move(programFolder)),
      m_codePage(SystemCodePageText()), m_evStop(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      m_evRescan(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      m_pRoot(std::make_unique<curvio::CFavNode>()) {
    InitializeCriticalSection(&m_csModel);
}

CFavTreeThread::~CFavTreeThread() {
    Stop();
    if (m_thread) {
        CloseHandle(m_thread);
    }
    if (m_change) {
        FindCloseChangeNotification(m_change);
    }
    CloseHandle(m_evRescan);
    CloseHandle(m_evStop);
    DeleteCriticalSection(&m_csModel);
}

bool CFavTreeThread::CreateSuspended() {
    if (!m_thread) {
        // Watching starts before the first model is read, so that no change between that
        // reading and the thread's start goes unnoticed.
        m_change = OpenChangeNotification();
        m_thread = CreateThread(nullptr, 0, ThreadMain, this, CREATE_SUSPENDED, nullptr);
    }
    return m_thread != nullptr;
}

bool CFavTreeThread::Initialise(const std::string& rootPath) {
    if (!IsExistingDirectory(rootPath) && !CreateDirectoryA(rootPath.c_str(), nullptr)) {
        return false;
    }
    {
        ModelLock lock(m_csModel);
        m_strRootPath = rootPath;
    }
    Rescan();
    return true;
}

void CFavTreeThread::Resume() {
    if (m_thread) {
        ResumeThread(m_thread);
    }
}

void CFavTreeThread::Stop() {
    if (!m_thread || WaitForSingleObject(m_thread, 0) == WAIT_OBJECT_0) {
        return;
    }
    SetEvent(m_evStop);
    // A thread that was never resumed cannot see the event.
    for (DWORD count = ResumeThread(m_thread); count != static_cast<DWORD>(-1) && count > 1;
         count = ResumeThread(m_thread)) {
    }
    WaitForSingleObject(m_thread, INFINITE);
}

void CFavTreeThread::RequestRescan() {
    SetEvent(m_evRescan);
}

std::string CFavTreeThread::GetRootPath() {
    ModelLock lock(m_csModel);
    return m_strRootPath;
}

void CFavTreeThread::ReadModel(const std::function<void(const curvio::CFavNode&)>& read) {
    ModelLock lock(m_csModel);
    read(*m_pRoot);
}

DWORD WINAPI CFavTreeThread::ThreadMain(void* self) {
    static_cast<CFavTreeThread*>(self)->Watch();
    return 0;
}

HANDLE CFavTreeThread::OpenChangeNotification() const {
    const HANDLE change = FindFirstChangeNotificationA(
        m_programFolder.c_str(), TRUE,
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE);
    return change == INVALID_HANDLE_VALUE ? nullptr : change;
}

// Without a change notification (the program folder cannot be watched) the thread still
// serves the stop and rescan events, waiting on those two alone.
void CFavTreeThread::Watch() {
    for (;;) {
        const HANDLE all[3] = {m_change, m_evStop, m_evRescan};
        const HANDLE* handles = m_change ? all : all + 1;
        const DWORD count = m_change ? 3 : 2;
        const DWORD signalled = WaitForMultipleObjects(count, handles, FALSE, INFINITE);
        if (signalled >= WAIT_OBJECT_0 + count) {
            return; // the handles are gone: nothing left to serve
        }
        const HANDLE which = handles[signalled - WAIT_OBJECT_0];
        if (which == m_evStop) {
            return;
        }
        if (which == m_evRescan) {
            Rescan();
        } else {
            OnChange();
        }
    }
}

// A deleted root folder is made again, empty, and the tree follows. The new notification is
// opened before the folder is made, so nothing done in the new folder goes unnoticed.
void CFavTreeThread::OnChange() {
    const std::string root = GetRootPath();
    if (!IsExistingDirectory(root)) {
        FindCloseChangeNotification(m_change);
        m_change = OpenChangeNotification();
        CreateDirectoryA(root.c_str(), nullptr);
    } else if (!FindNextChangeNotification(m_change)) {
        FindCloseChangeNotification(m_change);
        m_change = OpenChangeNotification();
    }
    PostMessageA(m_mainFrame, WM_FAV_FOLDERCHANGED, 0, 0);
}

// The new model is read from the disk before the lock is taken, so readers on the user
// interface thread never wait for the disk; under the lock the models are only exchanged.
void CFavTreeThread::Rescan() {
    SetEvent(m_events.listCancel);
    WaitForSingleObject(m_events.listIdle, INFINITE);
    WaitForSingleObject(m_events.favMenuIdle, INFINITE);
    const std::string root = GetRootPath();
    const curvio::ListDirectory list = [this](const std::string& path) {
        return ListDirectoryOnDisk(m_codePage, path);
    };
    std::unique_ptr<curvio::CFavNode> model = !root.empty() && IsExistingDirectory(root)
                                                  ? curvio::BuildFavModel(root, list, m_codePage)
                                                  : std::make_unique<curvio::CFavNode>();
    {
        ModelLock lock(m_csModel);
        m_pRoot.swap(model);
    }
    model.reset();
    if (const HWND frame = m_favoritesFrame.load()) {
        PostMessageA(frame, WM_FAV_MODELREADY, 0, 0);
    }
}
