/*
 * Builds the tip's windows in code, fills a list with the titles and shows one tip at a time. The
 * boxes and the tips both have to be there before ShowTip fills one in. The buttons and the list
 * all go through ShowTip, which keeps the current index in the options object shared with the
 * caller. The fonts and the brush belong to the dialog until its destructor, while WM_DESTROY
 * writes the closing state to the options.
 */
#include "mainframe/tip_dialog.h"

#include "framework/system/resource_module.h"
#include "framework/system/section_file_io.h"
#include "framework/system/wait_cursor.h"
#include "resources/resource_ids.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kMargin = 12;
// The template's controls sit in this band below the frame.
constexpr int kControlsHeight = 66;
// The title box leaves this much of the frame below it to the text box.
constexpr int kTextHeight = 130;
constexpr int kTextGap = 10;
constexpr int kTitleFontHeight = 16;
constexpr int kTextFontHeight = 14;
constexpr int kFrameId = 0xFFFF;

// A negative height asks for the character height rather than the cell height. The zeroed
// structure and the limit of LF_FACESIZE - 1 keep a long face name terminated.
HFONT CreateTipFont(const std::string& face, BYTE charset, int height, int weight) {
    LOGFONTA font{};
    font.lfHeight = -height;
    font.lfWeight = weight;
    font.lfCharSet = charset;
    std::strncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

// A read-only edit box asks for its colours with WM_CTLCOLORSTATIC, so OnDialogMessage can treat
// it like the static frame.
HWND CreateTipBox(HWND dialog, int id, const RECT& rc, HFONT font) {
    HWND box = CreateWindowExA(0, "EDIT", "",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_READONLY | ES_MULTILINE |
                                   ES_WANTRETURN,
                               rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (box && font)
        SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return box;
}
} // namespace

CTipDialog::CTipDialog(HWND parent, curvio::GeneralOptions& options,
                       const std::string& programFolder)
    : CDialogEx(IDD_TIP, parent), m_options(options),
      m_strPath(programFolder + "\\" + LoadResString(IDS_TIPS_FILE)) {}

CTipDialog::~CTipDialog() {
    if (m_hTitleFont)
        DeleteObject(m_hTitleFont);
    if (m_hTextFont)
        DeleteObject(m_hTextFont);
    if (m_hWindowBrush)
        DeleteObject(m_hWindowBrush);
}

bool CTipDialog::OnInitDialog() {
    CWaitCursor wait;
    // The base gives the template's controls the dialog font; the tip's boxes made afterwards
    // keep their own.
    CDialogEx::OnInitDialog();
    CreateTipWindows();
    CheckDlgButton(m_hWnd, IDC_TIP_AT_STARTUP,
                   m_options.m_bTipsAtStartup ? BST_CHECKED : BST_UNCHECKED);
    ReadTips();
    ShowTip(m_options.m_nNextTip);
    // The focus on Close keeps the tip's text from showing selected.
    SetFocus(GetDlgItem(m_hWnd, IDOK));
    // False tells the dialog manager that the focus has been set here; true would move it to the
    // default control.
    return false;
}

void CTipDialog::CreateTipWindows() {
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    InflateRect(&rc, -kMargin, -kMargin);
    rc.bottom -= kControlsHeight;
    // Clipping the boxes above it keeps the frame's background from painting over them.
    m_hFrame = CreateWindowExA(
        WS_EX_STATICEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS,
        rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_hWnd,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFrameId)), nullptr, nullptr);

    const std::string face = LoadResString(IDS_DIALOG_FACE_FALLBACK);
    const auto charset =
        static_cast<BYTE>(std::strtol(LoadResString(IDS_DIALOG_CHARSET).c_str(), nullptr, 10));
    m_hTitleFont = CreateTipFont(face, charset, kTitleFontHeight, FW_BOLD);
    m_hTextFont = CreateTipFont(face, charset, kTextFontHeight, FW_NORMAL);

    // For a client area of 400 by 300 the frame runs from 12,12 to 388,222. Inside it the title
    // box gets 24,24 to 376,80 and the text box 24,90 to 376,210, so the gap comes out of the text
    // box's share: it is 120 high, not 130.
    InflateRect(&rc, -kMargin, -kMargin);
    rc.bottom -= kTextHeight;
    m_hTitle = CreateTipBox(m_hWnd, IDC_TIP_TITLE, rc, m_hTitleFont);
    const RECT text{rc.left, rc.bottom + kTextGap, rc.right, rc.bottom + kTextHeight};
    m_hText = CreateTipBox(m_hWnd, IDC_TIP_TEXT, text, m_hTextFont);
    // WS_CLIPSIBLINGS leaves out only siblings higher in the z-order, so the frame has to lie
    // below both boxes.
    if (m_hFrame)
        SetWindowPos(m_hFrame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    m_hWindowBrush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    RepaintTip();
}

