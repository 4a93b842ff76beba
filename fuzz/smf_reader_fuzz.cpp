// Feeds arbitrary bytes to the stand-in host's MIDI file reader and, through a paste, to its
// merge into the song. The reader must refuse them with SmfError or give tracks whose messages
// are well formed, whose times never go back and which end with their end-of-track event; a
// paste must insert every channel message or, for a refused image, nothing.
#include "sequencer.h"
#include "smf_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

class ImageOnClipboard : public curvio::stub::Outside {
public:
    ImageOnClipboard(const uint8_t* data, size_t size) : m_image(data, data + size) {}
    std::vector<uint8_t> ClipboardMidi() override { return m_image; }
    std::vector<uint8_t> ReadFile(const std::string&) override { return m_image; }
    int32_t DllCall(const std::string&, const std::string&, const std::vector<int32_t>&) override {
        return 2147483647;
    }

private:
    std::vector<uint8_t> m_image;
};

class Counter : public curvio::stub::SequencerListener {
public:
    void OnEvent(int, const curvio::cal::Event&) override { ++events; }
    void OnError(const curvio::cal::CalError&) override { ++errors; }
    void OnMessage(const std::string&) override {}
    size_t events = 0;
    size_t errors = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t messages = 0;
    bool valid = true;
    try {
        const curvio::smf::MidiFile file = curvio::smf::ReadSmf(data, size);
        Require(file.format == 0 || file.format == 1);
        Require(file.division > 0 && file.division < 0x8000);
        Require(!file.tracks.empty());
        for (const curvio::smf::Track& track : file.tracks) {
            uint32_t last = 0;
            for (const curvio::smf::ChannelMessage& m : track.messages) {
                Require(m.status >= 0x80 && m.status <= 0xEF);
                Require(m.data1 < 0x80 && m.data2 < 0x80);
                Require(m.tick >= last);
                last = m.tick;
            }
            Require(!track.metas.empty() && track.metas.back().type == 0x2F);
            messages += track.messages.size();
        }
    } catch (const curvio::smf::SmfError&) {
        valid = false;
    }
    ImageOnClipboard outside(data, size);
    Counter counter;
    curvio::stub::Sequencer sequencer(outside, counter, 480, 3);
    const auto error = sequencer.Run("(do (EditPaste 0))");
    if (valid) {
        // Only a time beyond the song's 32 bits after the time base conversion may refuse it.
        Require(error ? counter.events == 0 : counter.events == messages);
    } else {
        Require(error && counter.events == 0 && counter.errors == 1);
    }
    return 0;
}
