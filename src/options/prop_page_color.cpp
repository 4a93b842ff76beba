/*
 * Edits the canvas colours and the background picture path. The item data of the slot list is the
 * working copy of the colours: OnInitDialog fills it from the settings, OnChoice and
 * OnRestoreDefaults change it, and OnApply copies it back. Selecting a slot moves the selection in
 * the list of choices, and selecting a choice writes a value into the current slot. The array
 * m_choices supplies the colours that Draw paints, so code that changes it also has to invalidate
 * that list.
 */
#include "options/prop_page_color.h"

#include "framework/docview/app_prompt.h"
#include "framework/docview/file_dialog.h"
#include "framework/system/resource_format.h"
#include "framework/system/resource_module.h"
#include "framework/window/wnd.h"
#include "resources/resource_ids.h"
#include "resources/help_ids.h"
#include "services/program_services.h"
#include "settings/settings_store.h"

#include <commdlg.h>

#include <string>

namespace {

constexpr DWORD kPageHelpId = 131258;
constexpr DWORD kPictureHelpId = IDH_OPT_BACKGROUND_PICTURE;
// One less than the size of m_choices, whose first element is the custom colour; ReadSystemColors
// relies on this when it writes up to index 25.
constexpr int kSystemColorCount = 25;
constexpr int kCustomItem = 0;
constexpr int kSwatchWidth = 29;
// The swatch ends at 29, which leaves a gap of 3 pixels before the text.
constexpr int kLabelLeft = 32;

// A slot value is either a plain COLORREF or a reference to a system colour; the reference is
// stored as such, so the slot follows later changes of the system's colours.
bool IsSystemChoice(std::uint32_t value) {
    return curvio::IsSysColorRef(value);
}

} // namespace

CPropPageColor::CPropPageColor(CProgramServices& services)
    : ttPropertyPageEx(IDD_OPTIONS_COLORS), m_services(services) {
    MapNotify(IDC_COLORS_SLOTS, LBN_SELCHANGE, [this] { ShowSlotChoice(); });
    MapNotify(IDC_COLORS_CHOICES, LBN_SELCHANGE, [this] { OnChoice(); });
    MapNotify(IDC_COLORS_PICTURE, EN_CHANGE, [this] {
        if (!m_bShowing)
            SetModified();
    });
    MapCommand(IDC_COLORS_BROWSE, [this] { OnBrowse(); });
    MapCommand(IDC_OPT_RESTORE_DEFAULTS, [this] { OnRestoreDefaults(); });
}

CPropPageColor::~CPropPageColor() {
    if (m_frameBrush)
        DeleteObject(m_frameBrush);
}

// Refreshes items 1 to 25 and leaves the custom colour in item 0 alone. It runs again after each
// system colour change, so the old frame brush, which the page owns, is deleted before a new one
// is made.
void CPropPageColor::ReadSystemColors() {
    for (int i = 0; i < kSystemColorCount; ++i)
        m_choices[static_cast<size_t>(i) + 1] = GetSysColor(i);
    if (m_frameBrush)
        DeleteObject(m_frameBrush);
    m_frameBrush = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
}

