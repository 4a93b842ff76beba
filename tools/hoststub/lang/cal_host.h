#pragma once
// What a running CAL program can ask of the sequencer it runs in.
#include <cstdint>
#include <string>
#include <vector>

namespace curvio::cal {

// The kinds of MIDI channel events a track holds.
enum class EventKind { NoteOff, NoteOn, KeyAft, Control, Patch, ChanAft, Wheel };

struct Event {
    uint32_t tick = 0; // absolute, in the song's ticks from its start
    int channel = 0;   // 0..15
    EventKind kind = EventKind::Control;
    int data1 = 0; // note, controller number, patch, pressure or the signed wheel value
    int data2 = 0; // velocity, key pressure or controller value; 0 when the kind has one datum
};

// Every operation that cannot be carried out throws HostFailure (cal_error.h) with the reason.
class CalHost {
public:
    virtual ~CalHost() = default;

    // The song's ticks per quarter note (TIMEBASE).
    virtual int32_t Timebase() const = 0;
    // Inserts an event into the current track.
    virtual void Insert(const Event& event) = 0;
    // Selects (select true) or deselects track 0..255; a selected track becomes current.
    virtual void TrackSelect(bool select, int track) = 0;
    // Pastes the clipboard's MIDI file image at the start of the current track.
    virtual void EditPaste(int32_t how) = 0;
    // Merges the MIDI file at path into the current track from its start.
    virtual void FileMerge(const std::string& path) = 0;
    // Calls an exported function of a helper library with integer arguments.
    virtual int32_t DllCall(const std::string& library, const std::string& function,
                            const std::vector<int32_t>& args) = 0;
    // Shows a text on the status line.
    virtual void Message(const std::string& text) = 0;
};

} // namespace curvio::cal
