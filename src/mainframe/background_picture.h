#pragma once
// The picture behind the document windows: a BMP file tiled once, from the top left corner,
// into a bitmap as large as the main window can get, and painted into the MDI client area from
// there, so that moving documents over it costs no decoding. Without a picture the area shows
// the system's application-workspace colour.
#include <windows.h>

#include <string>

class CBackgroundPicture {
public:
    CBackgroundPicture() = default;
    CBackgroundPicture(const CBackgroundPicture&) = delete;
    CBackgroundPicture& operator=(const CBackgroundPicture&) = delete;
    ~CBackgroundPicture();

    // Paints the MDI client from the picture from now on; Detach restores its own painting.
    void Attach(HWND mdiClient);
    void Detach();

    // Remembers the path and loads and tiles its picture. An empty path means no picture and
    // succeeds. A file that cannot be shown leaves no picture; its reason goes to `failure`.
    bool Load(const std::string& path, std::string* failure = nullptr);
    // The main window can now get as large as `size`: a larger picture bitmap is made.
    void GrowTo(SIZE size);

    // Selects and realizes the picture's palette in the document area, which is repainted when
    // that changed colours; false when the picture has no palette.
    bool RealizePalette() const { return m_hClient && RealizePalette(m_hClient); }

    bool HasPicture() const { return m_bitmap != nullptr; }
    const std::string& Path() const { return m_path; }
    SIZE TiledSize() const { return m_tiled; }
    // The tiled picture's colour at a point of the MDI client, for tests; CLR_INVALID without.
    COLORREF PixelAt(int x, int y) const;

private:
    static LRESULT CALLBACK ClientProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data);
    void Paint(HWND client);
    bool RealizePalette(HWND client) const;
    void Discard();
    void ShowInClass() const;

    HWND m_hClient = nullptr;
    std::string m_path;
    SIZE m_tiled{0, 0};
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    HPALETTE m_palette = nullptr;
};
