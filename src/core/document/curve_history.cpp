/*
 * Keeps whole copies of the document in one vector and moves an index over it. Checkpoint cuts the
 * vector behind the index and appends, while Undo and Redo only shift the index and copy that
 * entry back. The saved position indexes the same vector, so it has to be dropped when its entry
 * is cut off.
 */
#include "core/document/curve_history.h"

namespace curvio {

CurveSnapshot CurveSnapshot::Of(const CCurvioDocData& data) {
    CurveSnapshot s;
    s.m_eventKind = data.m_eventKind;
    s.m_paramLabel = data.m_paramLabel;
    s.m_channel = data.m_channel;
    s.m_step = data.m_step;
    s.m_beatsPerMeasure = data.m_beatsPerMeasure;
    s.m_beatUnit = data.m_beatUnit;
    s.m_tpqn = data.m_tpqn;
    s.m_points = data.m_points;
    s.m_times = data.m_times;
    return s;
}

void CurveSnapshot::ApplyTo(CCurvioDocData& data) const {
    data.m_eventKind = m_eventKind;
    data.m_paramLabel = m_paramLabel;
    data.m_channel = m_channel;
    data.m_step = m_step;
    data.m_beatsPerMeasure = m_beatsPerMeasure;
    data.m_beatUnit = m_beatUnit;
    data.m_tpqn = m_tpqn;
    data.m_points = m_points;
    data.m_times = m_times;
}

void CurveHistory::Reset() {
    m_snapshots.clear();
    m_current.reset();
    m_saved.reset();
}

void CurveHistory::Checkpoint(const CCurvioDocData& data, bool modified) {
    // Everything after the current state goes; with no current state that is everything.
    const std::size_t keep = m_current ? *m_current + 1 : 0;
    // With the file's state at 3 and the current one at 1, keep is 2 and entry 3 is about to go.
    // Left in place, the index would later match an unrelated snapshot and the document would look
    // unmodified.
    if (m_saved && *m_saved >= keep && modified) {
        m_saved.reset(); // the file's state can no longer be reached by undo
    }
    m_snapshots.resize(keep);
    m_snapshots.push_back(CurveSnapshot::Of(data));
    m_current = m_snapshots.size() - 1;
    if (!modified) {
        m_saved = m_current;
    }
}

bool CurveHistory::CanUndo() const {
    return m_current && *m_current > 0;
}

bool CurveHistory::CanRedo() const {
    return m_current && *m_current + 1 < m_snapshots.size();
}

bool CurveHistory::Undo(CCurvioDocData& data) {
    if (!CanUndo()) {
        return false;
    }
    // The saved position is left alone, so stepping back onto it makes the document unmodified
    // again.
    m_current = *m_current - 1;
    m_snapshots[*m_current].ApplyTo(data);
    return true;
}

bool CurveHistory::Redo(CCurvioDocData& data) {
    if (!CanRedo()) {
        return false;
    }
    m_current = *m_current + 1;
    m_snapshots[*m_current].ApplyTo(data);
    return true;
}

} // namespace curvio
