#pragma once
// Hand-made Standard MIDI File images for the reader's and the sequencer's tests.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace curvio::smf::testing {

using Bytes = std::vector<uint8_t>;

inline void Put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

inline Bytes Header(uint16_t format, uint16_t tracks, uint16_t division) {
    Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
    for (uint16_t v : {format, tracks, division}) {
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

inline Bytes Chunk(const char* id, const Bytes& body) {
    Bytes out(id, id + 4);
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes Image(uint16_t format, uint16_t division, std::initializer_list<Bytes> tracks) {
    Bytes out = Header(format, static_cast<uint16_t>(tracks.size()), division);
    for (const Bytes& t : tracks) {
        const Bytes chunk = Chunk("MTrk", t);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// A channel pressure curve on channel 0 at 120 ticks per quarter: (0, 0) and (30, 5), with the
// time signature first and running status for the second message.
inline Bytes PressureImage() {
    return Image(0, 120,
                 {{0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08, 0x00, 0xD0, 0x00, 0x1E, 0x05,
                   0x00, 0xFF, 0x2F, 0x00}});
}

} // namespace curvio::smf::testing
