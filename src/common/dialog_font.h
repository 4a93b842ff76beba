#pragma once
// The font of the program's dialogs: 12 pixels high, normal weight, the character set written
// in one resource string, and the preferred face when a family of exactly that name is
// installed, else the fallback face.
#include <windows.h>

#include <string>

bool IsFontFamilyInstalled(const std::string& face);

class CDialogFont {
public:
    // From the three resource strings (character set number, preferred face, fallback face).
    CDialogFont(UINT charsetId, UINT preferredId, UINT fallbackId);
    CDialogFont(const std::string& charset, const std::string& preferred,
                const std::string& fallback);
    CDialogFont(const CDialogFont&) = delete;
    CDialogFont& operator=(const CDialogFont&) = delete;
    ~CDialogFont();

    HFONT Get() const { return m_font; }
    const std::string& Face() const { return m_face; }

private:
    HFONT m_font = nullptr;
    std::string m_face;
};
