#include "common/spin_theme.h"

#include <vsstyle.h>

namespace {

template <class Fn> Fn Entry(HMODULE library, const char* name) {
    // Through void* so that the cast between function types is not warned about.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace

CSpinTheme::CSpinTheme(const ThemeFunctions& functions, HMODULE library)
    : m_functions(functions), m_library(library) {}

CSpinTheme::~CSpinTheme() {
    CloseSpinTheme();
    if (m_library)
        FreeLibrary(m_library);
}

std::shared_ptr<CSpinTheme> CSpinTheme::System() {
    static std::weak_ptr<CSpinTheme> shared;
    if (std::shared_ptr<CSpinTheme> theme = shared.lock())
        return theme;
    HMODULE library = LoadLibraryA("UxTheme.dll");
    if (!library)
        return nullptr;
    ThemeFunctions functions;
    functions.getWindowTheme = Entry<decltype(functions.getWindowTheme)>(library, "GetWindowTheme");
    functions.openThemeData = Entry<decltype(functions.openThemeData)>(library, "OpenThemeData");
    functions.closeThemeData = Entry<decltype(functions.closeThemeData)>(library, "CloseThemeData");
    functions.drawThemeBackground =
        Entry<decltype(functions.drawThemeBackground)>(library, "DrawThemeBackground");
    if (!functions.getWindowTheme || !functions.openThemeData || !functions.closeThemeData ||
        !functions.drawThemeBackground) {
        FreeLibrary(library);
        return nullptr;
    }
    auto theme = std::make_shared<CSpinTheme>(functions, library);
    shared = theme;
    return theme;
}

void CSpinTheme::CloseSpinTheme() {
    if (m_spinTheme)
        m_functions.closeThemeData(m_spinTheme);
    m_spinTheme = nullptr;
}

void CSpinTheme::Refresh(HWND main, HWND button) {
    CloseSpinTheme();
    m_active = main && m_functions.getWindowTheme(main) != nullptr;
    if (m_active)
        m_spinTheme = m_functions.openThemeData(button, L"SPIN");
    m_active = m_active && m_spinTheme;
}

void CSpinTheme::DrawPart(HDC dc, int part, UINT state, bool hot, const RECT& rc) const {
    if (!m_spinTheme)
        return;
    // The up and down parts share their state numbers (normal, hot, pressed, disabled).
    int themeState = hot ? UPS_HOT : UPS_NORMAL;
    if (state & DFCS_INACTIVE)
        themeState = UPS_DISABLED;
    else if (state & DFCS_PUSHED)
        themeState = UPS_PRESSED;
    m_functions.drawThemeBackground(m_spinTheme, dc, part, themeState, &rc, nullptr);
}
