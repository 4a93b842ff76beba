#pragma once
// A 4-bit device-independent bitmap selected into its own memory DC, with the core's picture
// over its bits: the core raster engine writes palette indexes straight into the same memory
// that GDI copies to the screen. Used for the editor canvas and for thumbnails. After drawing
// into the DC with GDI, call GdiFlush before the core touches the bits again.
#include "core/raster/picture.h"
#include "core/settings/colors.h"

#include <windows.h>

#include <optional>

namespace curvio {

class CDibPicture {
public:
    CDibPicture() = default;
    CDibPicture(const CDibPicture&) = delete;
    CDibPicture& operator=(const CDibPicture&) = delete;
    ~CDibPicture();

    // Makes a bottom-up 4-bit picture of the given size with the 10-entry palette, in a memory
    // DC compatible with `reference` (the screen when null). Any previous picture is freed
    // first. Returns false, with no picture, when the system cannot make one (sizes it refuses,
    // or no memory left).
    bool Create(HDC reference, int width, int height, const Palette& palette);
    void Destroy();

    bool IsCreated() const { return m_picture.has_value(); }
    // Valid while created.
    HDC Dc() const { return m_dc; }
    Picture& Get() { return *m_picture; }

    // Replaces the colour table (after the colour settings change). Returns false when the
    // picture does not exist.
    bool SetPalette(const Palette& palette);

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    std::optional<Picture> m_picture;
};

} // namespace curvio
