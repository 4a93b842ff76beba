/*
 * Parses a Standard MIDI File image in memory into its header values and one Track per MTrk chunk,
 * throwing SmfError with a byte offset when the data is malformed. ReadSmf checks the header, then
 * bounds each chunk before ReadTrack decodes the events in it. Both read through a Cursor, which
 * refuses to pass the end of its range. Offsets count from the start of the image even inside a
 * track. Bytes after the last declared track are not looked at.
 */
#include "smf_reader.h"

#include <cstring>

namespace curvio::smf {

namespace {

// A read position within data[begin, end). It does not own the bytes, so the image must outlive
// it. The position never passes the end, which Skip relies on when it subtracts.
class Cursor {
public:
    Cursor(const uint8_t* data, size_t begin, size_t end)
        : m_data(data), m_pos(begin), m_end(end) {}

    size_t Position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_end; }

    uint8_t Byte(const char* what) {
        if (m_pos >= m_end)
            throw SmfError(m_pos, std::string("the data ends inside ") + what);
        return m_data[m_pos++];
    }

    uint32_t BigEndian(int bytes, const char* what) {
        uint32_t value = 0;
        // The most significant byte comes first: 01 E0 gives 1 * 256 + 224 = 480.
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | Byte(what);
        return value;
    }

    // At most four bytes of seven bits each, the last without bit 7.
    uint32_t Quantity(const char* what) {
        // Kept so that the error points at the quantity's first byte and not past its fourth.
        const size_t start = m_pos;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = Byte(what);
            // Bit 7 only says that another byte follows: 81 48 gives (1 << 7) | 72 = 200. Four
            // bytes hold at most 28 bits.
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        throw SmfError(start, "variable-length quantity longer than four bytes");
    }

    void Skip(uint32_t count, const char* what) {
        // Comparing with the bytes left avoids the overflow that m_pos + count could have where
        // size_t has 32 bits.
        if (count > m_end - m_pos)
            throw SmfError(m_pos, std::string("the data ends inside ") + what);
        m_pos += count;
    }

    const uint8_t* Here() const { return m_data + m_pos; }

private:
    const uint8_t* m_data;
    size_t m_pos;
    size_t m_end;
};

Track ReadTrack(const uint8_t* data, size_t begin, size_t end, size_t number) {
    const std::string name = "track " + std::to_string(number);
    Cursor in(data, begin, end);
    Track track;
    // Delta times add up in 64 bits, so a sum beyond 32 bits is noticed before it is narrowed for
    // an event.
    uint64_t tick = 0;
    // Zero means no running status, as a real status byte has bit 7 set.
    uint8_t running = 0;
    bool ended = false;
    while (!in.AtEnd()) {
        // Tested at the top of the loop, so an end-of-track event passes only as the last thing in
        // the chunk.
        if (ended)
            throw SmfError(in.Position(), "data after the end of " + name);
        tick += in.Quantity("a delta time");
        if (tick > UINT32_MAX)
            throw SmfError(in.Position(), "time beyond 32 bits in " + name);
        const size_t at = in.Position();
        const uint8_t lead = in.Byte("an event");
        if (lead == 0xFF) {
            MetaEvent meta;
            meta.tick = static_cast<uint32_t>(tick);
            meta.type = in.Byte("a meta event");
            const uint32_t length = in.Quantity("a meta event");
            // Taken before Skip moves on, but read only after Skip has found that the whole body
            // lies in the chunk.
            const uint8_t* body = in.Here();
            in.Skip(length, "a meta event");
            meta.data.assign(body, body + length);
            // 0x2F is the end-of-track meta event; it is stored with the others too.
            ended = meta.type == 0x2F;
            track.metas.push_back(std::move(meta));
            running = 0; // meta and system exclusive events cancel running status
            continue;
        }
        if (lead == 0xF0 || lead == 0xF7) {
            // The inner call reads the length first. The contents are dropped and only their
            // number is kept.
            in.Skip(in.Quantity("a system exclusive event"), "a system exclusive event");
            ++track.sysexCount;
            running = 0;
            continue;
        }
        // 0xF0, 0xF7 and 0xFF were handled above, so this refuses the other system messages.
        if (lead > 0xF0)
            throw SmfError(at, "status byte " + std::to_string(lead) + " is not allowed in a file");
        ChannelMessage message;
        message.tick = static_cast<uint32_t>(tick);
        bool haveFirst = false;
        if (lead & 0x80) {
            running = lead;
        } else {
            // Without bit 7 the byte is already the first data byte of a message that reuses the
            // last status. After 90 3C 64, the event 3C 00 is again status 90, with data 3C and
            // 00.
            if (!running)
                throw SmfError(at, "running status without a preceding status byte in " + name);
            message.data1 = lead;
            haveFirst = true;
        }
        message.status = running;
        const int kind = running & 0xF0;
        // Program change and channel pressure carry one data byte, the other kinds two.
        const int count = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        uint8_t* fields[] = {&message.data1, &message.data2};
        // Starts at the second field when the lead byte has already filled the first.
        for (int i = haveFirst ? 1 : 0; i < count; ++i) {
            const size_t pos = in.Position();
            const uint8_t b = in.Byte("a channel message");
            if (b & 0x80)
                throw SmfError(pos, "status byte where a data byte belongs in " + name);
            *fields[i] = b;
        }
        track.messages.push_back(message);
    }
    // An empty chunk ends up here as well.
    if (!ended)
        throw SmfError(end, name + " has no end-of-track event");
    return track;
}

} // namespace

