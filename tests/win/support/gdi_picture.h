#pragma once
// What GDI drawing leaves in a picture: `paint` draws into a memory DC that holds a top-down
// 32-bit DIB section of `size`, black at first; the result is its pixels row by row.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace curvio::test {

inline std::vector<COLORREF> DrawnPicture(SIZE size, const std::function<void(HDC)>& paint) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<COLORREF> pixels;
    if (!bitmap) {
        DeleteDC(dc);
        return pixels;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    paint(dc);
    GdiFlush();
    const auto* quads = static_cast<const std::uint8_t*>(bits);
    for (int i = 0; i < size.cx * size.cy; ++i)
        pixels.push_back(RGB(quads[i * 4 + 2], quads[i * 4 + 1], quads[i * 4 + 0]));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

} // namespace curvio::test
