#pragma once
// What a command needs to talk to the user: the resource module's texts and message boxes.
// The application provides the real one; its message boxes choose their caption from the icon.
#include <windows.h>
#include <string>

class IUserPrompt {
public:
    virtual ~IUserPrompt() = default;
    // The string `id` of the resource module; empty when it has none.
    virtual std::string Text(UINT id) const = 0;
    // Shows a message box of `type` (MB_ flags) with the help context `helpId` (0: none) and
    // returns the button the user pressed.
    virtual int Show(const std::string& text, UINT type, DWORD helpId) = 0;
};
