/*
 * Checks the undo history of a document as a list of whole snapshots with a current position and
 * an optional saved position. Data is edited first and then handed to Checkpoint; Undo and Redo
 * write a neighbouring snapshot back into the same data. The modified state comes from comparing
 * the current position with the saved one, so it changes on undo and redo without any edit.
 */
#include "core/document/curve_history.h"

#include "core/document/curve_ops.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr int kBandTop = 136;

// A new document: defaults, the first point, an unmodified checkpoint.
struct Fixture {
    CCurvioDocData data;
    CurveHistory history;
    Fixture() {
        AddFirstPoint(data, kBandTop);
        history.Checkpoint(data, false);
    }
    // Each call adds one point and one snapshot, so after two calls the history holds three
    // snapshots, with one, two and three points.
    void AddLine(int x) {
        AddLinePoint(data, {x, 200}, kBandTop);
        history.Checkpoint(data, true);
    }
};

TEST(CurveHistory, NewDocumentHasNothingToUndoOrRedo) {
    Fixture f;
    EXPECT_FALSE(f.history.CanUndo());
    EXPECT_FALSE(f.history.CanRedo());
    EXPECT_FALSE(f.history.IsModified());
    const CCurvioDocData before = f.data;
    // With no neighbouring snapshot, Undo and Redo return false and must leave the caller's data
    // as it was.
    EXPECT_FALSE(f.history.Undo(f.data));
    EXPECT_FALSE(f.history.Redo(f.data));
    EXPECT_EQ(f.data, before);
}

TEST(CurveHistory, UndoAfterSaveMarksModifiedAndRedoClearsIt) {
    Fixture f;
    f.AddLine(50);
    f.AddLine(80);
    f.history.MarkSaved();
    const CCurvioDocData saved = f.data;
    EXPECT_FALSE(f.history.IsModified());

    ASSERT_TRUE(f.history.Undo(f.data));
    EXPECT_TRUE(f.history.IsModified());
    // The start point and the line to x 50 remain; the line to x 80 is in the snapshot ahead,
    // which Redo brings back.
    EXPECT_EQ(f.data.m_points.m_count, 2);
    ASSERT_TRUE(f.history.Redo(f.data));
    EXPECT_FALSE(f.history.IsModified());
    EXPECT_EQ(f.data, saved);
}

TEST(CurveHistory, NewCheckpointDropsTheRedoTail) {
    Fixture f;
    f.AddLine(50);
    f.AddLine(80);
    ASSERT_TRUE(f.history.Undo(f.data));
    f.AddLine(120);
    // Three snapshots became two in use after the undo; the checkpoint drops the one for x 80 and
    // appends the one for x 120, giving three again.
    EXPECT_EQ(f.history.Size(), 3u);
    EXPECT_FALSE(f.history.CanRedo());
    ASSERT_TRUE(f.history.Undo(f.data));
    ASSERT_TRUE(f.history.Redo(f.data));
    EXPECT_EQ(f.data.m_points.m_screen.back().x, 120);
}

TEST(CurveHistory, SavedStateLostWhenItsSnapshotIsDropped) {
    Fixture f;
    f.AddLine(50);
    f.history.MarkSaved();
    ASSERT_TRUE(f.history.Undo(f.data));
    f.AddLine(90); // replaces the saved state
    // The saved position must be cleared, not just kept as a number: the new snapshot sits at the
    // same index as the dropped one and would otherwise pass for the saved state.
    EXPECT_FALSE(f.history.Saved().has_value());
    ASSERT_TRUE(f.history.Undo(f.data));
    EXPECT_TRUE(f.history.IsModified()); // the file's state cannot be reached any more
    ASSERT_TRUE(f.history.Redo(f.data));
    EXPECT_TRUE(f.history.IsModified());
}

TEST(CurveHistory, UnmodifiedCheckpointBecomesTheSavedState) {
    Fixture f;
    f.AddLine(50);
    ASSERT_TRUE(f.history.Undo(f.data));
    AddLinePoint(f.data, {70, 200}, kBandTop);
    f.history.Checkpoint(f.data, false);
    // Passing false marks the new snapshot as saved, which moves the mark away from the first
    // snapshot. Undoing to that one therefore counts as modified.
    EXPECT_EQ(f.history.Saved(), f.history.Current());
    ASSERT_TRUE(f.history.Undo(f.data));
    EXPECT_TRUE(f.history.IsModified());
}

TEST(CurveHistory, UndoRestoresEveryFieldButTheZoom) {
    Fixture f;
    const CCurvioDocData first = f.data;
    f.data.m_eventKind = EventKind::Nrpn;
    f.data.m_paramLabel = "Filter";
    f.data.m_channel = 9;
    f.data.m_step = 0.25;
    f.data.m_beatsPerMeasure = 7;
    f.data.m_beatUnit = 8;
    f.data.m_tpqn = 960;
    AddBezierSegment(f.data, {10, 10}, {20, 20}, {30, 30}, kBandTop);
    f.history.Checkpoint(f.data, true);
    const CCurvioDocData second = f.data;

    // Zoom is changed after the checkpoint so that it differs from both snapshots. It has to
    // survive the undo, and is then set to the snapshot's value so that one comparison covers all
    // the other fields.
    f.data.m_zoom = 0.9;
    ASSERT_TRUE(f.history.Undo(f.data));
    EXPECT_EQ(f.data.m_zoom, 0.9);
    f.data.m_zoom = first.m_zoom;
    EXPECT_EQ(f.data, first);

    f.data.m_zoom = 0.1;
    ASSERT_TRUE(f.history.Redo(f.data));
    EXPECT_EQ(f.data.m_zoom, 0.1);
    f.data.m_zoom = second.m_zoom;
    EXPECT_EQ(f.data, second);
}

TEST(CurveHistory, ResetStartsAnEmptyHistory) {
    Fixture f;
    f.AddLine(50);
    f.history.Reset();
    // Reset leaves no snapshot at all, not even the present document, so a checkpoint must follow
    // before there is a current state.
    EXPECT_EQ(f.history.Size(), 0u);
    EXPECT_FALSE(f.history.Current().has_value());
    EXPECT_FALSE(f.history.CanUndo());
    f.history.Checkpoint(f.data, false);
    EXPECT_EQ(f.history.Size(), 1u);
    EXPECT_FALSE(f.history.IsModified());
}

} // namespace
} // namespace curvio
