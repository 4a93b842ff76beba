/*
 * Shows the host's tracks and events and runs the received programs one at a time from the message
 * loop. Receive puts a program in m_queue, ScheduleRun arranges a message or timer, and RunNext
 * hands the program to the sequencer. The sequencer's events and errors collect in m_logLines
 * through the On... methods and reach the log after the run. ProgramDone then counts the program
 * and may close the window.
 */
#include "host_window.h"

#include "log_line.h"

namespace curvio::stub {

namespace {

constexpr char kClassName[] = "CurvioHostStubWindow";
// Messages from WM_APP up are free for an application's own use, so these two cannot clash with
// system messages.
constexpr UINT kRunMessage = WM_APP + 1;
constexpr UINT kRefusedMessage = WM_APP + 2;
constexpr UINT_PTR kRunTimer = 1;
constexpr int kTrackListWidth = 170;
constexpr int kStatusHeight = 22;

HWND Child(HWND parent, const char* cls, DWORD style, HINSTANCE instance) {
    const HWND wnd = CreateWindowExA(WS_EX_CLIENTEDGE, cls, "", WS_CHILD | WS_VISIBLE | style, 0, 0,
                                     0, 0, parent, nullptr, instance, nullptr);
    SendMessageA(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    return wnd;
}

} // namespace

HostWindow::HostWindow(const Options& options, LogFile& log, MachineOutside& outside)
    : m_options(options), m_log(log), m_outside(outside),
      m_sequencer(outside, *this, options.timebase, options.track) {}

bool HostWindow::Create(HINSTANCE instance) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    // Win32 takes a system colour number plus one as a class brush; the added one keeps colour 0
    // from looking like no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc))
        return false;
    // The last argument, this, comes back to Proc in WM_NCCREATE.
    m_wnd =
        CreateWindowExA(0, kClassName, "Curvio stand-in host", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 640, 420, nullptr, nullptr, instance, this);
    if (!m_wnd)
        return false;
    // The children start with no size and get one from Layout below. Without LBS_NOTIFY the track
    // list would not send the LBN_SELCHANGE that OnMessage waits for.
    m_tracks = Child(m_wnd, "LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, instance);
    m_events = Child(m_wnd, "LISTBOX", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, instance);
    m_status = Child(m_wnd, "STATIC", SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, instance);
    m_outside.SetWindow(m_wnd);
    Layout();
    ShowTracks(-1);
    ShowStatus();
    return true;
}

void HostWindow::Show(int show) {
    // Puts the window in the bottom right corner of the work area: with a right edge of 1920 and a
    // bottom of 1040, a 640 x 420 window goes to 1280, 620. If either call fails it stays where
    // the system placed it.
    RECT work{};
    RECT frame{};
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) && GetWindowRect(m_wnd, &frame))
        SetWindowPos(m_wnd, HWND_TOP, work.right - (frame.right - frame.left),
                     work.bottom - (frame.bottom - frame.top), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(m_wnd, show);
    UpdateWindow(m_wnd);
}

LRESULT CALLBACK HostWindow::Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lp);
        SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    // m_wnd is set only when CreateWindowExA returns. Messages sent during creation therefore take
    // the default path and do not reach OnMessage before the child windows exist.
    if (self && self->m_wnd == wnd)
        return self->OnMessage(msg, wp, lp);
    return DefWindowProcA(wnd, msg, wp, lp);
}

LRESULT HostWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lp) == m_tracks && HIWORD(wp) == LBN_SELCHANGE) {
            // A row number is not a track number: with tracks 2 and 7 the rows are 0 and 1. The
            // track is kept as the row's item data.
            const LRESULT sel = SendMessageA(m_tracks, LB_GETCURSEL, 0, 0);
            if (sel != LB_ERR)
                ShowEvents(static_cast<int>(SendMessageA(m_tracks, LB_GETITEMDATA, sel, 0)));
            return 0;
        }
        break;
    case WM_TIMER:
        if (wp == kRunTimer) {
            // A Win32 timer repeats until it is killed; this makes it fire once per scheduled run.
            KillTimer(m_wnd, kRunTimer);
            RunNext();
            return 0;
        }
        break;
    case kRunMessage:
        RunNext();
        return 0;
    // A refused program counts too: with quitAfter at 3, two runs and one refusal close the
    // window.
    case kRefusedMessage:
        ProgramDone();
        return 0;
    case WM_DESTROY:
        KillTimer(m_wnd, kRunTimer);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(m_wnd, msg, wp, lp);
}

// Called while the DDE transaction is still open, so it only queues the program; the sender gets
// its answer without waiting for the run.
void HostWindow::Receive(std::string program, std::string senderFolder) {
    m_queue.push_back({std::move(program), std::move(senderFolder)});
    ScheduleRun();
}

void HostWindow::Refused() {
    m_logLines += "error 0:0: the host is busy; the program was not run\n";
    FlushLog();
    ++m_errors;
    m_note = "refused a program while busy";
    // Counted from the message loop: the DDE transaction is still being answered here.
    PostMessageA(m_wnd, kRefusedMessage, 0, 0);
}

