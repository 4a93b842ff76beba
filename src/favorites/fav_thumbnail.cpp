#include "favorites/fav_thumbnail.h"

#include "core/raster/thumbnail_render.h"
#include "framework/docview/document.h"
#include "framework/system/safe_file.h"

CFavThumbnail::CFavThumbnail(const curvio::CCurvioDocData& data, double scale,
                             const FavThumbnailContext& context)
    : m_scale(scale), m_size(curvio::ThumbnailSizeFor(scale, context.canvasWidth)),
      m_summary(curvio::SummaryOf(data)) {
    Render(data, context);
}

CFavThumbnail::CFavThumbnail(const std::string& path, double scale,
                             const FavThumbnailContext& context, bool& loaded)
    : m_scale(scale), m_size(curvio::ThumbnailSizeFor(scale, context.canvasWidth)) {
    loaded = false;
    WIN32_FIND_DATAA found{};
    const HANDLE find = FindFirstFileA(path.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    FindClose(find);
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(path, kMaxDocumentSize, bytes) != 0) {
        return;
    }
    const std::optional<curvio::CCurvioDocData> data =
        curvio::LoadThumbnailDocument(bytes, context.bandTop, context.toAnsi);
    if (!data) {
        return;
    }
    loaded = true;
    m_summary = curvio::SummaryOf(*data);
    Render(*data, context);
}

void CFavThumbnail::Render(const curvio::CCurvioDocData& data, const FavThumbnailContext& context) {
    if (!m_picture.Create(context.reference, m_size.width, m_size.height, context.palette)) {
        return;
    }
    curvio::RenderThumbnail(m_picture.Get(), data, m_scale, context.canvasWidth, context.bandTop);
}
