#include "options/prop_page_standard.h"

#include "core/settings/canvas_geometry.h"
#include "framework/system/resource_module.h"
#include "services/program_services.h"
#include "settings/settings_store.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/resource_format.h"
#include "resources/resource_ids.h"
#include "resources/help_ids.h"

#include <cstdint>
#include <utility>

namespace {
using curvio::GeneralOptions;

struct CheckBox {
    int id;
    bool GeneralOptions::*field;
    DWORD helpId;
};
constexpr CheckBox kCheckBoxes[] = {
    {IDC_OPT_NEW_DOC_AT_STARTUP, &GeneralOptions::m_bNewDocAtStartup, IDH_OPT_NEW_DOC_AT_STARTUP},
    {IDC_OPT_TIPS_AT_STARTUP, &GeneralOptions::m_bTipsAtStartup, IDH_OPT_TIPS_AT_STARTUP},
    {IDC_OPT_ICON_MENUS, &GeneralOptions::m_bIconMenus, IDH_OPT_ICON_MENUS},
    {IDC_OPT_CENTER_ON_RESIZE, &GeneralOptions::m_bCenterOnResize, IDH_OPT_CENTER_ON_RESIZE},
    {IDC_OPT_LAUNCH_ENTRY, &GeneralOptions::m_bLaunchEntry, IDH_OPT_LAUNCH_ENTRY},
    {IDC_OPT_CAL_HEADER_A, &GeneralOptions::m_bCalHeaderA, IDH_OPT_CAL_HEADER_A},
    {IDC_OPT_PREVIEW_POPUP, &GeneralOptions::m_bPreviewPopup, IDH_OPT_PREVIEW_POPUP},
};
// The sliders, their size texts and the canvas group's labels share one topic.
constexpr DWORD kCanvasHelpId = IDH_OPT_CANVAS_SIZE;
constexpr int kCanvasControls[] = {IDC_OPT_CANVAS_WIDTH,      IDC_OPT_CANVAS_HEIGHT,
                                   IDC_OPT_CANVAS_WIDTH_TEXT, IDC_OPT_CANVAS_HEIGHT_TEXT,
                                   IDC_OPT_CANVAS_LABEL_1,    IDC_OPT_CANVAS_LABEL_2,
                                   IDC_OPT_CANVAS_LABEL_3};
} // namespace

CPropPageStandard::CPropPageStandard(CProgramServices& services)
    : ttPropertyPageEx(IDD_OPTIONS_GENERAL), m_services(services) {
    for (const CheckBox& box : kCheckBoxes)
        MapCommand(static_cast<UINT>(box.id), [this] { SetModified(); });
}

bool CPropPageStandard::OnInitDialog() {
    const GeneralOptions& options = m_services.Settings().m_general;
    for (const CheckBox& box : kCheckBoxes) {
        CheckDlgButton(m_hWnd, box.id, options.*box.field ? BST_CHECKED : BST_UNCHECKED);
        SetWindowContextHelpId(GetDlgItem(m_hWnd, box.id), box.helpId);
    }
    for (int id : kCanvasControls)
        SetWindowContextHelpId(GetDlgItem(m_hWnd, id), kCanvasHelpId);
    for (auto [id, factor] : {std::pair{IDC_OPT_CANVAS_WIDTH, options.m_nCanvasWidthFactor},
                              std::pair{IDC_OPT_CANVAS_HEIGHT, options.m_nCanvasHeightFactor}}) {
        SendDlgItemMessageA(
            m_hWnd, id, TBM_SETRANGE, TRUE,
            MAKELPARAM(GeneralOptions::kMinCanvasFactor, GeneralOptions::kMaxCanvasFactor));
        SendDlgItemMessageA(m_hWnd, id, TBM_SETPOS, TRUE, factor);
    }
    m_screenWidth = GetSystemMetrics(SM_CXSCREEN);
    m_screenHeight = GetSystemMetrics(SM_CYSCREEN);
    ShowCanvasSizes();
    return true;
}

int CPropPageStandard::SliderPosition(int id) const {
    return static_cast<int>(SendDlgItemMessageA(m_hWnd, id, TBM_GETPOS, 0, 0));
}

void CPropPageStandard::ShowCanvasSizes() {
    const curvio::CanvasGeometry canvas = curvio::ComputeCanvasGeometry(
        m_screenWidth, m_screenHeight,
        static_cast<std::uint8_t>(SliderPosition(IDC_OPT_CANVAS_WIDTH)),
        static_cast<std::uint8_t>(SliderPosition(IDC_OPT_CANVAS_HEIGHT)));
    // Both texts come from one string, so one that does not fit its argument is reported once.
    for (const auto& [control, pixels] : {std::pair{IDC_OPT_CANVAS_WIDTH_TEXT, canvas.width},
                                          std::pair{IDC_OPT_CANVAS_HEIGHT_TEXT, canvas.height}}) {
        const auto text = FormatResString(AppPrompt(), IDS_OPTIONS_CANVAS_SIZE, {pixels});
        if (!text)
            return;
        SetDlgItemTextA(m_hWnd, control, text->c_str());
    }
}

bool CPropPageStandard::OnPageMessage(UINT msg, WPARAM, LPARAM lParam, INT_PTR& result) {
    if (msg != WM_HSCROLL)
        return false;
    const HWND slider = reinterpret_cast<HWND>(lParam);
    if (slider != GetDlgItem(m_hWnd, IDC_OPT_CANVAS_WIDTH) &&
        slider != GetDlgItem(m_hWnd, IDC_OPT_CANVAS_HEIGHT))
        return false;
    ShowCanvasSizes();
    SetModified();
    result = 0;
    return true;
}

bool CPropPageStandard::OnApply() {
    GeneralOptions& options = m_services.Settings().m_general;
    auto checked = [this](int id) { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; };
    options.m_bNewDocAtStartup = checked(IDC_OPT_NEW_DOC_AT_STARTUP);
    options.m_bTipsAtStartup = checked(IDC_OPT_TIPS_AT_STARTUP);
    options.m_bIconMenus = checked(IDC_OPT_ICON_MENUS);
    options.m_bPreviewPopup = checked(IDC_OPT_PREVIEW_POPUP);
    m_services.SelectInstrument();
    options.m_bCenterOnResize = checked(IDC_OPT_CENTER_ON_RESIZE);
    options.m_bLaunchEntry = checked(IDC_OPT_LAUNCH_ENTRY);
    m_services.ApplyLaunchEntry();
    options.m_bCalHeaderA = checked(IDC_OPT_CAL_HEADER_A);
    options.m_nCanvasWidthFactor = static_cast<std::uint8_t>(SliderPosition(IDC_OPT_CANVAS_WIDTH));
    options.m_nCanvasHeightFactor =
        static_cast<std::uint8_t>(SliderPosition(IDC_OPT_CANVAS_HEIGHT));
    m_services.ComputeCanvas();
    return true;
}
