// Canvas rendering on the largest canvas (factors 9 and 9 on a 1920 x 1080 screen): a full
// rendering, the visible-region rendering of each editing step, and a plain memset of the same
// bytes as the bandwidth bound. Aims: the full rendering within 2x of the memset, timed side by
// side; the visible rendering of an editing step within 1 ms.
#include "bench_curves.h"

#include "core/document/curve_ops.h"
#include "core/raster/canvas_render.h"
#include "core/raster/picture.h"
#include "core/settings/canvas_geometry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace curvio {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

CanvasGeometry LargestCanvas() {
    return ComputeCanvasGeometry(kScreenWidth, kScreenHeight, 9, 9);
}

PixelRect VisibleWindow(const CanvasGeometry& g) {
    const int left = (g.width - kScreenWidth) / 2;
    const int top = (g.height - kScreenHeight) / 2;
    return {left, top, left + kScreenWidth, top + kScreenHeight};
}

std::size_t RegionBytes(const PixelRect& r) {
    return RowStride4(r.right - r.left) * static_cast<std::size_t>(r.bottom - r.top);
}

void BM_RenderFull(benchmark::State& state) {
    const CanvasGeometry g = LargestCanvas();
    PictureBuffer canvas(g.width, g.height);
    const CCurvioDocData doc = bench::SwingingCurve(1000, 0, g.width - 1, g.bandTop);
    for (auto _ : state) {
        RenderCanvas(canvas.Get(), doc, g.bandTop, canvas.Get().Bounds());
        benchmark::DoNotOptimize(canvas.Get().Bits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(canvas.Get().SizeBytes()));
}
BENCHMARK(BM_RenderFull)->Unit(benchmark::kMillisecond);

// Arg 0: the 1,000 points spread over the whole canvas; 1: all of them inside the window.
void BM_RenderVisible(benchmark::State& state) {
    const CanvasGeometry g = LargestCanvas();
    PictureBuffer canvas(g.width, g.height);
    const PixelRect window = VisibleWindow(g);
    const CCurvioDocData doc =
        state.range(0) == 0 ? bench::SwingingCurve(1000, 0, g.width - 1, g.bandTop)
                            : bench::SwingingCurve(1000, window.left, kScreenWidth - 1, g.bandTop);
    for (auto _ : state) {
        RenderCanvas(canvas.Get(), doc, g.bandTop, window);
        benchmark::DoNotOptimize(canvas.Get().Bits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(RegionBytes(window)));
}
BENCHMARK(BM_RenderVisible)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The bandwidth bound: setting every byte of the picture (arg 0) or of the window's share of
// it (arg 1) with memset.
void BM_MemsetBound(benchmark::State& state) {
    const CanvasGeometry g = LargestCanvas();
    PictureBuffer canvas(g.width, g.height);
    const PixelRect window = VisibleWindow(g);
    const std::size_t rowBytes = RowStride4(kScreenWidth);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            std::memset(canvas.Get().Bits(), 0, canvas.Get().SizeBytes());
        } else {
            for (int y = window.top; y < window.bottom; ++y) {
                std::memset(canvas.Get().Bits() +
                                static_cast<std::size_t>(y) * canvas.Get().Stride() +
                                static_cast<std::size_t>(window.left / 2),
                            0, rowBytes);
            }
        }
        benchmark::ClobberMemory();
    }
    const std::size_t bytes = state.range(0) == 0 ? canvas.Get().SizeBytes() : RegionBytes(window);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemsetBound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The full rendering and the memset of the same picture, one after the other in every
// iteration, so both meet the same load on a shared machine. Counters: the median time of
// each in milliseconds and their ratio.
void BM_RenderFullBesideMemset(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const CanvasGeometry g = LargestCanvas();
    PictureBuffer canvas(g.width, g.height);
    const CCurvioDocData doc = bench::SwingingCurve(1000, 0, g.width - 1, g.bandTop);
    std::vector<double> render;
    std::vector<double> memset;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::memset(canvas.Get().Bits(), 0, canvas.Get().SizeBytes());
        benchmark::ClobberMemory();
        const Clock::time_point between = Clock::now();
        RenderCanvas(canvas.Get(), doc, g.bandTop, canvas.Get().Bounds());
        benchmark::DoNotOptimize(canvas.Get().Bits());
        benchmark::ClobberMemory();
        const Clock::time_point end = Clock::now();
        memset.push_back(std::chrono::duration<double, std::milli>(between - start).count());
        render.push_back(std::chrono::duration<double, std::milli>(end - between).count());
    }
    state.counters["render_ms"] = Median(render);
    state.counters["memset_ms"] = Median(memset);
    state.counters["ratio"] = Median(render) / Median(memset);
}
BENCHMARK(BM_RenderFullBesideMemset)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curvio
