#pragma once
// Typed handlers for the notifications of child controls. Each control's notification is bound
// to a handler of its own that gets what the notification is about (the chosen item of a combo
// box), instead of one handler sorting control ids and notification codes; a command target
// registers the bindings with MapNotify.
#include <windows.h>

#include <functional>

struct ControlNotify {
    UINT controlId;
    UINT code;
    std::function<void()> handler;
};

// CBN_SELENDOK of the combo box `controlId`: `handler` gets the index of its selected item
// (CB_ERR when it has none). `combo` is read when the notification arrives, so the box may be
// created after the binding.
ControlNotify ComboChoice(UINT controlId, const HWND& combo,
                          std::function<void(int index)> handler);

// CBN_EDITCHANGE of the combo box `controlId`: its text was typed.
ControlNotify ComboEdit(UINT controlId, std::function<void()> handler);

// EN_CHANGE of the edit `controlId`: its text changed.
ControlNotify EditChange(UINT controlId, std::function<void()> handler);
