// The new-document page's controls: what a stored record shows, and what the controls give
// back when the page is applied.
#include "core/settings/new_document_entries.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(NewDocumentEntriesTest, TheDefaultsShowFortyPercentFourBeatsAndTheListItemsOfTheirValues) {
    const NewDocumentEntries shown = EntriesOf(NewDocumentDefaults{});
    // Items run downwards from 100 percent in steps of ten, so 0.4 is item 10 - 4 = 6.
    EXPECT_EQ(shown.zoomIndex, 6);
    EXPECT_EQ(shown.kindIndex, 0);
    EXPECT_EQ(shown.channelIndex, 0);
    EXPECT_EQ(shown.beatUnit, 4);
    EXPECT_EQ(shown.tpqn, 120);
    EXPECT_EQ(shown.stepText, "0.050");
    EXPECT_EQ(shown.beatsText, "4");
    // Showing and applying unchanged gives the same record back.
    EXPECT_EQ(ApplyEntries(NewDocumentDefaults{}, shown), NewDocumentDefaults{});
}

TEST(NewDocumentEntriesTest, ValuesNoListHoldsShowNoSelectionAndApplyingKeepsThem) {
    NewDocumentDefaults stored;
    // Set directly on the record, because FromStored would have replaced 100 ticks and beat unit 3
    // with their defaults.
    stored.m_tpqn = 100;
    stored.m_beatUnit = 3;
    const NewDocumentEntries shown = EntriesOf(stored);
    EXPECT_FALSE(shown.tpqn);
    EXPECT_FALSE(shown.beatUnit);
    // An empty selection means the field is not touched, so opening and applying the page does not
    // change a value the lists cannot show.
    const NewDocumentDefaults applied = ApplyEntries(stored, shown);
    EXPECT_EQ(applied.m_tpqn, 100);
    EXPECT_EQ(applied.m_beatUnit, 3);
}

TEST(NewDocumentEntriesTest, EverySelectedListGivesItsValue) {
    NewDocumentEntries entries = EntriesOf(NewDocumentDefaults{});
    // Zoom, kind and channel are list positions, while beat unit and ticks carry the value itself.
    entries.zoomIndex = 0;
    entries.kindIndex = 4;
    entries.channelIndex = 15;
    entries.beatUnit = 32;
    entries.tpqn = 960;
    const NewDocumentDefaults applied = ApplyEntries(NewDocumentDefaults{}, entries);
    EXPECT_DOUBLE_EQ(applied.m_zoom, 1.0);
    EXPECT_EQ(applied.m_eventKind, EventKind::Nrpn);
    EXPECT_EQ(applied.m_channel, 15);
    EXPECT_EQ(applied.m_beatUnit, 32);
    EXPECT_EQ(applied.m_tpqn, 960);
    // Every zoom item shows again as itself.
    for (int index = 0; index < 10; ++index) {
        entries.zoomIndex = index;
        // Item 3 stores 7 * 0.1, a little above 0.7. Cutting 10 - zoom * 10 to an integer would
        // give 2, so the position has to be found with rounding in mind.
        EXPECT_EQ(EntriesOf(ApplyEntries(NewDocumentDefaults{}, entries)).zoomIndex, index);
    }
}

TEST(NewDocumentEntriesTest, TypedStepsAndBeatsAreKeptInTheirRanges) {
    // Text that is no number ends at the lower limit, as 0 does: "abc" gives 0.001 and "x" gives
    // 1. Leading spaces are skipped, and 99999999999, too large for a 32-bit integer, still gives
    // 99.
    const struct {
        const char* step;
        double stored;
        const char* beats;
        int storedBeats;
    } cases[] = {
        {"2", 1.0, "0", 1},     {"0", 0.001, "150", 99}, {"0.25", 0.25, "7", 7},
        {"abc", 0.001, "x", 1}, {"-3", 0.001, "-5", 1},  {" 0.5", 0.5, "99999999999", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        SCOPED_TRACE(c.beats);
        NewDocumentEntries entries = EntriesOf(NewDocumentDefaults{});
        entries.stepText = c.step;
        entries.beatsText = c.beats;
        const NewDocumentDefaults applied = ApplyEntries(NewDocumentDefaults{}, entries);
        EXPECT_DOUBLE_EQ(applied.m_step, c.stored);
        EXPECT_EQ(applied.m_beatsPerMeasure, c.storedBeats);
    }
}

TEST(NewDocumentEntriesTest, ListsWithoutASelectionLeaveTheirFieldsAsStored) {
    // These five values all differ from the defaults, so a field that was reset instead of kept
    // would show.
    NewDocumentDefaults stored;
    stored.m_zoom = 0.7;
    stored.m_eventKind = EventKind::Rpn;
    stored.m_channel = 9;
    stored.m_beatUnit = 8;
    stored.m_tpqn = 480;
    // The five lists have no selection, but the two text fields have no such state and are applied
    // every time.
    const NewDocumentEntries entries{std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, "0.1",        "3"};
    const NewDocumentDefaults applied = ApplyEntries(stored, entries);
    EXPECT_DOUBLE_EQ(applied.m_zoom, 0.7);
    EXPECT_EQ(applied.m_eventKind, EventKind::Rpn);
    EXPECT_EQ(applied.m_channel, 9);
    EXPECT_EQ(applied.m_beatUnit, 8);
    EXPECT_EQ(applied.m_tpqn, 480);
    EXPECT_DOUBLE_EQ(applied.m_step, 0.1);
    EXPECT_EQ(applied.m_beatsPerMeasure, 3);
}

} // namespace
} // namespace curvio
