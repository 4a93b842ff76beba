// Renders whatever a document file holds: first with the screen points and markers exactly as
// stored (any 32-bit coordinates), then with the geometry rebuilt as opening does, into the
// canvas and a thumbnail; then selects and stretches all points. Nothing may crash, hang or
// touch memory outside the pictures, and a region rendering must equal that part of the full
// rendering.
#include "core/core_error.h"
#include "core/document/cvd_file.h"
#include "core/editor/point_selection.h"
#include "core/editor/view_areas.h"
#include "core/raster/canvas_render.h"
#include "core/raster/thumbnail_render.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 400;
constexpr int kBandTop = (kHeight - 128) / 2;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RenderAll(const curvio::CCurvioDocData& doc) {
    curvio::PictureBuffer full(kWidth, kHeight);
    curvio::RenderCanvas(full.Get(), doc, kBandTop, full.Get().Bounds());
    const curvio::PixelRect region{37, 101, 211, 333};
    curvio::PictureBuffer part(kWidth, kHeight);
    curvio::RenderCanvas(part.Get(), doc, kBandTop, region);
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            Require(part.Get().Pixel(x, y) == full.Get().Pixel(x, y));
        }
    }
    for (double scale : {0.4, 0.7}) {
        const curvio::ThumbnailSize size = curvio::ThumbnailSizeFor(scale, kWidth);
        curvio::PictureBuffer thumb(size.width, size.height);
        curvio::RenderThumbnail(thumb.Get(), doc, scale, kWidth, kBandTop);
    }
    curvio::MarkerArea(doc.m_points, kBandTop);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    curvio::CCurvioDocData stored;
    curvio::CCurvioDocData opened;
    try {
        stored = curvio::ReadCurvioDocData(bytes);
        opened = curvio::LoadCurvioDocData(bytes, kBandTop);
    } catch (const curvio::CoreError&) {
        return 0;
    }
    RenderAll(stored);
    RenderAll(opened);
    const curvio::PointSelection all =
        curvio::SelectPointsInside(opened, {-(1 << 30), -(1 << 30), 1 << 30, 1 << 30}, kBandTop);
    curvio::StretchSelection(opened, all.points, {10, 10}, {250, 300}, kBandTop);
    RenderAll(opened);
    return 0;
}
