#pragma once
// The visual style spin buttons draw with: the drawing functions of UxTheme.dll, loaded at run
// time since a system without visual styles has no such library, the one theme handle of the
// "SPIN" class, and whether visual styles are active (the program's main window has a theme).
#include <windows.h>

#include <uxtheme.h>

#include <memory>

// The entry points of the visual-style library that a spin button calls.
struct ThemeFunctions {
    HTHEME(WINAPI* getWindowTheme)(HWND) = nullptr;
    HTHEME(WINAPI* openThemeData)(HWND, LPCWSTR) = nullptr;
    HRESULT(WINAPI* closeThemeData)(HTHEME) = nullptr;
    HRESULT(WINAPI* drawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*) = nullptr;
};

class CSpinTheme {
public:
    // Draws with `functions`; `library`, when given, is freed with the theme.
    explicit CSpinTheme(const ThemeFunctions& functions, HMODULE library = nullptr);
    ~CSpinTheme();
    CSpinTheme(const CSpinTheme&) = delete;
    CSpinTheme& operator=(const CSpinTheme&) = delete;

    // The theme of UxTheme.dll, shared by every spin button alive: the library is loaded for the
    // first and freed after the last. Null when the library or one of its functions is missing.
    static std::shared_ptr<CSpinTheme> System();

    // Reads whether visual styles are active (`main` has a theme) and opens the "SPIN" theme for
    // `button` anew. Without a main window or a "SPIN" theme the buttons draw classic.
    void Refresh(HWND main, HWND button);
    bool Active() const { return m_active; }
    // Draws `part` (SPNP_UP or SPNP_DOWN) in the state that a DrawFrameControl state word
    // (DFCS_INACTIVE, DFCS_PUSHED) and the hot flag name.
    void DrawPart(HDC dc, int part, UINT state, bool hot, const RECT& rc) const;

private:
    void CloseSpinTheme();

    ThemeFunctions m_functions;
    HMODULE m_library;
    HTHEME m_spinTheme = nullptr;
    bool m_active = false;
};
