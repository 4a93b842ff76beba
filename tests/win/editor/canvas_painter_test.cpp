// The editor's screen updates: what each operation copies from the canvas picture and when
// painting renders the whole canvas first. The target is a 32-bit memory bitmap standing for
// the window, so every copied pixel can be read back.
#include "editor/canvas_painter.h"

#include "core/document/curve_ops.h"
#include "core/settings/canvas_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

constexpr int kClientWidth = 120;
constexpr int kClientHeight = 100;
constexpr COLORREF kUntouched = RGB(1, 2, 3); // not in the palette

Palette TestPalette() {
    Palette p{};
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        p[i * 4 + 0] = static_cast<std::uint8_t>(20 + 20 * i);
        p[i * 4 + 1] = static_cast<std::uint8_t>(200 - 15 * i);
        p[i * 4 + 2] = static_cast<std::uint8_t>(90 + 9 * i);
    }
    return p;
}

// A stand-in for the window: a top-down 32-bit bitmap in its own DC.
class Target {
public:
    Target() {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
        bmi.bmiHeader.biWidth = kClientWidth;
        bmi.bmiHeader.biHeight = -kClientHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &bmi, DIB_RGB_COLORS, &m_bits, nullptr, 0);
        m_old = SelectObject(m_dc, m_bitmap);
        Clear();
    }
    ~Target() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    void Clear() {
        HBRUSH brush = CreateSolidBrush(kUntouched);
        const RECT all{0, 0, kClientWidth, kClientHeight};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
        GdiFlush();
    }
    COLORREF At(int x, int y) const {
        GdiFlush();
        const auto* q = static_cast<const std::uint8_t*>(m_bits) + (y * kClientWidth + x) * 4;
        return RGB(q[2], q[1], q[0]);
    }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    void* m_bits = nullptr;
};

class CanvasPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_canvas = ComputeCanvasGeometry(300, 200, 1, 1); // 300 x 200, band top 36
        ASSERT_TRUE(m_painter.Create(nullptr, m_canvas, m_palette));
        AppendPoint(m_doc, {60, m_canvas.bandTop + 100}, PF_FIRST, MK_START, m_canvas.bandTop);
        AddBezierSegment(m_doc, {80, m_canvas.bandTop + 20}, {110, m_canvas.bandTop - 10},
                         {140, m_canvas.bandTop + 64}, m_canvas.bandTop);
    }

    COLORREF CanvasColor(int x, int y) {
        const int slot = m_painter.Picture().Get().Pixel(x, y);
        return RGB(m_palette[slot * 4 + 2], m_palette[slot * 4 + 1], m_palette[slot * 4 + 0]);
    }

    // Every client pixel inside `copied` shows the canvas at that place plus the scroll
    // position; every other pixel is untouched.
    void ExpectCopied(const RECT& copied, POINT scroll) {
        int wrong = 0;
        for (int y = 0; y < kClientHeight; ++y) {
            for (int x = 0; x < kClientWidth; ++x) {
                const bool inside =
                    x >= copied.left && x < copied.right && y >= copied.top && y < copied.bottom;
                const COLORREF want = inside ? CanvasColor(x + scroll.x, y + scroll.y) : kUntouched;
                wrong += m_target.At(x, y) != want;
            }
        }
        EXPECT_EQ(wrong, 0) << "copied " << copied.left << "," << copied.top << "," << copied.right
                            << "," << copied.bottom;
    }

    Palette m_palette = TestPalette();
    CanvasGeometry m_canvas;
    CCanvasPainter m_painter;
    CCurvioDocData m_doc;
    Target m_target;
};

TEST_F(CanvasPainterTest, PaintingAfterAPartialRenderingRendersTheWholeCanvasFirst) {
    const POINT scroll{50, 40};
    m_painter.RenderVisible(m_doc, scroll, {kClientWidth, kClientHeight});
    EXPECT_EQ(m_painter.RenderedRegion(), (PixelRect{50, 40, 170, 140}));
    const POINT later{100, 20};
    const RECT paint{10, 10, 60, 50};
    m_painter.Paint(m_target.Dc(), paint, later, m_doc);
    EXPECT_EQ(m_painter.RenderedRegion(), m_painter.Picture().Get().Bounds());
    ExpectCopied(paint, later);
    // The region outside the first rendering was rendered too: it is not background-only
    // garbage but the curve's grid line at the band top.
    EXPECT_EQ(m_painter.Picture().Get().Pixel(290, m_canvas.bandTop), 1);
}

TEST_F(CanvasPainterTest, CopyClientCopiesTheVisibleCanvas) {
    const POINT scroll{170, 90};
    m_painter.RenderFull(m_doc);
    m_painter.CopyClient(m_target.Dc(), scroll, {kClientWidth, kClientHeight});
    ExpectCopied({0, 0, kClientWidth, kClientHeight}, scroll);
}

TEST_F(CanvasPainterTest, CopyMarkersCopiesTheMarkerAreaAndThePreviousOne) {
    const POINT scroll{40, 30};
    m_painter.RenderFull(m_doc);
    // Markers span x 57..143 and y band top - 13 .. band top + 103; the band decides the
    // bottom (band top + 128); one more pixel on every side, in client coordinates.
    const RECT first = m_painter.CopyMarkers(m_target.Dc(), m_doc.m_points, scroll);
    const RECT expected{57 - 40 - 1, 36 - 13 - 30 - 1, 143 - 40 + 1, 36 + 128 - 30 + 1};
    EXPECT_TRUE(EqualRect(&first, &expected));
    ExpectCopied(first, scroll);
    // The last point moves left: the copy covers the new area and the old one.
    m_doc.m_points.m_screen[3] = {100, m_canvas.bandTop + 64};
    MovePoint(m_doc, 3, m_canvas.bandTop);
    m_painter.RenderVisible(m_doc, scroll, {kClientWidth, kClientHeight});
    m_target.Clear();
    const RECT second = m_painter.CopyMarkers(m_target.Dc(), m_doc.m_points, scroll);
    EXPECT_TRUE(EqualRect(&second, &expected));
    ExpectCopied(second, scroll);
    // Now only the new area (up to the second handle at 110) is left over from before;
    // scrolling moves it.
    m_painter.ScrollDirty(-10, 0);
    m_target.Clear();
    const RECT third = m_painter.CopyMarkers(m_target.Dc(), m_doc.m_points, scroll);
    const RECT thirdExpected{expected.left - 10, expected.top, 113 - 40 + 1, expected.bottom};
    EXPECT_TRUE(EqualRect(&third, &thirdExpected))
        << third.left << "," << third.top << "," << third.right << "," << third.bottom;
    ExpectCopied(third, scroll);
}

TEST(CanvasPainter, WithoutAPictureNothingIsDrawn) {
    CCanvasPainter painter;
    CanvasGeometry none;
    EXPECT_FALSE(painter.Create(nullptr, none, TestPalette()));
    CCurvioDocData doc;
    painter.RenderFull(doc);
    painter.RenderVisible(doc, {0, 0}, {10, 10});
    EXPECT_TRUE(painter.RenderedRegion().IsEmpty());
    Target target;
    painter.Paint(target.Dc(), {0, 0, 10, 10}, {0, 0}, doc);
    EXPECT_EQ(target.At(5, 5), kUntouched);
}

} // namespace
} // namespace curvio
