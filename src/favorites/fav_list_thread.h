#pragma once
// The favorites list's worker: at idle priority it fills the document list box with the
// documents of a folder, one thumbnail each, so the window stays responsive. A fill resets the
// main frame's list-idle and list-cancel events at its start and sets list-idle at its end;
// it stops at the next document once list-cancel is set (a new folder, a rescan, the end).
//
// The list box is told everything with sent messages, so every list box operation runs on the
// user interface thread. Its owner measures entries with FavEntryHeight and deletes each
// entry's CFavThumbnail (its item data) when the entry goes.
#include "favorites/fav_thumbnail.h"
#include "favorites/fav_tree_thread.h"

#include <windows.h>

#include <string>

class CFavListThread {
public:
    CFavListThread(HWND listBox, const FavSharedEvents& events, const FavThumbnailContext& context);
    ~CFavListThread();
    CFavListThread(const CFavListThread&) = delete;
    CFavListThread& operator=(const CFavListThread&) = delete;

    // Creates the thread suspended, sets its priority to idle and lets it run; false when the
    // thread cannot be made (the list then works without fills).
    bool Start();

    // Queues a fill of `folder` at size index 1..10. The fill works on its own copy of the path.
    void PostFill(const std::string& folder, int sizeIndex);

    // Ends the thread from the user interface thread: fills queued before still run (a running
    // one is asked to stop), and this thread's messages keep moving meanwhile, because the fill
    // sends messages to the list box. `mainFrame` is disabled while it waits.
    void Stop(HWND mainFrame);

    HANDLE ThreadHandle() const { return m_thread; }

private:
    static DWORD WINAPI ThreadMain(void* self);
    void Run();
    void Fill(const std::string& folder, int sizeIndex);

    HWND m_list;
    FavSharedEvents m_events;
    FavThumbnailContext m_context;
    curvio::CodePageText m_codePage;
    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    HANDLE m_queueReady;
};
