/*
 * Compares ForEachBeat, which visits a pixel column at most once, with a simple loop over the
 * beats that keeps the last one on each column. BeatUnits gives the spacing for that loop, so its
 * own test comes first.
 */
#include "core/raster/beat_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace curvio {
namespace {

// The division drops the remainder: 480 / 64 = 7.5 becomes 7. Unit 0 counts as 1 and gives 480.
TEST(BeatUnits, FourQuartersOfOneHundredAndTwentyOverTheBeatUnit) {
    const std::pair<int, int> cases[] = {{1, 480}, {2, 240}, {4, 120}, {8, 60},
                                         {16, 30}, {32, 15}, {64, 7},  {0, 480}};
    for (const auto& [unit, units] : cases) {
        EXPECT_EQ(BeatUnits(unit), units) << "beat unit " << unit;
    }
}

// What a plain walk over every beat leaves on each column: the last beat drawn there.
std::map<int, bool> NaiveColumns(const BeatGrid& g, int fromX, int toX) {
    std::map<int, bool> columns;
    const int b = BeatUnits(g.beatUnit);
    // The canvas width bounds the walk as well as toX: at width 960 and zoom 0.4 it ends at 2400
    // units, which is beat 20 for a unit of 4.
    const double canvasUnits = std::trunc(g.canvasWidth / g.zoom);
    for (long long n = 0; static_cast<double>(n) * b <= canvasUnits; ++n) {
        const int x = static_cast<int>(static_cast<double>(n * b) * g.zoom);
        if (x < fromX) {
            continue;
        }
        if (x > toX) {
            // Columns do not go back as n grows, so nothing later can fall inside the range.
            break;
        }
        // A later beat on the same column overwrites the earlier one. At zoom 0.001 and 15 units
        // per beat, about 67 beats share a column, and the last decides whether it shows a
        // measure.
        columns[x] = n % g.beatsPerMeasure == 0;
    }
    return columns;
}

TEST(ForEachBeat, VisitsTheColumnsOfAPlainWalkOverEveryBeat) {
    const BeatGrid grids[] = {
        {960, 0.4, 4, 4},     {960, 1.0, 64, 4},   {960, 0.1, 8, 3},
        {960, 0.7, 2, 7},     {500, 0.001, 32, 5}, // many beats on each column
        {500, 0.013, 255, 2},
    };
    const std::pair<int, int> ranges[] = {{0, 959}, {1, 1}, {100, 400}, {333, 2000}, {-50, 40}};
    for (const BeatGrid& g : grids) {
        for (const auto& [fromX, toX] : ranges) {
            std::map<int, bool> visited;
            // Starts below the first beat so that beat 0 passes the increasing-order check.
            long long previousBeat = -1;
            ForEachBeat(g, fromX, toX, [&](int x, std::int64_t beat, bool measure) {
                EXPECT_GT(beat, previousBeat);
                previousBeat = beat;
                EXPECT_FALSE(visited.count(x)) << "column visited twice";
                visited[x] = measure;
            });
            EXPECT_EQ(visited, NaiveColumns(g, fromX, toX))
                << "zoom " << g.zoom << " unit " << g.beatUnit << " range " << fromX << ".." << toX;
        }
    }
}

// NaiveColumns is no reference here: with zoom 0 its limit is infinite and x stays at 0, so its
// loop would not end.
TEST(ForEachBeat, ZoomThatIsNotAPositiveNumberHasNoBeats) {
    const double zooms[] = {0, -1, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    for (double zoom : zooms) {
        int visits = 0;
        ForEachBeat({960, zoom, 4, 4}, 0, 959, [&](int, std::int64_t, bool) { ++visits; });
        EXPECT_EQ(visits, 0) << "zoom " << zoom;
    }
}

} // namespace
} // namespace curvio
