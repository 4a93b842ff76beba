// The core's picture and GDI's view of the same DIB section must agree pixel for pixel: the
// renderer writes palette nibbles straight into the bits that GDI copies to the screen.
#include "editor/dib_picture.h"

#include "canvas_scenes.h"
#include "png_dump.h"
#include "win/support/gdi_picture.h"

#include "core/raster/canvas_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace curvio {
namespace {

using namespace test;

// Ten colours that differ from each other, so every palette index can be told apart.
Palette DistinctPalette(int shift = 0) {
    Palette p{};
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        p[i * 4 + 0] = static_cast<std::uint8_t>(10 + 24 * i + shift); // blue
        p[i * 4 + 1] = static_cast<std::uint8_t>(250 - 20 * i);        // green
        p[i * 4 + 2] = static_cast<std::uint8_t>(7 * i + 3);           // red
    }
    return p;
}

COLORREF ColorOf(const Palette& p, int index) {
    return RGB(p[index * 4 + 2], p[index * 4 + 1], p[index * 4 + 0]);
}

// What GDI shows of the picture: a copy through BitBlt into a top-down 32-bit DIB section.
std::vector<COLORREF> ReadThroughGdi(CDibPicture& dib) {
    const int w = dib.Get().Width();
    const int h = dib.Get().Height();
    return curvio::test::DrawnPicture(
        SIZE{w, h}, [&](HDC dc) { BitBlt(dc, 0, 0, w, h, dib.Dc(), 0, 0, SRCCOPY); });
}

struct KindScene {
    EventKind kind;
    const char* name;
};

const KindScene kKinds[] = {{EventKind::PitchWheel, "pitch"},
                            {EventKind::ChannelPressure, "pressure"},
                            {EventKind::ControlChange, "controller"},
                            {EventKind::Rpn, "rpn"},
                            {EventKind::Nrpn, "nrpn"}};

CCurvioDocData BezierCurve(EventKind kind) {
    CCurvioDocData d = StartScene({kind}, BandPoint(4, 120));
    Bezier(d, BandPoint(20, -10), BandPoint(40, 20), BandPoint(60, 64));
    Bezier(d, BandPoint(80, 110), BandPoint(100, 150), BandPoint(124, 10));
    return d;
}

CCurvioDocData LineCurve(EventKind kind) {
    CCurvioDocData d = StartScene({kind}, BandPoint(4, 128));
    Line(d, BandPoint(30, 10));
    Line(d, BandPoint(64, 64));
    Line(d, BandPoint(90, 130));
    Line(d, BandPoint(124, 30));
    return d;
}

// Every kind with a Bezier and a line curve: the picture GDI copies out is the core's
// rendering, index for index. The renderings are left as PNG files for a person to look at.
TEST(DibPicture, GdiShowsWhatTheRendererWrote) {
    const std::filesystem::path out = std::filesystem::path(CURVIO_TEST_OUTPUT) / "editor";
    std::filesystem::create_directories(out);
    const Palette palette = DistinctPalette();
    for (const KindScene& k : kKinds) {
        for (int bezier = 0; bezier < 2; ++bezier) {
            const CCurvioDocData doc = bezier ? BezierCurve(k.kind) : LineCurve(k.kind);
            const std::string name = std::string(k.name) + (bezier ? "_bezier" : "_line");
            CDibPicture dib;
            ASSERT_TRUE(dib.Create(nullptr, kSceneWidth, kSceneHeight, palette));
            RenderCanvas(dib.Get(), doc, kSceneBandTop, dib.Get().Bounds());
            const std::vector<COLORREF> shown = ReadThroughGdi(dib);
            int wrong = 0;
            for (int y = 0; y < kSceneHeight; ++y) {
                for (int x = 0; x < kSceneWidth; ++x) {
                    wrong += shown[y * kSceneWidth + x] != ColorOf(palette, dib.Get().Pixel(x, y));
                }
            }
            EXPECT_EQ(wrong, 0) << name;
            EXPECT_TRUE(
                WritePng(dib.Get(), DefaultCanvasPalette(), (out / (name + ".png")).string()))
                << name;
        }
    }
}

TEST(DibPicture, GdiDrawingLandsInThePicture) {
    const Palette palette = DistinctPalette();
    CDibPicture dib;
    ASSERT_TRUE(dib.Create(nullptr, 9, 6, palette)); // odd width: a padded row
    dib.Get().Fill(dib.Get().Bounds(), 1);
    SetPixelV(dib.Dc(), 8, 0, ColorOf(palette, 3));
    HBRUSH brush = CreateSolidBrush(ColorOf(palette, 8));
    const RECT rect{1, 3, 4, 5};
    FillRect(dib.Dc(), &rect, brush);
    DeleteObject(brush);
    GdiFlush();
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int expected = (x == 8 && y == 0)                     ? 3
                                 : (x >= 1 && x < 4 && y >= 3 && y < 5) ? 8
                                                                        : 1;
            EXPECT_EQ(dib.Get().Pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(DibPicture, NewPaletteChangesTheColoursButNotTheIndexes) {
    CDibPicture dib;
    ASSERT_TRUE(dib.Create(nullptr, 10, 1, DistinctPalette()));
    for (int x = 0; x < 10; ++x) {
        dib.Get().SetPixel(x, 0, x);
    }
    const Palette changed = DistinctPalette(3);
    ASSERT_TRUE(dib.SetPalette(changed));
    const std::vector<COLORREF> shown = ReadThroughGdi(dib);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(shown[x], ColorOf(changed, x)) << x;
        EXPECT_EQ(dib.Get().Pixel(x, 0), x);
    }
}

TEST(DibPicture, RefusedSizesLeaveNoPicture) {
    CDibPicture dib;
    EXPECT_FALSE(dib.Create(nullptr, 0, 10, DistinctPalette()));
    EXPECT_FALSE(dib.IsCreated());
    EXPECT_FALSE(dib.Create(nullptr, 10, -1, DistinctPalette()));
    EXPECT_FALSE(dib.Create(nullptr, 1 << 30, 1 << 30, DistinctPalette()));
    EXPECT_FALSE(dib.IsCreated());
    EXPECT_FALSE(dib.SetPalette(DistinctPalette()));
    ASSERT_TRUE(dib.Create(nullptr, 4, 4, DistinctPalette()));
    EXPECT_TRUE(dib.IsCreated());
    EXPECT_EQ(dib.Get().Stride(), 4u);
}

} // namespace
} // namespace curvio
