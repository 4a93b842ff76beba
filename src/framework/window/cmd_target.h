#pragma once
// Command targets: objects that handle command ids and answer update requests for the menu
// items and buttons that issue them. Handlers are registered in the constructor of the class
// that owns them; routing between targets (view, document, frames, application) is done by
// overriding OnCmdMsg.
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

// The state of one user-interface element that issues a command. Menus use this class; other
// elements (toolbar buttons) derive from it.
class CCmdUI {
public:
    CCmdUI(UINT id, HMENU menu = nullptr, UINT index = 0)
        : m_nID(id), m_hMenu(menu), m_nIndex(index) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool on = true);
    // 0 unchecked, 1 checked.
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(bool on = true);
    virtual void SetText(const std::string& text);

    UINT m_nID;
    HMENU m_hMenu;
    UINT m_nIndex;
    bool m_bEnableChanged = false;
};

enum class CmdRequest {
    Execute, // run the handler
    Update,  // run the update handler with the element's CCmdUI
    Probe,   // only report whether a handler exists
    Notify,  // a control notification; the id is NotifyKey(control id, code)
};

constexpr UINT NotifyKey(UINT controlId, UINT code) {
    return (code << 16) | (controlId & 0xFFFF);
}

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Returns true when the command was handled (Execute), updated (Update) or has a handler
    // (Probe) in this target or in one it routes to.
    virtual bool OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui);

protected:
    void MapCommand(UINT id, std::function<void()> handler);
    void MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
    void MapUpdate(UINT id, std::function<void(CCmdUI&)> handler);
    void MapUpdateRange(UINT first, UINT last, std::function<void(CCmdUI&)> handler);
    // A notification `code` (CBN_SELCHANGE, EN_CHANGE, ...) from the control `controlId`.
    void MapNotify(UINT controlId, UINT code, std::function<void()> handler);

private:
    struct Entry {
        UINT first;
        UINT last;
        std::function<void(UINT)> command;
        std::function<void(CCmdUI&)> update;
        bool notify = false;
    };
    std::vector<Entry> m_entries;
};
