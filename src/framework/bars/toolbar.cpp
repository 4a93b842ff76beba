#include "framework/bars/toolbar.h"

#include "framework/docview/frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/docview/view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr int kSeparatorWidth = 6;
// The colour the toolbar bitmaps paint their background with.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);

struct ToolBarResource {
    int width = 0;
    int height = 0;
    std::vector<UINT> ids; // 0 for a separator
};

// A toolbar resource comes in one of two layouts: 16-bit fields (version 1, image width and
// height, item count, item ids), or the 32-bit fields windres writes (image width and height,
// item count, item ids) without a version. The sizes must match exactly.
bool ParseToolBarResource(const BYTE* data, DWORD size, ToolBarResource& out) {
    auto word = [&](DWORD offset) {
        WORD value;
        std::memcpy(&value, data + offset, sizeof value);
        return value;
    };
    auto dword = [&](DWORD offset) {
        DWORD value;
        std::memcpy(&value, data + offset, sizeof value);
        return value;
    };
    if (size >= 8 && word(0) == 1 && size == 8 + 2u * word(6)) {
        out.width = word(2);
        out.height = word(4);
        for (DWORD i = 0; i < word(6); ++i)
            out.ids.push_back(word(8 + 2 * i));
    } else if (size >= 12 && dword(8) < 0x10000 && size == 12 + 4 * dword(8)) {
        out.width = static_cast<int>(dword(0));
        out.height = static_cast<int>(dword(4));
        for (DWORD i = 0; i < dword(8); ++i)
            out.ids.push_back(dword(12 + 4 * i));
    } else {
        return false;
    }
    return out.width > 0 && out.height > 0 && out.width < 256 && out.height < 256;
}
} // namespace

CToolBar::~CToolBar() {
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    if (m_images)
        ImageList_Destroy(m_images);
}

bool CToolBar::Create(HWND parent, DWORD controlStyle, DWORD barStyle, UINT id) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | CCS_NOPARENTALIGN |
                  CCS_NORESIZE | CCS_NODIVIDER | controlStyle;
    if (barStyle & CBRS_TOOLTIPS)
        style |= TBSTYLE_TOOLTIPS;
    if (!CreateControl(TOOLBARCLASSNAMEA, style, parent, id))
        return false;
    m_dwBarStyle = barStyle;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(GetDockSiteWindow()));
    ResetSizes();
    return true;
}

void CToolBar::ResetSizes() {
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(m_sizeImage.cx, m_sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_sizeButton.cx, m_sizeButton.cy));
}

bool CToolBar::LoadToolBar(UINT id) {
    HINSTANCE module = GetResourceHandle();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(241));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    DWORD size = found ? SizeofResource(module, found) : 0;
    ToolBarResource resource;
    if (!data || !ParseToolBarResource(data, size, resource))
        return false;

    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return false;
    m_sizeImage = SIZE{resource.width, resource.height};
    m_sizeButton = SIZE{resource.width + 7, resource.height + 7};
    if (m_images)
        ImageList_Destroy(m_images);
    m_images = ImageList_Create(resource.width, resource.height, ILC_COLOR24 | ILC_MASK, 8, 4);
    ImageList_AddMasked(m_images, bitmap, kMaskColour);
    DeleteObject(bitmap);
    SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images));
    ResetSizes();

    while (SendMessage(TB_BUTTONCOUNT) > 0)
        SendMessage(TB_DELETEBUTTON, 0);
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (UINT command : resource.ids) {
        TBBUTTON button{};
        if (command == 0) {
            button.iBitmap = kSeparatorWidth;
            button.fsStyle = BTNS_SEP;
        } else {
            button.iBitmap = image++;
            button.idCommand = static_cast<int>(command);
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = BTNS_BUTTON;
        }
        buttons.push_back(button);
    }
    SendMessage(TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    return true;
}

int CToolBar::GetCount() const {
    return static_cast<int>(SendMessage(TB_BUTTONCOUNT));
}

UINT CToolBar::GetItemID(int index) const {
    TBBUTTON button{};
    if (!SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button)))
        return 0;
    return static_cast<UINT>(button.idCommand);
}

int CToolBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemID(i) == id)
            return i;
    return -1;
}

