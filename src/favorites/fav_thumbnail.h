#pragma once
// A thumbnail of a curve document: its value band drawn by the core's renderer, every
// coordinate scaled, into a 4-bit picture compatible with the main frame's DC, and the short
// summary the favorites information bar shows. The favorites list keeps one per document; the
// preview popup draws one for a document.
#include "core/archive/codepage.h"
#include "core/favorites/fav_thumbnail_doc.h"
#include "core/raster/thumbnail_render.h"
#include "core/settings/colors.h"
#include "editor/dib_picture.h"

#include <windows.h>

#include <string>

// What thumbnails are drawn for: the canvas the editor views share (its width and the row of
// its band top), its palette, the DC pictures are made compatible with, and how stored texts
// become the system's ANSI text.
struct FavThumbnailContext {
    HDC reference = nullptr;
    int canvasWidth = 0;
    int bandTop = 0;
    curvio::Palette palette{};
    curvio::AnsiFromUtf16 toAnsi = curvio::Utf16ToCp1252;
};

class CFavThumbnail {
public:
    // From a document's data; the data is not changed.
    CFavThumbnail(const curvio::CCurvioDocData& data, double scale,
                  const FavThumbnailContext& context);
    // From a document file. `loaded` tells whether the file was a document this version reads;
    // when it is not (missing, unreadable, damaged, another kind of file) the thumbnail has no
    // picture.
    CFavThumbnail(const std::string& path, double scale, const FavThumbnailContext& context,
                  bool& loaded);

    const curvio::ThumbnailSummary& Summary() const { return m_summary; }
    double Scale() const { return m_scale; }
    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    bool HasPicture() const { return m_picture.IsCreated(); }
    // The picture's DC, valid while it has one.
    HDC Dc() const { return m_picture.Dc(); }
    // Takes the colours of a new palette (after the system colours changed).
    void SetPalette(const curvio::Palette& palette) { m_picture.SetPalette(palette); }

private:
    void Render(const curvio::CCurvioDocData& data, const FavThumbnailContext& context);

    double m_scale;
    curvio::ThumbnailSize m_size;
    curvio::ThumbnailSummary m_summary;
    curvio::CDibPicture m_picture;
};
