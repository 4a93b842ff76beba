/*
 * Paints a BMP picture, repeated as tiles, as the background of an MDI client window. Load reads
 * the file and tiles it once into a memory bitmap as large as the client is expected to become,
 * and the subclass procedure then answers paint messages by copying from that bitmap. Attach sets
 * the size through GrowTo, which loads the picture again whenever the size grows; a path given to
 * Load before there is a size is only kept until then.
 */
#include "mainframe/background_picture.h"

#include "core/core_error.h"
#include "core/raster/bmp_file.h"
#include "framework/system/resource_module.h"
#include "framework/system/safe_file.h"
#include "framework/system/system_error.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kMaxPictureFile = 64u * 1024u * 1024u;
constexpr UINT_PTR kSubclassId = 1;

// A logical palette from the picture's colour table, for displays that show a palette.
HPALETTE PaletteOf(const curvio::PackedDib& dib) {
    if (dib.colorCount == 0)
        return nullptr;
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + dib.colorCount * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(dib.colorCount);
    // The colour table ends where the pixels begin and has four bytes a colour: with 256 colours
    // it starts 1024 bytes before them.
    const size_t table = dib.pixelsOffset - dib.colorCount * 4;
    for (uint32_t i = 0; i < dib.colorCount; ++i) {
        const uint8_t* quad = dib.bytes.data() + table + i * 4;
        // The table stores blue, green, red; a palette entry takes red, green, blue.
        palette->palPalEntry[i] = {quad[2], quad[1], quad[0], 0};
    }
    return CreatePalette(palette);
}

} // namespace

CBackgroundPicture::~CBackgroundPicture() {
    // Detaching first keeps the window from painting with a picture that is being freed.
    Detach();
    Discard();
}

void CBackgroundPicture::Attach(HWND mdiClient) {
    if (m_hClient || !mdiClient)
        return;
    m_hClient = mdiClient;
    // The window keeps the bare `this`, so the object must stay at its address until Detach.
    SetWindowSubclass(mdiClient, ClientProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    // The sizes a window can take by default; the main window reports larger ones when it can
    // get larger (WM_GETMINMAXINFO).
    GrowTo({std::max(GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CXMAXTRACK)),
            std::max(GetSystemMetrics(SM_CYMAXIMIZED), GetSystemMetrics(SM_CYMAXTRACK))});
    ShowInClass();
}

void CBackgroundPicture::Detach() {
    if (!m_hClient)
        return;
    RemoveWindowSubclass(m_hClient, ClientProc, kSubclassId);
    m_hClient = nullptr;
}

void CBackgroundPicture::Discard() {
    if (m_dc) {
        // GDI does not delete a bitmap that is selected into a device context, so the previous one
        // goes back first.
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        m_dc = nullptr;
    }
    if (m_bitmap) {
        DeleteObject(m_bitmap);
        m_bitmap = nullptr;
    }
    if (m_palette) {
        DeleteObject(m_palette);
        m_palette = nullptr;
    }
}

bool CBackgroundPicture::Load(const std::string& path, std::string* failure) {
    // Kept even when loading fails, so that GrowTo tries the path again. An empty path removes the
    // picture and counts as success.
    m_path = path;
    Discard();
    bool loaded = path.empty();
    if (!path.empty() && m_tiled.cx > 0 && m_tiled.cy > 0) {
        std::vector<uint8_t> file;
        std::string reason;
        if (const DWORD error = ReadWholeFile(path, kMaxPictureFile, file)) {
            reason = SystemMessageText(error).value_or(LoadResString(kIdsGenericFailure));
        } else {
            try {
                const curvio::PackedDib dib = curvio::ReadBmpFile(file);
                HDC screen = GetDC(nullptr);
                const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.bytes.data());
                HBITMAP picture =
                    CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT,
                                   dib.bytes.data() + dib.pixelsOffset, info, DIB_RGB_COLORS);
                // Made from the screen's context: a new memory context holds a monochrome bitmap,
                // and one compatible with it would lose the colours.
                HBITMAP tiled = CreateCompatibleBitmap(screen, m_tiled.cx, m_tiled.cy);
                HDC source = CreateCompatibleDC(screen);
                m_dc = CreateCompatibleDC(screen);
                ReleaseDC(nullptr, screen);
                if (picture && tiled && source && m_dc) {
                    m_bitmap = tiled;
                    m_previous = SelectObject(m_dc, m_bitmap);
                    const HGDIOBJ old = SelectObject(source, picture);
                    // A negative height marks a bitmap stored from the top row down; -64 still
                    // means steps of 64 rows.
                    const int height = dib.height < 0 ? -dib.height : dib.height;
                    // A picture 500 pixels wide in a width of 1920 is drawn at 0, 500, 1000 and
                    // 1500; GDI clips the last one at the bitmap's edge.
                    for (int y = 0; y < m_tiled.cy; y += height)
                        for (int x = 0; x < m_tiled.cx; x += dib.width)
                            BitBlt(m_dc, x, y, dib.width, height, source, 0, 0, SRCCOPY);
                    SelectObject(source, old);
                    m_palette = PaletteOf(dib);
                    loaded = true;
                } else {
                    if (tiled)
                        DeleteObject(tiled);
                    reason = SystemMessageText(GetLastError())
                                 .value_or(LoadResString(kIdsGenericFailure));
                }
                if (source)
                    DeleteDC(source);
                if (picture)
                    DeleteObject(picture);
                // m_bitmap is still null on this path, so of the members only the context has to
                // be undone.
                if (!loaded && m_dc) {
                    DeleteDC(m_dc);
                    m_dc = nullptr;
                }
            } catch (const curvio::CoreError& error) {
                reason = error.what();
            }
        }
        if (failure)
            *failure = reason;
    } else if (!path.empty()) {
        // Nothing to tile into yet: the picture is made when the window's size is known.
        loaded = true;
    }
    ShowInClass();
    if (m_hClient)
        InvalidateRect(m_hClient, nullptr, TRUE);
    return loaded;
}

