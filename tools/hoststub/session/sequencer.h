#pragma once
// The stand-in host's song and what CAL programs do to it: events go into the current track,
// TrackSelect moves the current track, pasted and merged MIDI file images are read and their
// channel events inserted into the current track. The machine (clipboard, files, helper
// libraries) is reached through Outside, so the whole of it runs without a window.
#include "cal_error.h"
#include "cal_host.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio::stub {

using cal::Event;

// What the sequencer takes from the machine. Each call throws cal::HostFailure with a reason
// when it cannot deliver.
class Outside {
public:
    virtual ~Outside() = default;
    virtual std::vector<uint8_t> ClipboardMidi() = 0;
    virtual std::vector<uint8_t> ReadFile(const std::string& path) = 0;
    virtual int32_t DllCall(const std::string& library, const std::string& function,
                            const std::vector<int32_t>& args) = 0;
};

// Told of everything that happens to the song, in order.
class SequencerListener {
public:
    virtual ~SequencerListener() = default;
    virtual void OnEvent(int track, const Event& event) = 0;
    virtual void OnError(const cal::CalError& error) = 0;
    virtual void OnMessage(const std::string& text) = 0;
};

class Sequencer : private cal::CalHost {
public:
    Sequencer(Outside& outside, SequencerListener& listener, int32_t timebase, int currentTrack);

    // Reads and runs one CAL program. A program that cannot be read runs nothing; one that fails
    // keeps what it did before the failure. Returns the error, which the listener has been told.
    std::optional<cal::CalError> Run(std::string_view programText);

    int CurrentTrack() const { return m_current; }
    // Tracks that hold events, with their events in the order of arrival.
    const std::map<int, std::vector<Event>>& Tracks() const { return m_tracks; }

private:
    int32_t Timebase() const override { return m_timebase; }
    void Insert(const Event& event) override;
    void TrackSelect(bool select, int track) override;
    void EditPaste(int32_t how) override;
    void FileMerge(const std::string& path) override;
    int32_t DllCall(const std::string& library, const std::string& function,
                    const std::vector<int32_t>& args) override;
    void Message(const std::string& text) override;

    void MergeImage(const std::vector<uint8_t>& image);

    Outside& m_outside;
    SequencerListener& m_listener;
    int32_t m_timebase;
    int m_current;
    std::map<int, std::vector<Event>> m_tracks;
};

} // namespace curvio::stub
