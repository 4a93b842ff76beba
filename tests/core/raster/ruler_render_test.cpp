/*
 * Checks the time ruler and the value ruler by their pixels, label texts and rectangles.
 * PlainTimeRuler is a slow but simple reference that RenderTimeRuler must match over a grid of
 * scales, views and text widths; the other tests pin numbers worked out by hand and zooms that
 * have no sensible measures. Text widths come from a function passed in, so no real font takes
 * part and the labels can be calculated exactly.
 */
#include "core/raster/ruler_render.h"

#include "raster_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace curvio {
namespace {

using test::PictureRows;

// A font of fixed-width digits.
int TenPerDigit(const std::string& text) {
    return 10 * static_cast<int>(text.size());
}

TEST(RaisedInnerEdge, HighlightTopLeftShadowBottomRightWithTheOuterCorners) {
    PictureBuffer buffer(6, 5);
    Picture& p = buffer.Get();
    p.Fill(p.Bounds(), kRulerFace);
    DrawRaisedInnerEdge(p, {5, 4, 1, 0}); // corner to corner in any order
    // Put in order, the rectangle covers columns 1 to 4 and rows 0 to 3, with right and bottom
    // excluded. The shadow owns the top right and bottom left corners where the edges meet, and
    // row 4 and columns 0 and 5 keep the face colour.
    const std::vector<std::string> expected = {
        "122231", //
        "121131", //
        "121131", //
        "133331", //
        "111111",
    };
    EXPECT_EQ(PictureRows(p), expected);
}

// The time ruler as a plain walk over every beat from the canvas start, for comparison.
TimeRulerPaint PlainTimeRuler(Picture& ruler, const TimeRulerScale& s, const PixelRect& client,
                              const PixelRect& paint, int sx, const RulerTextWidth& width) {
    // The client and paint rectangles are in window coordinates; adding the scroll offset turns
    // them into ruler coordinates, and the moved paint rectangle is returned as the source.
    const PixelRect p{paint.left + sx, paint.top, paint.right + sx, paint.bottom};
    TimeRulerPaint result{p, {}};
    ruler.Fill(p, kRulerFace);
    DrawRaisedInnerEdge(ruler, {client.left + sx, client.top, client.right + sx, client.bottom});
    const long long units = static_cast<long long>(std::trunc(s.canvasWidth / s.zoom));
    // Units per beat, cut to a whole number: 120 for a beat unit of 4, 60 for 8, and 7 for 64,
    // where the exact value is 7.5.
    const long long b = static_cast<long long>(4.0 / s.beatUnit * 120.0);
    const int largestWidth = width(std::to_string(units / b / s.beatsPerMeasure + 1));
    // Width of a measure in whole pixels. The floor of 1 keeps the next division valid: one beat
    // of 7 units at zoom 0.1 is 0.7 pixels and would become 0.
    const int m = std::max(static_cast<int>(s.beatsPerMeasure * s.zoom * b), 1);
    // Every n-th measure gets a number. Since n * m is greater than largestWidth + 16, numbered
    // measures stand far enough apart for the widest number.
    const int n = (largestWidth + 16) / m + 1;
    int labelEnd = 0;
    long long number = 1;
    for (long long u = 0, beat = 0; u <= units; u += b, ++beat) {
        // Only beats that start a measure go on, so number counts measures and not beats.
        if (beat % s.beatsPerMeasure != 0) {
            continue;
        }
        const int x = static_cast<int>(static_cast<double>(u) * s.zoom);
        // The margin of 20 pixels takes in measures just outside the painted area, whose ticks or
        // labels may reach into it.
        if (x >= p.left - 20 && x <= p.right + 20) {
            if ((number - 1) % n == 0) {
                ruler.Fill({x - 1, 0, x, 11}, kRulerShadow);
                ruler.Fill({x, 0, x + 1, 11}, kRulerHighlight);
                const std::string text = std::to_string(number);
                labelEnd = x + 2 + width(text);
                // The label's right end is kept so that later short ticks at or before it are left
                // out.
                result.labels.push_back({{x + 2, 0, labelEnd, 12}, text});
            } else if (x > labelEnd) {
                ruler.Fill({x, 5, x + 1, 11}, kRulerShadow);
            }
        }
        // This check comes after the drawing, so the first measure past the right edge is still
        // drawn if it lies within the margin, and none after it.
        if (x > p.right) {
            break;
        }
        ++number;
    }
    return result;
}

TEST(TimeRuler, DrawsWhatAPlainWalkOverEveryBeatDraws) {
    const TimeRulerScale scales[] = {
        {2400, 1.0, 4, 4},  {2400, 0.1, 4, 4},  {2400, 0.4, 3, 8},
        {2400, 0.7, 7, 2},  {2400, 0.1, 1, 64}, // measures narrower than a pixel
        {2400, 0.3, 5, 16},
    };
    struct View {
        PixelRect client;
        PixelRect paint;
        int scrollX;
    };
    // The views are a full repaint, a part in the middle, a scrolled window and a narrow strip.
    // The strip covers 490 + 1900 = 2390 up to 2400, so it ends exactly at the right edge of the
    // picture.
    const View views[] = {
        {{0, 0, 600, 12}, {0, 0, 600, 12}, 0},
        {{0, 0, 600, 12}, {100, 0, 250, 12}, 0},
        {{0, 0, 500, 12}, {0, 0, 500, 12}, 1333},
        {{0, 0, 500, 12}, {490, 0, 500, 12}, 1900},
    };
    // With the second function "1" is wider than a two-digit number. At zoom 0.1 in 4/4 the widest
    // number "51" measures 50, so the step is 66 / 48 + 1 = 2, while label "1" ends at 72 and
    // covers the tick of measure 2 at 48.
    const RulerTextWidth widths[] = {TenPerDigit, [](const std::string& t) {
                                         return t == "1" ? 70 : 25 * static_cast<int>(t.size());
                                     }};
    for (const TimeRulerScale& s : scales) {
        for (const View& v : views) {
            for (const RulerTextWidth& width : widths) {
                PictureBuffer expected(2400, 12);
                PictureBuffer actual(2400, 12);
                const TimeRulerPaint plain =
                    PlainTimeRuler(expected.Get(), s, v.client, v.paint, v.scrollX, width);
                const TimeRulerPaint fast =
                    RenderTimeRuler(actual.Get(), s, v.client, v.paint, v.scrollX, width);
                EXPECT_EQ(fast.source, plain.source);
                EXPECT_EQ(fast.labels, plain.labels)
                    << "zoom " << s.zoom << " " << s.beatsPerMeasure << "/" << s.beatUnit
                    << " scroll " << v.scrollX;
                EXPECT_EQ(PictureRows(actual.Get()), PictureRows(expected.Get()))
                    << "zoom " << s.zoom << " " << s.beatsPerMeasure << "/" << s.beatUnit
                    << " scroll " << v.scrollX;
            }
        }
    }
}

TEST(TimeRuler, AtFullZoomInFourFourEveryMeasureOfFourHundredEightyPixelsIsNumbered) {
    PictureBuffer buffer(2400, 12);
    const TimeRulerScale scale{2400, 1.0, 4, 4};
    // The largest number is 2400 / 120 / 4 + 1 = 6, ten pixels wide, so the step is (10 + 16) /
    // 480 + 1 = 1.
    EXPECT_EQ(MeasureNumberingStep(scale, TenPerDigit), 1);
    const TimeRulerPaint painted =
        RenderTimeRuler(buffer.Get(), scale, {0, 0, 1200, 12}, {0, 0, 1200, 12}, 0, TenPerDigit);
    ASSERT_EQ(painted.labels.size(), 3u); // 0, 480, 960; 1440 is beyond the 20-pixel margin
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(painted.labels[i].text, std::to_string(i + 1));
        EXPECT_EQ(painted.labels[i].rect.left, i * 480 + 2);
    }
    const Picture& p = buffer.Get();
    for (int y = 0; y <= 10; ++y) {
        EXPECT_EQ(p.Pixel(479, y), kRulerShadow) << y;
        EXPECT_EQ(p.Pixel(480, y), kRulerHighlight) << y;
    }
    EXPECT_EQ(p.Pixel(480, 11), kRulerShadow); // the bottom edge
    EXPECT_EQ(p.Pixel(240, 5), kRulerFace);    // beats have no ticks
}

