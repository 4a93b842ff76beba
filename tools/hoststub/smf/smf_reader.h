#pragma once
// Reads Standard MIDI Files of format 0 and 1: chunks, variable-length quantities, running
// status, meta and system exclusive events. Anything malformed is refused with a reason and the
// offset where it was found; nothing is returned then.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace curvio::smf {

struct ChannelMessage {
    uint32_t tick = 0;  // absolute, in the file's ticks
    uint8_t status = 0; // 0x80..0xEF
    uint8_t data1 = 0;
    uint8_t data2 = 0; // 0 for program change and channel pressure
};

struct MetaEvent {
    uint32_t tick = 0;
    uint8_t type = 0;
    std::vector<uint8_t> data;
};

struct Track {
    std::vector<ChannelMessage> messages; // in file order
    std::vector<MetaEvent> metas;         // in file order, the end of track last
    size_t sysexCount = 0;
};

struct MidiFile {
    int format = 0;
    uint16_t division = 0; // ticks per quarter note
    std::vector<Track> tracks;
};

class SmfError : public std::runtime_error {
public:
    SmfError(size_t offset, const std::string& reason)
        : std::runtime_error(reason + " (at byte " + std::to_string(offset) + ")") {}
};

MidiFile ReadSmf(const uint8_t* data, size_t size);
inline MidiFile ReadSmf(const std::vector<uint8_t>& bytes) {
    return ReadSmf(bytes.data(), bytes.size());
}

} // namespace curvio::smf
