/*
 * Fills the About box when it opens and carries out its two buttons. OnInitDialog sets the path
 * and address, then the version values, and last gives the product name a larger bold font that
 * the dialog object owns until it is destroyed. OnCommand handles the address and Explorer buttons
 * and leaves other commands, OK and Cancel included, to the base class.
 */
#include "app/about_dialog.h"

#include "common/shell_services.h"
#include "framework/system/resource_module.h"
#include "framework/system/version_info.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"
#include "resources/help_ids.h"

#include <string>
#include <vector>

namespace {
constexpr int kProductNameHeight = 15;
constexpr UINT kVisitAddressHelpContext = IDH_VISIT_ADDRESS;
} // namespace

CAboutDlg::CAboutDlg(HWND parent) : CDialogEx(IDD_ABOUTBOX, parent) {}

CAboutDlg::~CAboutDlg() {
    // WM_SETFONT does not pass ownership to the control, so the font is deleted here.
    if (m_hBoldFont)
        DeleteObject(m_hBoldFont);
}

bool CAboutDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    if (CWinApp* app = GetApp())
        SetDlgItemTextA(m_hWnd, IDC_ABOUT_PATH, app->m_strExePath.c_str());
    SetDlgItemTextA(m_hWnd, IDC_ABOUT_ADDRESS, LoadResString(IDS_ABOUT_ADDRESS).c_str());
    ShowVersionValues();
    MakeProductNameBold();
    // The focus goes to OK rather than to the path, which would show selected.
    SetFocus(GetDlgItem(m_hWnd, IDOK));
    // False tells the dialog manager that the focus is already set; true would let it choose the
    // control itself.
    return false;
}

void CAboutDlg::ShowVersionValues() {
    // Each number is both a control's id and the id of the string naming its version value, so
    // names, values and controls share one index.
    const int ids[] = {IDC_ABOUT_PRODUCT, IDC_ABOUT_VERSION, IDC_ABOUT_LEGAL};
    std::vector<std::string> names;
    for (int id : ids)
        names.push_back(LoadResString(static_cast<UINT>(id)));
    const auto values = ModuleVersionStrings(GetResourceHandle(), names);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i])
            SetDlgItemTextA(m_hWnd, ids[i], values[i]->c_str());
}

void CAboutDlg::MakeProductNameBold() {
    HWND product = GetDlgItem(m_hWnd, IDC_ABOUT_PRODUCT);
    auto font = reinterpret_cast<HFONT>(::SendMessageA(product, WM_GETFONT, 0, 0));
    LOGFONTA log{};
    // WM_GETFONT gives null for a control that uses the system font; the default GUI font then
    // supplies the face.
    if (!font || !GetObjectA(font, sizeof log, &log))
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof log, &log);
    // A negative height asks for the character height without internal leading, and width 0 lets
    // Windows pick the width that suits it.
    log.lfHeight = -kProductNameHeight;
    log.lfWidth = 0;
    log.lfWeight = FW_BOLD;
    m_hBoldFont = CreateFontIndirectA(&log);
    if (m_hBoldFont)
        ::SendMessageA(product, WM_SETFONT, reinterpret_cast<WPARAM>(m_hBoldFont), TRUE);
}

void CAboutDlg::OnVisitAddress() {
    if (AppMessageBox(IDS_ABOUT_VISIT_QUESTION, MB_YESNO | MB_ICONQUESTION | MB_HELP,
                      kVisitAddressHelpContext) == IDYES)
        OpenWithShell(LoadResString(IDS_ABOUT_ADDRESS), m_hWnd);
}

bool CAboutDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_ABOUT_ADDRESS:
        OnVisitAddress();
        return true;
    case IDC_ABOUT_EXPLORER:
        SelectProgramInExplorer(m_hWnd);
        return true;
    default:
        return CDialogEx::OnCommand(wParam, lParam);
    }
}