void CBackgroundPicture::GrowTo(SIZE size) {
    if (size.cx <= m_tiled.cx && size.cy <= m_tiled.cy)
        return;
    // Each side grows by itself and never shrinks: 1920 x 1080 asked for 1200 x 1600 becomes 1920
    // x 1600.
    m_tiled = {std::max(size.cx, m_tiled.cx), std::max(size.cy, m_tiled.cy)};
    if (!m_path.empty())
        Load(m_path);
}

COLORREF CBackgroundPicture::PixelAt(int x, int y) const {
    return m_dc ? GetPixel(m_dc, x, y) : CLR_INVALID;
}

void CBackgroundPicture::ShowInClass() const {
    // With a picture the client paints everything itself; without, the class brush gives the
    // workspace colour.
    if (m_hClient)
        SetClassLongPtrA(
            m_hClient, GCLP_HBRBACKGROUND,
            m_bitmap ? 0 : reinterpret_cast<LONG_PTR>(GetSysColorBrush(COLOR_APPWORKSPACE)));
}

void CBackgroundPicture::Paint(HWND client) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(client, &paint);
    HPALETTE previous = nullptr;
    if (m_palette) {
        previous = SelectPalette(dc, m_palette, TRUE);
        ::RealizePalette(dc);
    }
    const RECT& r = paint.rcPaint;
    // The tiling starts at the client's origin, so source and target coordinates are the same and
    // only the invalid part is copied.
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, m_dc, r.left, r.top, SRCCOPY);
    if (previous)
        SelectPalette(dc, previous, TRUE);
    EndPaint(client, &paint);
}

bool CBackgroundPicture::RealizePalette(HWND client) const {
    if (!m_palette)
        return false;
    HDC dc = GetDC(client);
    // FALSE asks for foreground mapping, where Paint selects the palette for the background. The
    // client is drawn again only when realizing it changed some entries.
    HPALETTE previous = SelectPalette(dc, m_palette, FALSE);
    const UINT changed = ::RealizePalette(dc);
    SelectPalette(dc, previous, TRUE);
    ReleaseDC(client, dc);
    if (changed != 0 && changed != GDI_ERROR)
        InvalidateRect(client, nullptr, TRUE);
    return true;
}

LRESULT CALLBACK CBackgroundPicture::ClientProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                                UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<CBackgroundPicture*>(data);
    switch (msg) {
    case WM_PAINT:
        if (self->HasPicture()) {
            self->Paint(wnd);
            // BeginPaint has already validated the region, so the default painting is skipped.
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        // Reporting the background as erased avoids a flash before the picture covers the client.
        if (self->HasPicture())
            return 1;
        break;
    case WM_PALETTECHANGED:
        // The message also reaches the window that caused it; answering its own change could go on
        // without end.
        if (reinterpret_cast<HWND>(wParam) != wnd)
            self->RealizePalette(wnd);
        break;
    case WM_QUERYNEWPALETTE:
        return self->RealizePalette(wnd);
    default:
        break;
    }
    return DefSubclassProc(wnd, msg, wParam, lParam);
}
