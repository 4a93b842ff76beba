/*
 * Runs CAL programs against a song held in memory, acting as the evaluator's host. Run parses the
 * text and hands the program over, and the evaluator calls back into the private overrides. Single
 * events and merged images both end in Insert, which stores the event and then tells the listener.
 * The current track outlives a run, so the next program starts on the track the last one selected.
 */
#include "sequencer.h"

#include "cal_evaluator.h"
#include "smf_reader.h"

#include <algorithm>

namespace curvio::stub {

namespace {

Event ToEvent(const smf::ChannelMessage& m, uint32_t tick) {
    Event e;
    e.tick = tick;
    // The low half of the status byte is the channel, the high half the kind: 0x93 is a note on
    // for channel 3.
    e.channel = m.status & 0x0F;
    e.data1 = m.data1;
    e.data2 = m.data2;
    switch (m.status & 0xF0) {
    case 0x80:
        e.kind = cal::EventKind::NoteOff;
        break;
    case 0x90:
        // By MIDI convention a note on with velocity 0 is a note off.
        e.kind = m.data2 == 0 ? cal::EventKind::NoteOff : cal::EventKind::NoteOn;
        break;
    case 0xA0:
        e.kind = cal::EventKind::KeyAft;
        break;
    case 0xB0:
        e.kind = cal::EventKind::Control;
        break;
    case 0xC0:
        e.kind = cal::EventKind::Patch;
        break;
    case 0xD0:
        e.kind = cal::EventKind::ChanAft;
        break;
    default:
        // The wheel is kept signed around its centre, as CAL inserts it.
        e.kind = cal::EventKind::Wheel;
        // Joins two 7-bit halves, low one first: 0 and 64 give 8192 - 8192 = 0, the centre. The
        // range is -8192..8191.
        e.data1 = (m.data1 | (m.data2 << 7)) - 8192;
        e.data2 = 0;
    }
    return e;
}

} // namespace

Sequencer::Sequencer(Outside& outside, SequencerListener& listener, int32_t timebase,
                     int currentTrack)
    : m_outside(outside), m_listener(listener), m_timebase(timebase), m_current(currentTrack) {}

std::optional<cal::CalError> Sequencer::Run(std::string_view programText) {
    try {
        const cal::Program program = cal::ReadProgram(programText);
        cal::RunProgram(program, *this);
        return std::nullopt;
    } catch (const cal::CalError& error) {
        m_listener.OnError(error);
        return error;
    }
}

void Sequencer::Insert(const Event& event) {
    // Indexing creates a track with its first event, so the map holds no empty tracks.
    m_tracks[m_current].push_back(event);
    m_listener.OnEvent(m_current, event);
}

void Sequencer::TrackSelect(bool select, int track) {
    // Deselecting changes nothing, so there is always a current track.
    if (select)
        m_current = track;
}

void Sequencer::EditPaste(int32_t) {
    MergeImage(m_outside.ClipboardMidi());
}

void Sequencer::FileMerge(const std::string& path) {
    MergeImage(m_outside.ReadFile(path));
}

int32_t Sequencer::DllCall(const std::string& library, const std::string& function,
                           const std::vector<int32_t>& args) {
    return m_outside.DllCall(library, function, args);
}

void Sequencer::Message(const std::string& text) {
    m_listener.OnMessage(text);
}

// The whole image is read and converted before anything is inserted, so a bad image changes
// nothing. Ticks are converted from the file's division to the song's time base, rounded.
void Sequencer::MergeImage(const std::vector<uint8_t>& image) {
    smf::MidiFile file;
    try {
        file = smf::ReadSmf(image);
    } catch (const smf::SmfError& error) {
        // Rethrown as HostFailure, the same type that the clipboard and file readers use.
        throw cal::HostFailure(std::string("the MIDI file image is malformed: ") + error.what());
    }
    std::vector<Event> events;
    for (const smf::Track& track : file.tracks) {
        for (const smf::ChannelMessage& m : track.messages) {
            // Adding half the division rounds to nearest: at time base 120 and division 480, tick
            // 3 gives (360 + 240) / 480 = 1 and tick 1 gives 360 / 480 = 0. The reader refuses a
            // division of 0.
            const uint64_t scaled =
                (uint64_t{m.tick} * static_cast<uint64_t>(m_timebase) + file.division / 2) /
                file.division;
            if (scaled > UINT32_MAX)
                throw cal::HostFailure("an event of the image lies beyond the song's last tick");
            events.push_back(ToEvent(m, static_cast<uint32_t>(scaled)));
        }
    }
    // Events were gathered track by track, so sorting interleaves the tracks. It must be stable to
    // keep file order within a tick, such as a note off ahead of the next note on.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    for (const Event& e : events)
        Insert(e);
}

} // namespace curvio::stub
