#pragma once
// The undo history of a curve document: snapshots of everything the document stores except the
// zoom, the position of the state shown, and the position that matches the file on disk.
#include "core/document/curve_data.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace curvio {

struct CurveSnapshot {
    EventKind m_eventKind = kDefaultEventKind;
    std::string m_paramLabel;
    std::uint8_t m_channel = kDefaultChannel;
    double m_step = kDefaultStep;
    std::uint8_t m_beatsPerMeasure = kDefaultBeatsPerMeasure;
    std::uint8_t m_beatUnit = kDefaultBeatUnit;
    std::uint16_t m_tpqn = kDefaultTpqn;
    CCurvePointList m_points;
    std::vector<PointTime> m_times;

    static CurveSnapshot Of(const CCurvioDocData& data);
    // Copies every field into data; the zoom stays as it is.
    void ApplyTo(CCurvioDocData& data) const;
};

class CurveHistory {
public:
    // Forgets every snapshot, as a document does before it takes its first state.
    void Reset();

    // Drops the redo tail and records the data as the new current state. A checkpoint that is
    // not modified marks the new state as the one on disk.
    void Checkpoint(const CCurvioDocData& data, bool modified);

    // The state shown is now the one on disk (after a save).
    void MarkSaved() { m_saved = m_current; }

    bool CanUndo() const;
    bool CanRedo() const;

    // Move to the previous or next snapshot and copy it into data (zoom untouched). Return false
    // and change nothing when there is no such snapshot.
    bool Undo(CCurvioDocData& data);
    bool Redo(CCurvioDocData& data);

    // Whether the state shown differs from the one on disk.
    bool IsModified() const { return m_saved != m_current; }

    std::size_t Size() const { return m_snapshots.size(); }
    std::optional<std::size_t> Current() const { return m_current; }
    std::optional<std::size_t> Saved() const { return m_saved; }

private:
    std::vector<CurveSnapshot> m_snapshots; // oldest first
    std::optional<std::size_t> m_current;
    std::optional<std::size_t> m_saved;
};

} // namespace curvio
