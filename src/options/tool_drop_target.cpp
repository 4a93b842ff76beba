#include "options/tool_drop_target.h"

#include "resources/window_messages.h"

#include <commctrl.h>

namespace {

constexpr DWORD kEffects = DROPEFFECT_COPY | DROPEFFECT_LINK;

// The dragged text, or nothing when the data holds none.
std::string DroppedText(IDataObject* data) {
    FORMATETC format{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (!data || FAILED(data->GetData(&format, &medium)))
        return {};
    std::string text;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        const SIZE_T size = GlobalSize(medium.hGlobal);
        if (const auto* chars = static_cast<const char*>(GlobalLock(medium.hGlobal))) {
            text.assign(chars, strnlen(chars, size));
            GlobalUnlock(medium.hGlobal);
        }
    }
    ReleaseStgMedium(&medium);
    return text;
}

bool Offers(IDataObject* data, CLIPFORMAT format) {
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return data && data->QueryGetData(&wanted) == S_OK;
}

} // namespace

bool CToolDropTarget::RowAt(POINTL screen, int& row) const {
    POINT client{screen.x, screen.y};
    ScreenToClient(Window(), &client);
    RECT area;
    GetClientRect(Window(), &area);
    if (!PtInRect(&area, client))
        return false;
    LVHITTESTINFO hit{};
    hit.pt = client;
    row = static_cast<int>(SendMessageA(Window(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return true;
}

void CToolDropTarget::Highlight(int row) const {
    LVITEMA item{};
    item.stateMask = LVIS_DROPHILITED;
    SendMessageA(Window(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&item));
    if (row >= 0) {
        item.state = LVIS_DROPHILITED;
        SendMessageA(Window(), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
    }
}

HRESULT CToolDropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) {
    m_bUsable = Offers(data, CF_HDROP) || Offers(data, CF_TEXT);
    return DragOver(keys, point, effect);
}

HRESULT CToolDropTarget::DragOver(DWORD, POINTL point, DWORD* effect) {
    int row = -1;
    const bool inside = m_bUsable && RowAt(point, row);
    Highlight(inside ? row : -1);
    if (effect)
        *effect = inside ? (*effect & kEffects) : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CToolDropTarget::DragLeave() {
    Highlight(-1);
    m_bUsable = false;
    return S_OK;
}

HRESULT CToolDropTarget::Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) {
    Highlight(-1);
    int row = -1;
    const std::vector<std::string> paths = FileListOf(data);
    std::string dropped = paths.empty() ? DroppedText(data) : paths.front();
    if (dropped.empty() || !RowAt(point, row)) {
        if (effect)
            *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    // The row under the pointer becomes the selected one, so the new tool goes after it.
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(Window(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(&item));
    if (row >= 0) {
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(Window(), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
    }
    SetFocus(Window());
    m_dropped = std::move(dropped);
    if (effect)
        *effect &= kEffects;
    PostMessageA(m_hPage, WM_TOOL_DROPPED, 1, 0);
    return S_OK;
}