TEST(TimeRuler, NumberingStepFollowsTheWidestNumberAndTheMeasureWidth) {
    struct Case {
        TimeRulerScale scale;
        int digitWidth;
        int step;
    };
    // The first three cases change only the digit width. In the last one a beat has 60 units and
    // the canvas 4800, so the largest number is 4800 / 60 / 3 + 1 = 27, 20 pixels wide, and the
    // step is 36 / 90 + 1 = 1.
    const Case cases[] = {
        {{2400, 0.1, 4, 4}, 10, 1},   // largest 51, w 20: (20 + 16) / 48 + 1
        {{2400, 0.1, 4, 4}, 20, 2},   // w 40: 56 / 48 + 1
        {{2400, 0.1, 4, 4}, 50, 3},   // w 100: 116 / 48 + 1
        {{2400, 0.1, 1, 64}, 10, 57}, // largest 3429; measure 0.7 px counts as 1: 56 / 1 + 1
        {{2400, 0.5, 3, 8}, 10, 1},   // measure 90 px
    };
    for (const Case& c : cases) {
        const int digit = c.digitWidth;
        const auto width = [digit](const std::string& t) {
            return digit * static_cast<int>(t.size());
        };
        EXPECT_EQ(MeasureNumberingStep(c.scale, width), c.step)
            << "zoom " << c.scale.zoom << " digit " << digit;
    }
}

