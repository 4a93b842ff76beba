/*
 * Turns the document data into its archive image and back, field by field in one fixed order that
 * writer and reader must share, because the fields carry no tags. Reading is layered:
 * ReadCurvioDocData decodes and checks the lengths, ReadOpenedDocData adds the clamped step, and
 * LoadCurvioDocData adds geometry for the caller's canvas. The data is built in a local object, so
 * a failed read hands nothing to the caller.
 */
#include "core/document/cvd_file.h"

#include "core/archive/archive_reader.h"
#include "core/archive/archive_writer.h"
#include "core/document/curve_ops.h"

namespace curvio {

namespace {

// Bytes one entry takes in the file, which have to agree with the loops below; a marker is four
// 32-bit edges, one kind byte and three filler bytes, 20 in all.
constexpr std::size_t kScreenPointSize = 8;
constexpr std::size_t kMarkerSize = 20;
constexpr std::size_t kPointTimeSize = 8;

void CheckLength(std::size_t stored, std::int32_t count) {
    if (stored != static_cast<std::size_t>(count)) {
        throw CoreError("the point arrays do not match the point count");
    }
}

} // namespace

std::vector<std::uint8_t> WriteCurvioDocData(const CCurvioDocData& data) {
    const CCurvePointList& pts = data.m_points;
    // The count is cast to 16 bits further down, where 65536 points would be stored as 0 and the
    // file would fail its length check on reading.
    if (pts.m_count > kMaxStoredPoints) {
        throw CoreError("the curve has more points than a document file can hold");
    }
    ArchiveWriter w;
    w.WriteNewClassRecord(kDocDataClassName, kDocDataSchema);
    w.WriteU8(static_cast<std::uint8_t>(data.m_eventKind));
    w.WriteString(data.m_paramLabel);
    w.WriteU8(data.m_channel);
    w.WriteDouble(data.m_step);
    w.WriteDouble(data.m_zoom);
    w.WriteU8(data.m_beatsPerMeasure);
    w.WriteU8(data.m_beatUnit);
    w.WriteU16(data.m_tpqn);

    w.WriteCount(pts.m_screen.size());
    for (const ScreenPoint& p : pts.m_screen) {
        w.WriteI32(p.x);
        w.WriteI32(p.y);
    }
    w.WriteCount(pts.m_markers.size());
    for (const Marker& m : pts.m_markers) {
        w.WriteI32(m.rect.left);
        w.WriteI32(m.rect.top);
        w.WriteI32(m.rect.right);
        w.WriteI32(m.rect.bottom);
        w.WriteU8(m.kind);
        for (int i = 0; i < 3; ++i) {
            w.WriteU8(0); // filler
        }
    }
    w.WriteCount(pts.m_flags.size());
    w.WriteBytes(pts.m_flags);
    // The point count sits between the flags and the musical positions, and the reader has to pick
    // it up at the same place.
    w.WriteU16(static_cast<std::uint16_t>(pts.m_count));
    w.WriteCount(data.m_times.size());
    for (const PointTime& t : data.m_times) {
        w.WriteU32(t.tick);
        w.WriteI32(t.value);
    }
    return w.Take();
}

CCurvioDocData ReadCurvioDocData(std::span<const std::uint8_t> bytes, AnsiFromUtf16 toAnsi) {
    ArchiveReader r(bytes, toAnsi);
    if (r.ReadNewClassRecord(kDocDataClassName) != kDocDataSchema) {
        throw CoreError("the document was written in another format version");
    }
    CCurvioDocData data;
    // Any byte is accepted and kept, so an unnamed kind survives loading and saving again.
    data.m_eventKind = static_cast<EventKind>(r.ReadU8());
    data.m_paramLabel = r.ReadString();
    data.m_channel = r.ReadU8();
    data.m_step = r.ReadDouble();
    data.m_zoom = r.ReadDouble();
    data.m_beatsPerMeasure = r.ReadU8();
    data.m_beatUnit = r.ReadU8();
    data.m_tpqn = r.ReadU16();

    CCurvePointList& pts = data.m_points;
    pts.m_screen.resize(r.ReadArrayCount(kScreenPointSize));
    for (ScreenPoint& p : pts.m_screen) {
        p.x = r.ReadI32();
        p.y = r.ReadI32();
    }
    pts.m_markers.resize(r.ReadArrayCount(kMarkerSize));
    for (Marker& m : pts.m_markers) {
        m.rect.left = r.ReadI32();
        m.rect.top = r.ReadI32();
        m.rect.right = r.ReadI32();
        m.rect.bottom = r.ReadI32();
        m.kind = r.ReadU8();
        r.Take(3); // filler
    }
    const auto flags = r.Take(r.ReadArrayCount(1));
    pts.m_flags.assign(flags.begin(), flags.end());
    pts.m_count = r.ReadU16();
    data.m_times.resize(r.ReadArrayCount(kPointTimeSize));
    for (PointTime& t : data.m_times) {
        t.tick = r.ReadU32();
        t.value = r.ReadI32();
    }

    // The count arrives only after three of the arrays, so the comparison waits until everything
    // is read. Matching all four against it also makes them equal to each other, which
    // RebuildGeometry needs as it indexes them by the count.
    CheckLength(pts.m_screen.size(), pts.m_count);
    CheckLength(pts.m_markers.size(), pts.m_count);
    CheckLength(pts.m_flags.size(), pts.m_count);
    CheckLength(data.m_times.size(), pts.m_count);
    return data;
}

CCurvioDocData ReadOpenedDocData(std::span<const std::uint8_t> bytes, AnsiFromUtf16 toAnsi) {
    CCurvioDocData data = ReadCurvioDocData(bytes, toAnsi);
    // A stored step of 0 becomes 0.001, and one that is not a number becomes 0.05.
    data.m_step = ClampStep(data.m_step);
    return data;
}

CCurvioDocData LoadCurvioDocData(std::span<const std::uint8_t> bytes, int bandTop,
                                 AnsiFromUtf16 toAnsi) {
    CCurvioDocData data = ReadOpenedDocData(bytes, toAnsi);
    // This needs the zoom and time base just read. It replaces the stored screen points and marker
    // rectangles, which belong to the canvas height at the time of saving, and keeps the marker
    // kinds.
    RebuildGeometry(data, bandTop);
    return data;
}

} // namespace curvio