// At most one run is pending. A second SetTimer with the same id would restart the delay, so later
// arrivals wait their turn: with a delay of 500 ms, programs arriving at 0, 100 and 200 ms start
// at about 500, 1000 and 1500 ms, run time aside.
void HostWindow::ScheduleRun() {
    if (m_runScheduled || m_queue.empty())
        return;
    m_runScheduled = true;
    if (m_options.delayMs > 0)
        SetTimer(m_wnd, kRunTimer, static_cast<UINT>(m_options.delayMs), nullptr);
    else
        PostMessageA(m_wnd, kRunMessage, 0, 0);
}

void HostWindow::RunNext() {
    // Cleared first, or the ScheduleRun at the end would see a run still pending and the rest of
    // the queue would never start.
    m_runScheduled = false;
    if (m_queue.empty())
        return;
    Pending next = std::move(m_queue.front());
    m_queue.pop_front();
    m_outside.SetSenderFolder(std::move(next.senderFolder));
    m_sequencer.Run(next.program);
    FlushLog();
    // Shows the track that last received an event, which may be from an earlier run; until there
    // has been one, the sequencer's current track.
    ShowTracks(m_lastTrack >= 0 ? m_lastTrack : m_sequencer.CurrentTrack());
    ProgramDone();
    // ProgramDone may have destroyed the window, and then there is nothing left to post a message
    // or timer to.
    if (m_wnd && IsWindow(m_wnd))
        ScheduleRun();
}

void HostWindow::ProgramDone() {
    ++m_programs;
    ShowStatus();
    // A quitAfter of 0 or less keeps the host running. Otherwise the waiting programs are dropped
    // and WM_DESTROY ends the message loop.
    if (m_options.quitAfter > 0 && m_programs >= m_options.quitAfter) {
        m_queue.clear();
        DestroyWindow(m_wnd);
    }
}

void HostWindow::OnEvent(int track, const cal::Event& event) {
    m_logLines += EventLine(track, event);
    m_logLines += '\n';
    m_lastTrack = track;
}

void HostWindow::OnError(const cal::CalError& error) {
    const std::string line = ErrorLine(error);
    m_logLines += line;
    m_logLines += '\n';
    ++m_errors;
    m_note = line;
}

void HostWindow::OnMessage(const std::string& text) {
    m_note = text;
}

void HostWindow::FlushLog() {
    if (!m_log.Append(m_logLines))
        m_note = "the log file could not be written";
    // Cleared even when the append failed, so the next flush does not write these lines again.
    m_logLines.clear();
}

void HostWindow::Layout() {
    RECT rc;
    GetClientRect(m_wnd, &rc);
    // Held at zero for a very small window: a client height of 300 leaves 278 for the lists, while
    // 10 would give -12.
    const int height = std::max(0, static_cast<int>(rc.bottom) - kStatusHeight);
    MoveWindow(m_tracks, 0, 0, kTrackListWidth, height, TRUE);
    MoveWindow(m_events, kTrackListWidth, 0,
               std::max(0, static_cast<int>(rc.right) - kTrackListWidth), height, TRUE);
    MoveWindow(m_status, 0, height, rc.right, kStatusHeight, TRUE);
}

void HostWindow::ShowTracks(int select) {
    // Drawing is off while the list is refilled, to avoid flicker; the InvalidateRect at the end
    // paints the result once.
    SendMessageA(m_tracks, WM_SETREDRAW, FALSE, 0);
    SendMessageA(m_tracks, LB_RESETCONTENT, 0, 0);
    int selectedIndex = -1;
    for (const auto& [track, events] : m_sequencer.Tracks()) {
        const std::string text =
            "track " + std::to_string(track) + ": " + std::to_string(events.size()) + " events";
        const LRESULT i =
            SendMessageA(m_tracks, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(m_tracks, LB_SETITEMDATA, i, track);
        if (track == select)
            selectedIndex = static_cast<int>(i);
    }
    SendMessageA(m_tracks, LB_SETCURSEL, selectedIndex, 0);
    SendMessageA(m_tracks, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_tracks, nullptr, TRUE);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the event list has to be refreshed by hand. If the
    // wanted track has no row, the index stays -1, which clears both the selection and the event
    // list.
    ShowEvents(selectedIndex >= 0 ? select : -1);
}

void HostWindow::ShowEvents(int track) {
    SendMessageA(m_events, WM_SETREDRAW, FALSE, 0);
    SendMessageA(m_events, LB_RESETCONTENT, 0, 0);
    const auto found = m_sequencer.Tracks().find(track);
    if (found != m_sequencer.Tracks().end()) {
        // Reserves memory ahead for speed, at a guess of 40 bytes a line; longer lines still fit.
        SendMessageA(m_events, LB_INITSTORAGE, found->second.size(), found->second.size() * 40);
        for (const cal::Event& event : found->second) {
            const std::string line = EventLine(track, event);
            SendMessageA(m_events, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        }
        SendMessageA(m_events, LB_SETTOPINDEX, found->second.size() - 1, 0);
    }
    SendMessageA(m_events, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_events, nullptr, TRUE);
}

// m_note holds only the latest message or error, so a newer one replaces it in the status line.
void HostWindow::ShowStatus() {
    std::string text = " current track " + std::to_string(m_sequencer.CurrentTrack());
    text += m_options.busy ? " | busy" : " | ready";
    text +=
        " | " + std::to_string(m_programs) + " programs, " + std::to_string(m_errors) + " errors";
    if (!m_note.empty())
        text += " | " + m_note;
    SetWindowTextA(m_status, text.c_str());
}

} // namespace curvio::stub
