// The favorites browser's two bulk jobs: building the folder model of a 10,000-document tree
// from its listings (the watcher's rescan without the disk), and making the thumbnails of a
// 1,000-document folder at full size (the list thread's fill without the display), from the
// file bytes to the finished pictures, on the default canvas and on the widest one.
#include "bench_curves.h"

#include "core/document/cvd_file.h"
#include "core/favorites/fav_model.h"
#include "core/favorites/fav_thumbnail_doc.h"
#include "core/raster/thumbnail_render.h"
#include "core/settings/canvas_geometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace curvio {
namespace {

constexpr int kFolders = 100;
constexpr int kDocumentsPerFolder = 100;
constexpr int kFolderDocuments = 1000;

// Names in mixed case and in no particular order, as a user's library has them.
std::string MixedName(int i) {
    std::string name = (i % 3 == 0 ? "Sweep " : i % 3 == 1 ? "pad " : "LEAD ");
    name += std::to_string((i * 7919) % 10007);
    return name;
}

std::map<std::string, std::vector<DirectoryEntry>> LibraryListings(const std::string& root) {
    std::map<std::string, std::vector<DirectoryEntry>> listings;
    auto& top = listings[root];
    for (int f = 0; f < kFolders; ++f) {
        const std::string folder = MixedName(f);
        top.push_back({folder, kDirectoryAttribute});
        auto& entries = listings[root + "\\" + folder];
        entries.push_back({".", kDirectoryAttribute});
        entries.push_back({"..", kDirectoryAttribute});
        for (int d = 0; d < kDocumentsPerFolder; ++d) {
            entries.push_back({MixedName(d) + (d % 2 ? ".cvd" : ".CVD"), 0x20});
        }
        entries.push_back({"readme.txt", 0x20});
    }
    return listings;
}

void BM_BuildModelOf10000Documents(benchmark::State& state) {
    const std::string root = "C:\\Program Files\\Curvio\\favorite";
    const auto listings = LibraryListings(root);
    const ListDirectory list =
        [&](const std::string& path) -> std::optional<std::vector<DirectoryEntry>> {
        const auto found = listings.find(path);
        if (found == listings.end()) {
            return std::nullopt;
        }
        return found->second;
    };
    const CodePageText cp = AsciiCodePageText();
    for (auto _ : state) {
        auto model = BuildFavModel(root, list, cp);
        benchmark::DoNotOptimize(model.get());
    }
    state.SetItemsProcessed(state.iterations() * kFolders * kDocumentsPerFolder);
}
BENCHMARK(BM_BuildModelOf10000Documents)->Unit(benchmark::kMillisecond);

// A document file of 40 points over the first `span` canvas columns; `variant` varies the
// event kind and the swing.
std::vector<std::uint8_t> DocumentFile(int variant, int span, int bandTop) {
    CCurvioDocData doc = bench::SwingingCurve(40, 0, span, bandTop, variant);
    doc.m_eventKind = static_cast<EventKind>(variant % 5);
    return WriteCurvioDocData(doc);
}

// Arg: the canvas width factor (1, the default, or 9, the widest) on a 1920 x 1080 screen.
void BM_ThumbnailsOf1000DocumentsAtFullSize(benchmark::State& state) {
    const CanvasGeometry canvas =
        ComputeCanvasGeometry(1920, 1080, static_cast<std::uint8_t>(state.range(0)), 1);
    std::vector<std::vector<std::uint8_t>> files;
    for (int i = 0; i < kFolderDocuments; ++i) {
        files.push_back(DocumentFile(i, std::min(canvas.width - 1, 1920 * 2), canvas.bandTop));
    }
    const double scale = 1.0;
    const ThumbnailSize size = ThumbnailSizeFor(scale, canvas.width);
    for (auto _ : state) {
        for (const auto& file : files) {
            const std::optional<CCurvioDocData> doc = LoadThumbnailDocument(file, canvas.bandTop);
            PictureBuffer picture(size.width, size.height);
            RenderThumbnail(picture.Get(), *doc, scale, canvas.width, canvas.bandTop);
            benchmark::DoNotOptimize(picture.Get().Bits());
        }
    }
    state.SetItemsProcessed(state.iterations() * kFolderDocuments);
}
BENCHMARK(BM_ThumbnailsOf1000DocumentsAtFullSize)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curvio