bool CPropPageColor::OnInitDialog() {
    for (int id :
         {IDC_COLORS_SLOTS_LABEL, IDC_COLORS_SLOTS, IDC_COLORS_CHOICES_LABEL, IDC_COLORS_CHOICES})
        SetWindowContextHelpId(GetDlgItem(m_hWnd, id), kPageHelpId);
    for (int id : {IDC_COLORS_PICTURE, IDC_COLORS_BROWSE, IDC_COLORS_PICTURE_LABEL})
        SetWindowContextHelpId(GetDlgItem(m_hWnd, id), kPictureHelpId);
    ReadSystemColors();
    const curvio::ColorSlots& slots = m_services.Settings().m_colors.m_Colors;
    HWND slotList = GetDlgItem(m_hWnd, IDC_COLORS_SLOTS);
    // The position in the list serves as the slot number everywhere else, in OnApply too, so the
    // list must keep the order in which the labels are added.
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const std::string label = LoadResString(IDS_COLOR_SLOT_FIRST + static_cast<UINT>(slot));
        const auto index =
            ::SendMessageA(slotList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
        ::SendMessageA(slotList, LB_SETITEMDATA, static_cast<WPARAM>(index), slots[slot]);
    }
    HWND choices = GetDlgItem(m_hWnd, IDC_COLORS_CHOICES);
    for (int item = 0; item <= kSystemColorCount; ++item) {
        const std::string label = LoadResString(
            item == kCustomItem ? IDS_CUSTOM_COLOR
                                : IDS_SYSTEM_COLOR_FIRST + static_cast<UINT>(item - 1));
        ::SendMessageA(choices, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
    }
    ::SendMessageA(slotList, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the choice for the first slot has to be shown by a
    // direct call.
    ShowSlotChoice();
    m_bShowing = true;
    SetDlgItemTextA(m_hWnd, IDC_COLORS_PICTURE,
                    m_services.Settings().m_strBackgroundPicture.c_str());
    m_bShowing = false;
    return true;
}

int CPropPageColor::SelectedSlot() const {
    return static_cast<int>(SendDlgItemMessageA(m_hWnd, IDC_COLORS_SLOTS, LB_GETCURSEL, 0, 0));
}

std::uint32_t CPropPageColor::SlotValue(int slot) const {
    return static_cast<std::uint32_t>(SendDlgItemMessageA(m_hWnd, IDC_COLORS_SLOTS, LB_GETITEMDATA,
                                                          static_cast<WPARAM>(slot), 0));
}

// Maps the slot's value to an item of the choices: kSysColorRefFirst + 5 gives item 6, which is
// system colour 5. A plain colour is put into item 0 and the list repainted, while a system colour
// leaves the last custom colour standing there. Selecting the item from code sends no notice, so
// OnChoice does not run and no colour dialog opens.
void CPropPageColor::ShowSlotChoice() {
    const int slot = SelectedSlot();
    // LB_GETCURSEL gives LB_ERR, which is -1, when nothing is selected.
    if (slot < 0)
        return;
    const std::uint32_t value = SlotValue(slot);
    HWND choices = GetDlgItem(m_hWnd, IDC_COLORS_CHOICES);
    int item = kCustomItem;
    if (IsSystemChoice(value)) {
        item = static_cast<int>(value - curvio::kSysColorRefFirst) + 1;
    } else {
        m_choices[kCustomItem] = value;
        InvalidateRect(choices, nullptr, FALSE);
    }
    ::SendMessageA(choices, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

void CPropPageColor::OnChoice() {
    const int slot = SelectedSlot();
    const int item =
        static_cast<int>(SendDlgItemMessageA(m_hWnd, IDC_COLORS_CHOICES, LB_GETCURSEL, 0, 0));
    if (slot < 0 || item < 0)
        return;
    // For item 0 this is no valid reference; the branch below replaces it.
    std::uint32_t value = curvio::kSysColorRefFirst + static_cast<std::uint32_t>(item - 1);
    if (item == kCustomItem) {
        CHOOSECOLORA choose{};
        choose.lStructSize = sizeof choose;
        choose.hwndOwner = m_hWnd;
        choose.rgbResult = m_choices[kCustomItem];
        choose.lpCustColors = m_customColors.data();
        choose.Flags = CC_FULLOPEN | CC_RGBINIT;
        // Cancel keeps the colour the dialog started with.
        if (ChooseColorA(&choose))
            m_choices[kCustomItem] = choose.rgbResult;
        // The slot takes the colour of item 0 even after Cancel, so a slot that held a system
        // colour becomes a plain one.
        value = m_choices[kCustomItem];
        InvalidateRect(GetDlgItem(m_hWnd, IDC_COLORS_CHOICES), nullptr, FALSE);
    }
    SendDlgItemMessageA(m_hWnd, IDC_COLORS_SLOTS, LB_SETITEMDATA, static_cast<WPARAM>(slot),
                        static_cast<LPARAM>(value));
    SetModified();
}

void CPropPageColor::OnBrowse() {
    FileDialogOptions options;
    options.filter = FilterFromLines(LoadResString(IDS_PICTURE_FILTER));
    options.defaultExtension = "bmp";
    options.flags = OFN_FILEMUSTEXIST;
    // The edit's EN_CHANGE marks the page modified here, as m_bShowing is not set; a cancelled
    // dialog changes nothing.
    if (std::optional<std::string> path = RunFileDialog(m_hWnd, options))
        SetDlgItemTextA(m_hWnd, IDC_COLORS_PICTURE, path->c_str());
}

// Changes the page only, not the settings. Writing item data sends no notification, so the current
// slot's choice is shown again and the page marked modified by hand.
void CPropPageColor::OnRestoreDefaults() {
    const curvio::Colors defaults;
    for (size_t slot = 0; slot < defaults.m_Colors.size(); ++slot)
        SendDlgItemMessageA(m_hWnd, IDC_COLORS_SLOTS, LB_SETITEMDATA, slot,
                            static_cast<LPARAM>(defaults.m_Colors[slot]));
    ShowSlotChoice();
    SetDlgItemTextA(m_hWnd, IDC_COLORS_PICTURE, "");
    SetModified();
}

// All slots are stored before ApplyColors is called. The picture is set on every apply, even if
// only a colour was changed. A picture that cannot be used is reported, but the page still counts
// as applied and the new colours stay.
bool CPropPageColor::OnApply() {
    CSettings& settings = m_services.Settings();
    for (size_t slot = 0; slot < settings.m_colors.m_Colors.size(); ++slot)
        settings.m_colors.m_Colors[slot] = SlotValue(static_cast<int>(slot));
    m_services.ApplyColors();
    const std::string path = DialogItemText(m_hWnd, IDC_COLORS_PICTURE);
    std::string failure;
    if (!m_services.SetBackgroundPicture(path, &failure))
        ShowResMessage(AppPrompt(), IDS_PICTURE_UNUSABLE, {path, failure}, MB_ICONEXCLAMATION);
    return true;
}

// A fresh device context has the system font selected, so the list's own font is selected to
// measure the row height, and the former one is put back before the context is released.
void CPropPageColor::Measure(MEASUREITEMSTRUCT& item) const {
    HWND choices = GetDlgItem(m_hWnd, IDC_COLORS_CHOICES);
    HDC dc = GetDC(choices);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(choices, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, "M", 1, &size);
    SelectObject(dc, previous);
    ReleaseDC(choices, dc);
    item.itemHeight = static_cast<UINT>(size.cy);
}

// Paints in layers, so the order matters: the text call with ETO_OPAQUE fills the entire row, and
// the swatch then goes over its left end. An item id of -1 stands for an empty list and draws
// nothing.
void CPropPageColor::Draw(const DRAWITEMSTRUCT& item) const {
    if (item.itemID == static_cast<UINT>(-1))
        return;
    HDC dc = item.hDC;
    const bool selected = item.itemState & ODS_SELECTED;
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    char label[128] = {};
    ::SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(label));
    const RECT& r = item.rcItem;
    SIZE extent{};
    GetTextExtentPoint32A(dc, label, static_cast<int>(strlen(label)), &extent);
    // Centres the text: in a row of 20 pixels, text 16 high starts 2 below the top.
    const int y = r.top + (r.bottom - r.top - extent.cy) / 2;
    ExtTextOutA(dc, r.left + kLabelLeft, y, ETO_CLIPPED | ETO_OPAQUE, &r, label,
                static_cast<UINT>(strlen(label)), nullptr);
    RECT swatch{r.left, r.top, r.left + kSwatchWidth, r.bottom};
    FrameRect(dc, &swatch, m_frameBrush);
    // Each InflateRect takes a pixel off every side: the frame is 29 wide, the window-coloured
    // ring 27 and the colour itself 25.
    InflateRect(&swatch, -1, -1);
    FillRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOW));
    InflateRect(&swatch, -1, -1);
    HBRUSH color = CreateSolidBrush(m_choices[item.itemID < m_choices.size() ? item.itemID : 0]);
    FillRect(dc, &swatch, color);
    DeleteObject(color);
    if (selected && GetFocus() != item.hwndItem)
        DrawFocusRect(dc, &r);
}

bool CPropPageColor::OnPageMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (msg) {
    case WM_MEASUREITEM:
        if (wParam != IDC_COLORS_CHOICES)
            return false;
        Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    case WM_DRAWITEM:
        if (wParam != IDC_COLORS_CHOICES)
            return false;
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    // Without this the swatches and the frame would keep the old system colours. The message is
    // still reported as unhandled, although the page has acted on it.
    case WM_SYSCOLORCHANGE:
        ReadSystemColors();
        InvalidateRect(GetDlgItem(m_hWnd, IDC_COLORS_CHOICES), nullptr, FALSE);
        return false;
    default:
        return false;
    }
}
