/*
 * Builds two off-screen pictures in the system's button colours and readies their DCs for text.
 * Create makes and prepares both or leaves neither; Destroy undoes this and is also run by Create
 * and the destructor. The fonts the DCs held at first are remembered in between, because Destroy
 * has to select them back.
 */
#include "docframe/ruler_pictures.h"

#include "core/raster/ruler_render.h"

namespace {

curvio::Palette ButtonPalette() {
    curvio::Palette palette{};
    const int colors[curvio::kRulerColorCount] = {COLOR_BTNTEXT, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT,
                                                  COLOR_BTNSHADOW};
    for (int i = 0; i < curvio::kRulerColorCount; ++i) {
        const COLORREF c = GetSysColor(colors[i]);
        // An entry takes four bytes in blue, green, red order; colour 1 fills bytes 4 to 6, and
        // byte 7 stays zero.
        palette[i * 4] = GetBValue(c);
        palette[i * 4 + 1] = GetGValue(c);
        palette[i * 4 + 2] = GetRValue(c);
    }
    return palette;
}

} // namespace

CRulerPictures::~CRulerPictures() {
    Destroy();
}

void CRulerPictures::Prepare(curvio::CDibPicture& picture, HGDIOBJ& previousFont, HFONT font) {
    HDC dc = picture.Dc();
    // Null without a font; Destroy then leaves the DC's font alone.
    previousFont = font ? SelectObject(dc, font) : nullptr;
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
}

bool CRulerPictures::Create(int canvasWidth, int canvasHeight, HFONT font) {
    Destroy();
    const curvio::Palette palette = ButtonPalette();
    if (!m_time.Create(nullptr, canvasWidth, curvio::kTimeRulerHeight, palette) ||
        !m_value.Create(nullptr, curvio::kValueRulerWidth, canvasHeight, palette)) {
        Destroy();
        return false;
    }
    Prepare(m_time, m_timeFont, font);
    Prepare(m_value, m_valueFont, font);
    return true;
}

void CRulerPictures::Destroy() {
    // The font belongs to the caller: put the DCs' own back before they go.
    if (m_timeFont && m_time.IsCreated())
        SelectObject(m_time.Dc(), m_timeFont);
    if (m_valueFont && m_value.IsCreated())
        SelectObject(m_value.Dc(), m_valueFont);
    m_timeFont = m_valueFont = nullptr;
    m_time.Destroy();
    m_value.Destroy();
}
