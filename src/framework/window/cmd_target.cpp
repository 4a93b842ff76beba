#include "framework/window/cmd_target.h"

void CCmdUI::Enable(bool on) {
    m_bEnableChanged = true;
    if (m_hMenu)
        EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
}

void CCmdUI::SetCheck(int check) {
    if (m_hMenu)
        CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetRadio(bool on) {
    if (m_hMenu && on)
        CheckMenuRadioItem(m_hMenu, m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
    else
        SetCheck(on ? 1 : 0);
}

void CCmdUI::SetText(const std::string& text) {
    if (!m_hMenu)
        return;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<char*>(text.c_str());
    SetMenuItemInfoA(m_hMenu, m_nIndex, TRUE, &info);
}

bool CCmdTarget::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) {
    for (const Entry& entry : m_entries) {
        if (id < entry.first || id > entry.last || entry.notify != (request == CmdRequest::Notify))
            continue;
        switch (request) {
        case CmdRequest::Execute:
        case CmdRequest::Notify:
            if (!entry.command)
                continue;
            entry.command(id);
            return true;
        case CmdRequest::Update:
            if (!entry.update || !ui)
                continue;
            entry.update(*ui);
            return true;
        case CmdRequest::Probe:
            if (entry.command)
                return true;
            continue;
        }
    }
    return false;
}

void CCmdTarget::MapCommand(UINT id, std::function<void()> handler) {
    m_entries.push_back({id, id, [h = std::move(handler)](UINT) { h(); }, {}, false});
}

void CCmdTarget::MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
    m_entries.push_back({first, last, std::move(handler), {}, false});
}

void CCmdTarget::MapNotify(UINT controlId, UINT code, std::function<void()> handler) {
    UINT key = NotifyKey(controlId, code);
    m_entries.push_back({key, key, [h = std::move(handler)](UINT) { h(); }, {}, true});
}

void CCmdTarget::MapUpdate(UINT id, std::function<void(CCmdUI&)> handler) {
    m_entries.push_back({id, id, {}, std::move(handler), false});
}

void CCmdTarget::MapUpdateRange(UINT first, UINT last, std::function<void(CCmdUI&)> handler) {
    m_entries.push_back({first, last, {}, std::move(handler), false});
}