void CTipDialog::ReadTips() {
    // An unreadable file shows as no tips, as a missing one does.
    curvio::SectionFile file;
    LoadSectionFile(m_strPath, file);
    m_tips = curvio::ReadTips(file, LoadResString(IDS_TIPS_TEXT_KEY));
    HWND list = GetDlgItem(m_hWnd, IDC_TIP_LIST);
    // ShowTip and the list's handler use one number as list position and as index in m_tips, so
    // the titles are added in the order of the vector.
    for (const curvio::Tip& tip : m_tips)
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tip.title.c_str()));
}

void CTipDialog::ShowTip(int index) {
    // The previous button can pass -1 and a reopened dialog an index past the last tip. The
    // wrapped value is stored first, since the code below reads it back.
    m_options.m_nNextTip = curvio::WrapTipIndex(index, m_tips.size());
    std::string caption = LoadResString(IDS_TIP_CAPTION);
    std::string title, text;
    if (m_tips.empty()) {
        title = LoadResString(IDS_CAPTION_ERROR);
        text = FormatResString(IDS_TIPS_NONE, m_strPath.c_str());
    } else {
        const auto index = static_cast<std::size_t>(m_options.m_nNextTip);
        SendDlgItemMessageA(m_hWnd, IDC_TIP_LIST, CB_SETCURSEL, index, 0);
        caption += " - " + std::to_string(index + 1);
        title = m_tips[index].title;
        text = m_tips[index].text;
    }
    ::SetWindowTextA(m_hWnd, caption.c_str());
    SetDlgItemTextA(m_hWnd, IDC_TIP_TITLE, title.c_str());
    SetDlgItemTextA(m_hWnd, IDC_TIP_TEXT, text.c_str());
    const bool browse = m_tips.size() > 1;
    EnableWindow(GetDlgItem(m_hWnd, IDC_TIP_PREVIOUS), browse);
    EnableWindow(GetDlgItem(m_hWnd, IDC_TIP_NEXT), browse);
}

void CTipDialog::RepaintTip() {
    for (HWND window : {m_hFrame, m_hTitle, m_hText})
        if (window)
            InvalidateRect(window, nullptr, TRUE);
}

// Zero, for another control or a missing brush, leaves the colours to default handling. The
// background colour matches the brush so that no differing patches show behind the text.
INT_PTR CTipDialog::TipColors(HWND control, HDC dc) const {
    if (!m_hWindowBrush || (control != m_hFrame && control != m_hTitle && control != m_hText))
        return 0;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<INT_PTR>(m_hWindowBrush);
}

bool CTipDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_TIP_PREVIOUS:
        ShowTip(m_options.m_nNextTip - 1);
        return true;
    case IDC_TIP_NEXT:
        ShowTip(m_options.m_nNextTip + 1);
        return true;
    case IDC_TIP_LIST:
        if (HIWORD(wParam) == CBN_SELCHANGE) {
            const auto chosen = SendDlgItemMessageA(m_hWnd, IDC_TIP_LIST, CB_GETCURSEL, 0, 0);
            if (chosen != CB_ERR)
                ShowTip(static_cast<int>(chosen));
        }
        return true;
    default:
        return CDialogEx::OnCommand(wParam, lParam);
    }
}

bool CTipDialog::OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (msg) {
    case WM_CTLCOLORSTATIC:
        result = TipColors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
        return result != 0;
    case WM_SYSCOLORCHANGE:
        // The brush keeps the colour it was made with, so a change of system colours needs a new
        // one and a repaint.
        if (m_hWindowBrush)
            DeleteObject(m_hWindowBrush);
        m_hWindowBrush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
        RepaintTip();
        return false;
    // The child windows still exist during WM_DESTROY, so the check box can be read. The index is
    // stored unwrapped: closing on the last of 5 tips, index 4, leaves 5, which ShowTip wraps at
    // the next opening.
    case WM_DESTROY:
        m_options.m_bTipsAtStartup = IsDlgButtonChecked(m_hWnd, IDC_TIP_AT_STARTUP) == BST_CHECKED;
        m_options.m_nNextTip = static_cast<std::int16_t>(m_options.m_nNextTip + 1);
        return false;
    default:
        return CDialogEx::OnDialogMessage(msg, wParam, lParam, result);
    }
}