RECT CToolBar::GetItemRect(int index) const {
    RECT rect{};
    SendMessage(TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

bool CToolBar::SetPlaceholder(int index, UINT id, int width) {
    if (index < 0 || index >= GetCount())
        return false;
    SendMessage(TB_DELETEBUTTON, index);
    TBBUTTON button{};
    button.iBitmap = width;
    button.idCommand = static_cast<int>(id);
    button.fsStyle = BTNS_SEP;
    return SendMessage(TB_INSERTBUTTONA, index, reinterpret_cast<LPARAM>(&button)) != 0;
}

void CToolBar::AddControl(int index, HWND control, int offset) {
    m_controls.push_back({index, control, offset});
    PositionControls();
}

void CToolBar::PositionControls() {
    for (const Control& control : m_controls) {
        RECT item = GetItemRect(control.index);
        RECT own{};
        GetWindowRect(control.wnd, &own);
        // Controls are centred on the button row; lists keep their drop-down height.
        int height = static_cast<int>(::SendMessageA(control.wnd, CB_GETITEMHEIGHT, -1, 0));
        int shown = height > 0 ? height + 6 : static_cast<int>(own.bottom - own.top);
        int top = static_cast<int>(item.top) +
                  std::max(0, (static_cast<int>(m_sizeButton.cy) - shown) / 2);
        SetWindowPos(control.wnd, nullptr, item.left + control.offset, top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

std::vector<curvio::ToolItem> CToolBar::ReadItems() const {
    std::vector<curvio::ToolItem> items;
    for (int i = 0; i < GetCount(); ++i) {
        TBBUTTON button{};
        SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        curvio::ToolItem item;
        item.separator = (button.fsStyle & BTNS_SEP) != 0;
        item.hidden = (button.fsState & TBSTATE_HIDDEN) != 0;
        item.wrap = (button.fsState & TBSTATE_WRAP) != 0;
        item.width = item.separator ? static_cast<int>(button.iBitmap) : 0;
        items.push_back(item);
    }
    return items;
}

void CToolBar::WriteWraps(const std::vector<curvio::ToolItem>& items) {
    bool changed = false;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        TBBUTTON button{};
        SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        BYTE state = button.fsState;
        BYTE wanted =
            items[static_cast<size_t>(i)].wrap ? (state | TBSTATE_WRAP) : (state & ~TBSTATE_WRAP);
        if (wanted != state) {
            TBBUTTONINFOA info{};
            info.cbSize = sizeof info;
            info.dwMask = TBIF_BYINDEX | TBIF_STATE;
            info.fsState = wanted;
            SendMessage(TB_SETBUTTONINFOA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
            changed = true;
        }
    }
    if (changed)
        SendMessage(TB_AUTOSIZE);
    PositionControls();
}

RECT CToolBar::InsideBorders(bool horz, bool) const {
    if (horz)
        return RECT{m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder};
    return RECT{m_cyTopBorder, m_cxLeftBorder, m_cyBottomBorder, m_cxRightBorder};
}

SIZE CToolBar::CalcLayout(int length, DWORD mode, bool write) {
    std::vector<curvio::ToolItem> items = ReadItems();
    curvio::BarSize button{m_sizeButton.cx, m_sizeButton.cy};
    bool horz = (mode & LM_HORZ) != 0 || (mode & LM_HORZDOCK) != 0;
    // The docking modes ask for the bar docked, every other mode for it floating.
    bool docked = (mode & (LM_HORZDOCK | LM_VERTDOCK)) != 0;
    RECT borders = InsideBorders(horz && !(mode & LM_VERTDOCK), !docked);
    int borderX = borders.left + borders.right;
    int borderY = borders.top + borders.bottom;
    curvio::BarSize content;
    if (mode & LM_HORZDOCK) {
        WrapTools(items, 32767, button);
        content = CalcToolSize(items, button);
    } else if (mode & LM_VERTDOCK) {
        WrapTools(items, 0, button);
        content = CalcToolSize(items, button);
    } else if (mode & LM_MRUWIDTH) {
        content = WrapToNarrowest(items, m_nMRUWidth - borderX, button);
    } else if (mode & LM_LENGTHY) {
        content = WrapToHeight(items, length - borderY, button);
    } else {
        content = WrapToNarrowest(items, length - borderX, button);
    }
    if (write && (mode & (LM_COMMIT | LM_HORZDOCK | LM_VERTDOCK))) {
        if ((mode & LM_COMMIT) && !(mode & (LM_HORZDOCK | LM_VERTDOCK)))
            m_nMRUWidth = content.cx + borderX;
        WriteWraps(items);
    }
    SIZE extra = ExtraLayoutSize();
    return SIZE{content.cx + borderX + extra.cx, content.cy + borderY + extra.cy};
}

SIZE CToolBar::CalcFixedLayout(bool, bool horz) {
    return CalcLayout(-1, horz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK, true);
}

SIZE CToolBar::CalcDynamicLayout(int length, DWORD mode) {
    return CalcLayout(length, mode, true);
}

SIZE CToolBar::MeasureLayout(int length, DWORD mode) {
    return CalcLayout(length, mode & ~LM_COMMIT, false);
}

namespace {
// A toolbar button's state as the update handlers see it.
class CToolCmdUI : public CCmdUI {
public:
    CToolCmdUI(UINT id, HWND toolbar) : CCmdUI(id), m_toolbar(toolbar) {}
    void Enable(bool on) override {
        m_bEnableChanged = true;
        SendMessageA(m_toolbar, TB_ENABLEBUTTON, m_nID, MAKELPARAM(on ? TRUE : FALSE, 0));
    }
    void SetCheck(int check) override {
        SendMessageA(m_toolbar, TB_CHECKBUTTON, m_nID, MAKELPARAM(check ? TRUE : FALSE, 0));
    }
    void SetRadio(bool on) override { SetCheck(on ? 1 : 0); }
    void SetText(const std::string&) override {}

private:
    HWND m_toolbar;
};
} // namespace

void CToolBar::OnUpdateCmdUI(CCmdTarget* target, bool disableIfNoHandler) {
    for (int i = 0; i < GetCount(); ++i) {
        TBBUTTON button{};
        SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        if ((button.fsStyle & BTNS_SEP) || button.idCommand == 0)
            continue;
        UINT id = static_cast<UINT>(button.idCommand);
        CToolCmdUI ui(id, m_hWnd);
        if (!target->OnCmdMsg(id, CmdRequest::Update, &ui) && disableIfNoHandler)
            ui.Enable(target->OnCmdMsg(id, CmdRequest::Probe, nullptr));
    }
}

int CToolBar::OnToolHitTest(POINT point) const {
    HWND child = ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
    if (child && child != m_hWnd) {
        int id = GetDlgCtrlID(child);
        return id != 0 ? id : -1;
    }
    for (int i = 0; i < GetCount(); ++i) {
        TBBUTTON button{};
        SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        if (button.fsStyle & BTNS_SEP)
            continue;
        RECT rect = GetItemRect(i);
        if (PtInRect(&rect, point))
            return button.idCommand != 0 ? button.idCommand : -1;
    }
    return -1;
}

bool CToolBar::OnToolTipText(NMHDR* header, LRESULT& result) {
    UINT id = static_cast<UINT>(header->idFrom);
    // The frame's active view may word the tip itself.
    if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandle(GetDockSiteWindow()))) {
        CFrameWnd* active = frame->GetActiveFrame();
        CView* view = active ? active->GetActiveView() : nullptr;
        if (view &&
            view->SendMessage(WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header))) {
            result = 0;
            return true;
        }
    }
    if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        m_tipA = CommandTip(id).substr(0, 79);
        info->lpszText = m_tipA.data();
        info->hinst = nullptr;
    } else {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        std::string tip = CommandTip(id).substr(0, 79);
        int count = MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, nullptr, 0);
        m_tipW.assign(static_cast<size_t>(std::max(count, 1)), L'\0');
        MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, m_tipW.data(), count);
        info->lpszText = m_tipW.data();
        info->hinst = nullptr;
    }
    result = 0;
    return true;
}

void CToolBar::OnFlyBy() {
    if (!(m_dwBarStyle & CBRS_FLYBY))
        return;
    int hot = static_cast<int>(SendMessage(TB_GETHOTITEM));
    UINT id = hot >= 0 ? GetItemID(hot) : 0;
    if (id == m_lastFlyBy)
        return;
    m_lastFlyBy = id;
    if (HWND frame = GetDockSiteWindow())
        ::SendMessageA(frame, WM_SETMESSAGESTRING, id, 0);
}

LRESULT CToolBar::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT result = 0;
        if ((header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW) &&
            OnToolTipText(header, result))
            return result;
        break;
    }
    case WM_MOUSEMOVE: {
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        OnFlyBy();
        return result;
    }
    case WM_MOUSELEAVE: {
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        OnFlyBy();
        return result;
    }
    case WM_HELPHITTEST: {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        int id = OnToolHitTest(point);
        return id == -1 ? kHelpIdNone : kHelpIdCommandBase + id;
    }
    case WM_SIZE: {
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        PositionControls();
        return result;
    }
    default:
        break;
    }
    return CControlBar::WindowProc(msg, wParam, lParam);
}
