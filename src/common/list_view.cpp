#include "common/list_view.h"

#include "framework/system/resource_module.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

std::string ListViewText(HWND list, int row, int column) {
    // The control copies at most the buffer's size; names and command lines stay below it.
    std::vector<char> text(1024, '\0');
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    return text.data();
}

void SetListViewText(HWND list, int row, int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
}

void InsertListViewColumn(HWND list, int column, UINT headerId, int format) {
    const std::string header = LoadResString(headerId);
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_SUBITEM | LVCF_FMT;
    info.fmt = format;
    info.pszText = const_cast<char*>(header.c_str());
    info.iSubItem = column;
    ::SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&info));
}

int ListViewRowCount(HWND list) {
    return static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

int ListViewSelection(HWND list) {
    return static_cast<int>(
        ::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void SelectListViewRow(HWND list, int row) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    ::SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

int TextWidth(HDC dc, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void FillListBox(HWND list, const std::vector<std::string>& texts) {
    constexpr int kExtentMargin = 4;
    HDC dc = GetDC(list);
    HWND dialog = GetParent(list);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(dialog, WM_GETFONT, 0, 0)));
    int extent = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto row =
            ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i].c_str()));
        ::SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(i));
        extent = std::max(extent, TextWidth(dc, texts[i]));
    }
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    ::SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent + kExtentMargin), 0);
}
