#pragma once
// The stand-in host's main window: the tracks that hold events on the left, the events of the
// chosen track on the right, a status line below. Programs that arrive over DDE are queued and
// run one at a time from the message loop; each event and each error also goes to the log.
#include "dde_service.h"
#include "log_file.h"
#include "machine_outside.h"
#include "options.h"
#include "sequencer.h"

#include <windows.h>

#include <deque>
#include <string>

namespace curvio::stub {

class HostWindow : public ProgramReceiver, private SequencerListener {
public:
    HostWindow(const Options& options, LogFile& log, MachineOutside& outside);
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    // Creates the window, still hidden; false when the system refused.
    bool Create(HINSTANCE instance);
    // Shows the window in the bottom right corner of the screen's work area, in front of the
    // windows that opened before it.
    void Show(int show);

    bool IsBusy() const override { return m_options.busy; }
    void Receive(std::string program, std::string senderFolder) override;
    void Refused() override;

private:
    struct Pending {
        std::string program;
        std::string senderFolder;
    };

    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);

    void OnEvent(int track, const cal::Event& event) override;
    void OnError(const cal::CalError& error) override;
    void OnMessage(const std::string& text) override;

    void ScheduleRun();
    void RunNext();
    void ProgramDone();
    void FlushLog();
    void Layout();
    void ShowTracks(int select);
    void ShowEvents(int track);
    void ShowStatus();

    const Options& m_options;
    LogFile& m_log;
    MachineOutside& m_outside;
    Sequencer m_sequencer;
    HWND m_wnd = nullptr;
    HWND m_tracks = nullptr;
    HWND m_events = nullptr;
    HWND m_status = nullptr;
    std::deque<Pending> m_queue;
    bool m_runScheduled = false;
    std::string m_logLines; // lines of the running program, written when it ends
    int m_lastTrack = -1;   // the track that received the last event
    int m_programs = 0;
    int m_errors = 0;
    std::string m_note; // the last message or error, for the status line
};

} // namespace curvio::stub