MidiFile ReadSmf(const uint8_t* data, size_t size) {
    Cursor in(data, 0, size);
    // The size test must come first: it keeps memcmp inside the data and size - 8 below from
    // wrapping.
    if (size < 8 || std::memcmp(data, "MThd", 4) != 0)
        throw SmfError(0, "not a Standard MIDI File (no MThd header)");
    in.Skip(4, "the header");
    const uint32_t headerLength = in.BigEndian(4, "the header");
    if (headerLength < 6)
        throw SmfError(4, "header chunk shorter than 6 bytes");
    if (headerLength > size - 8)
        throw SmfError(4, "header chunk longer than the file");
    MidiFile file;
    file.format = static_cast<int>(in.BigEndian(2, "the header"));
    const uint32_t trackCount = in.BigEndian(2, "the header");
    const uint32_t division = in.BigEndian(2, "the header");
    // A longer header is accepted and its extra bytes passed over, so that the next read starts at
    // the first chunk. The subtraction depends on the check for at least 6.
    in.Skip(headerLength - 6, "the header");
    // The offsets in the errors below are those of the fields: format at 8, track count at 10,
    // division at 12.
    if (file.format == 2)
        throw SmfError(8, "format 2 (independent sequences) is not supported");
    if (file.format > 2)
        throw SmfError(8, "unknown format " + std::to_string(file.format));
    if (trackCount == 0)
        throw SmfError(10, "the file has no track");
    if (file.format == 0 && trackCount != 1)
        throw SmfError(10, "a format 0 file must have exactly one track, not " +
                               std::to_string(trackCount));
    // Bit 15 marks SMPTE time. With it clear and zero refused, the division is 1..32767 ticks per
    // quarter note, and callers can divide by it.
    if (division & 0x8000)
        throw SmfError(12, "SMPTE time division is not supported");
    if (division == 0)
        throw SmfError(12, "time division 0");
    file.division = static_cast<uint16_t>(division);
    // Counts the tracks read, not the chunks, so a chunk of another type does not use up a track
    // number.
    while (file.tracks.size() < trackCount) {
        const size_t number = file.tracks.size() + 1;
        if (in.AtEnd())
            throw SmfError(in.Position(), "the file ends before track " + std::to_string(number) +
                                              " of " + std::to_string(trackCount));
        const size_t chunk = in.Position();
        char id[4];
        for (char& c : id)
            c = static_cast<char>(in.Byte("a chunk header"));
        const uint32_t length = in.BigEndian(4, "a chunk header");
        const size_t begin = in.Position();
        // Checked before begin + length is formed, so the range given to ReadTrack lies inside the
        // image.
        if (length > size - begin)
            throw SmfError(chunk, "chunk longer than the file");
        // This cursor passes the whole chunk by its declared length, while ReadTrack uses a cursor
        // of its own.
        in.Skip(length, "a chunk");
        if (std::memcmp(id, "MTrk", 4) == 0)
            file.tracks.push_back(ReadTrack(data, begin, begin + length, number));
        // Chunks of other types are skipped, as the file format asks of readers.
    }
    return file;
}

} // namespace curvio::smf
