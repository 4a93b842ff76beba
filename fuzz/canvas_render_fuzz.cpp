// Builds a curve document from the input the way the editor and a stored file can shape one
// (time signature, time base, zoom and event kind, line points and Bezier segments anywhere on
// or off the canvas, moved and removed points, and flags and markers a damaged file may hold),
// then renders it into a canvas of the input's size, into a region of it and into thumbnails.
// Nothing may crash, hang or touch memory outside the pictures, a region rendering must equal
// that part of the full rendering, and the document must read back from its file image.
#include "core/core_error.h"
#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "core/editor/point_selection.h"
#include "core/editor/view_areas.h"
#include "core/raster/canvas_render.h"
#include "core/raster/thumbnail_render.h"
#include "fuzz_require.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kMaxPoints = 300;

struct Canvas {
    int width;
    int height;
    int bandTop;
};

// Mostly a point near the canvas, now and then any coordinate a file can store.
curvio::ScreenPoint ConsumePoint(FuzzedDataProvider& input, const Canvas& canvas) {
    if (input.ConsumeIntegralInRange(0, 15) == 0)
        return {input.ConsumeIntegral<std::int32_t>(), input.ConsumeIntegral<std::int32_t>()};
    return {input.ConsumeIntegralInRange(-40, canvas.width * 2),
            input.ConsumeIntegralInRange(-40, canvas.height + 40)};
}

curvio::CCurvioDocData ConsumeDocument(FuzzedDataProvider& input, const Canvas& canvas) {
    curvio::CCurvioDocData doc;
    doc.m_eventKind = static_cast<curvio::EventKind>(input.ConsumeIntegral<std::uint8_t>() % 6);
    doc.m_channel = input.ConsumeIntegral<std::uint8_t>();
    doc.m_beatsPerMeasure = input.ConsumeIntegral<std::uint8_t>();
    doc.m_beatUnit = input.PickValueInArray<std::uint8_t>({1, 2, 4, 8, 16, 32, 0, 3, 255});
    doc.m_tpqn = input.ConsumeBool() ? input.PickValueInArray<std::uint16_t>({48, 96, 120, 480})
                                     : input.ConsumeIntegral<std::uint16_t>();
    doc.m_zoom = input.ConsumeBool() ? input.ConsumeFloatingPointInRange(0.05, 4.0)
                                     : input.ConsumeFloatingPoint<double>();
    doc.m_step = input.ConsumeFloatingPointInRange(0.001, 1.0);
    curvio::AddFirstPoint(doc, canvas.bandTop);
    while (input.remaining_bytes() > 0 && doc.m_points.m_count < kMaxPoints) {
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
        case 1:
            curvio::AddLinePoint(doc, ConsumePoint(input, canvas), canvas.bandTop);
            break;
        case 2: {
            const curvio::ScreenPoint handle1 = ConsumePoint(input, canvas);
            const curvio::ScreenPoint handle2 = ConsumePoint(input, canvas);
            curvio::AddBezierSegment(doc, handle1, handle2, ConsumePoint(input, canvas),
                                     canvas.bandTop);
            break;
        }
        case 3: {
            const int index = input.ConsumeIntegralInRange(0, doc.m_points.m_count - 1);
            doc.m_points.m_screen[index] = ConsumePoint(input, canvas);
            curvio::MovePoint(doc, index, canvas.bandTop);
            break;
        }
        case 4:
            curvio::RemoveLastSegment(doc);
            break;
        default: {
            // What a damaged or foreign file may store for a point.
            const int index = input.ConsumeIntegralInRange(0, doc.m_points.m_count - 1);
            doc.m_points.m_flags[index] = input.ConsumeIntegral<std::uint8_t>();
            doc.m_points.m_markers[index].kind = input.ConsumeIntegral<std::uint8_t>();
            if (input.ConsumeBool()) {
                const curvio::ScreenPoint corner = ConsumePoint(input, canvas);
                const curvio::ScreenPoint opposite = ConsumePoint(input, canvas);
                doc.m_points.m_markers[index].rect = {corner.x, corner.y, opposite.x, opposite.y};
            }
            break;
        }
        }
    }
    return doc;
}

void RenderAll(const curvio::CCurvioDocData& doc, const Canvas& canvas,
               const curvio::PixelRect& region) {
    curvio::PictureBuffer full(canvas.width, canvas.height);
    curvio::RenderCanvas(full.Get(), doc, canvas.bandTop, full.Get().Bounds());
    curvio::PictureBuffer part(canvas.width, canvas.height);
    curvio::RenderCanvas(part.Get(), doc, canvas.bandTop, region);
    for (int y = std::max(region.top, 0); y < std::min(region.bottom, canvas.height); ++y) {
        for (int x = std::max(region.left, 0); x < std::min(region.right, canvas.width); ++x) {
            Require(part.Get().Pixel(x, y) == full.Get().Pixel(x, y));
        }
    }
    for (double scale : {0.4, 0.7}) {
        const curvio::ThumbnailSize size = curvio::ThumbnailSizeFor(scale, canvas.width);
        curvio::PictureBuffer thumb(size.width, size.height);
        curvio::RenderThumbnail(thumb.Get(), doc, scale, canvas.width, canvas.bandTop);
    }
    curvio::MarkerArea(doc.m_points, canvas.bandTop);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Canvas canvas{};
    canvas.width = input.ConsumeIntegralInRange(1, 640);
    canvas.height = input.ConsumeIntegralInRange(curvio::kValueBandRows, 480);
    canvas.bandTop = curvio::BandTopForCanvasHeight(canvas.height);
    const int left = input.ConsumeIntegralInRange(-8, canvas.width);
    const int top = input.ConsumeIntegralInRange(-8, canvas.height);
    const curvio::PixelRect region{left, top, input.ConsumeIntegralInRange(left, canvas.width + 8),
                                   input.ConsumeIntegralInRange(top, canvas.height + 8)};

    curvio::CCurvioDocData doc = ConsumeDocument(input, canvas);
    Require(curvio::ReadCurvioDocData(curvio::WriteCurvioDocData(doc)) == doc);
    RenderAll(doc, canvas, region);

    // As opening the document again does: the geometry rebuilt from the musical positions.
    curvio::RebuildGeometry(doc, canvas.bandTop);
    RenderAll(doc, canvas, region);
    const curvio::PointSelection all =
        curvio::SelectPointsInside(doc, {-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}, canvas.bandTop);
    curvio::StretchSelection(doc, all.points, {10, 10}, {250, 300}, canvas.bandTop);
    RenderAll(doc, canvas, region);
    return 0;
}