TEST(TimeRuler, ShortTickLeftOutUnderThePreviousLabel) {
    // Measures of 48 pixels; the widest number "51" makes every second one numbered, and the
    // label "1" reaches x 52.
    const auto width = [](const std::string& t) { return t == "1" ? 50 : t == "51" ? 40 : 10; };
    PictureBuffer buffer(2400, 12);
    // The step is (40 + 16) / 48 + 1 = 2, so odd measures are numbered and even ones can only have
    // a short tick. Measure 3 stands at 96 and its label runs from 98 to 108.
    const TimeRulerPaint painted = RenderTimeRuler(buffer.Get(), {2400, 0.1, 4, 4}, {0, 0, 300, 12},
                                                   {0, 0, 300, 12}, 0, width);
    ASSERT_GE(painted.labels.size(), 2u);
    EXPECT_EQ(painted.labels[1].text, "3");
    const Picture& p = buffer.Get();
    EXPECT_EQ(p.Pixel(48, 5), kRulerFace);    // measure 2: inside label "1"
    EXPECT_EQ(p.Pixel(144, 5), kRulerShadow); // measure 4: after label "3" ends at 108
    EXPECT_EQ(p.Pixel(144, 4), kRulerFace);   // a short tick covers rows 5..10
}

TEST(TimeRuler, ScaleWithoutMeasuresPaintsOnlyFaceAndEdge) {
    // A step of 0 means that there is nothing to number. NaN fails every ordering comparison, so a
    // test for zoom <= 0 alone would let it through, and infinity passes a test for zoom > 0.
    const double zooms[] = {0, -0.5, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    for (double zoom : zooms) {
        PictureBuffer buffer(100, 12);
        const TimeRulerScale scale{100, zoom, 4, 4};
        EXPECT_EQ(MeasureNumberingStep(scale, TenPerDigit), 0);
        const TimeRulerPaint painted =
            RenderTimeRuler(buffer.Get(), scale, {0, 0, 100, 12}, {0, 0, 100, 12}, 0, TenPerDigit);
        EXPECT_TRUE(painted.labels.empty());
        EXPECT_EQ(buffer.Get().Pixel(50, 5), kRulerFace);
    }
}

TEST(TimeRuler, TinyZoomFromADamagedFileStaysWithinTheColumns) {
    PictureBuffer buffer(1000, 12);
    // The canvas is 1e15 units long here and a measure has 7, so a walk over every measure would
    // practically never end; the work has to be bounded by the pixel columns.
    const TimeRulerPaint painted = RenderTimeRuler(
        buffer.Get(), {1000, 1e-12, 1, 64}, {0, 0, 1000, 12}, {0, 0, 1000, 12}, 0, TenPerDigit);
    // Columns 0 to 1000 plus the 20-pixel margin on the right make 1021 possible positions.
    EXPECT_LE(painted.labels.size(), 1021u); // at most one label a column
}

TEST(ValueRuler, LabelsPerKindFromTheBottomGuideLineUp) {
    struct Case {
        EventKind kind;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {EventKind::PitchWheel, {"-8192", "-4096", "0", "4096", "8191"}},
        {EventKind::ChannelPressure, {"0", "32", "64", "96", "127"}},
        {EventKind::ControlChange, {"0", "32", "64", "96", "127"}},
        {EventKind::Rpn, {"0", "4096", "8192", "12288", "16383"}},
        {EventKind::Nrpn, {"0", "4096", "8192", "12288", "16383"}},
        {static_cast<EventKind>(9), {"0", "4096", "8192", "12288", "16383"}},
    };
    const int bandTop = 436;
    // The labels are inset by 5 pixels on the left and right and keep the full height.
    const PixelRect labelRect = ValueRulerLabelRect({0, 0, 40, 1000});
    EXPECT_EQ(labelRect, (PixelRect{5, 0, 35, 1000}));
    for (const Case& c : cases) {
        const std::vector<RulerText> labels = ValueRulerLabels(c.kind, bandTop, labelRect);
        ASSERT_EQ(labels.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(labels[i].text, c.texts[i]) << static_cast<int>(c.kind) << " " << i;
            // Ten rows around the guide line of row bandTop + 128 - 32 i.
            const int guide = bandTop + 128 - 32 * i;
            // The guide lines run from 564 for the lowest label to 436 for the highest, so their
            // rectangles start at 559 and 431.
            EXPECT_EQ(labels[i].rect, (PixelRect{5, guide - 5, 35, guide + 5}));
        }
    }
}

TEST(ValueRuler, FillsThePaintAreaAndEdgesTheClientMovedByTheScroll) {
    PictureBuffer buffer(40, 400);
    Picture& p = buffer.Get();
    // The text colour serves as a marker: wherever it survives, neither ruler call has painted.
    p.Fill(p.Bounds(), kRulerText);
    const PixelRect source = BeginValueRuler(p, {0, 10, 40, 60}, 200);
    EXPECT_EQ(source, (PixelRect{0, 210, 40, 260}));
    FinishValueRuler(p, {0, 0, 40, 100}, 200);
    // The paint area moves to rows 210 up to but not including 260, so rows 209 and 260 keep the
    // marker.
    EXPECT_EQ(p.Pixel(20, 209), kRulerText);
    EXPECT_EQ(p.Pixel(20, 210), kRulerFace);
    EXPECT_EQ(p.Pixel(20, 260), kRulerText);
    EXPECT_EQ(p.Pixel(0, 230), kRulerHighlight);
    EXPECT_EQ(p.Pixel(39, 230), kRulerShadow);
    // The edges follow the whole client, rows 200 to 299, and not just the painted part, so they
    // appear on rows that BeginValueRuler left alone.
    EXPECT_EQ(p.Pixel(20, 200), kRulerHighlight);
    EXPECT_EQ(p.Pixel(20, 299), kRulerShadow);
}

} // namespace
} // namespace curvio
