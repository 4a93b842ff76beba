#include "common/dialog_font.h"

#include "framework/system/resource_module.h"

#include <cstdlib>
#include <cstring>

namespace {
int CALLBACK NoteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}
} // namespace

bool IsFontFamilyInstalled(const std::string& face) {
    if (face.empty() || face.size() >= LF_FACESIZE)
        return false;
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    std::memcpy(query.lfFaceName, face.c_str(), face.size() + 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExA(dc, &query, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

CDialogFont::CDialogFont(UINT charsetId, UINT preferredId, UINT fallbackId)
    : CDialogFont(LoadResString(charsetId), LoadResString(preferredId), LoadResString(fallbackId)) {
}

CDialogFont::CDialogFont(const std::string& charset, const std::string& preferred,
                         const std::string& fallback) {
    m_face = IsFontFamilyInstalled(preferred) ? preferred : fallback;
    LOGFONTA font{};
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = static_cast<BYTE>(std::strtol(charset.c_str(), nullptr, 10));
    std::strncpy(font.lfFaceName, m_face.c_str(), LF_FACESIZE - 1);
    m_font = CreateFontIndirectA(&font);
}

CDialogFont::~CDialogFont() {
    if (m_font)
        DeleteObject(m_font);
}
