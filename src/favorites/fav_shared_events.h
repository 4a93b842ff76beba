#pragma once
// The main frame's three manual-reset events that order a rescan of the favorites model after
// list fills and Favorites menu builds.
#include <windows.h>

struct FavSharedEvents {
    HANDLE listIdle = nullptr;    // set while no list fill runs
    HANDLE listCancel = nullptr;  // set to ask a running fill to stop
    HANDLE favMenuIdle = nullptr; // set while the Favorites menu is not being built
};

// Makes the events in their starting states (list-idle and menu-idle set, list-cancel clear)
// and closes them at the end.
class CFavSharedEventsOwner {
public:
    CFavSharedEventsOwner()
        : m_events{CreateEventA(nullptr, TRUE, TRUE, nullptr),
                   CreateEventA(nullptr, TRUE, FALSE, nullptr),
                   CreateEventA(nullptr, TRUE, TRUE, nullptr)} {}
    ~CFavSharedEventsOwner() {
        CloseHandle(m_events.favMenuIdle);
        CloseHandle(m_events.listCancel);
        CloseHandle(m_events.listIdle);
    }
    CFavSharedEventsOwner(const CFavSharedEventsOwner&) = delete;
    CFavSharedEventsOwner& operator=(const CFavSharedEventsOwner&) = delete;

    const FavSharedEvents& Get() const { return m_events; }

private:
    FavSharedEvents m_events;
};
