#pragma once
// The server side of the shell's DDE conversation for opening documents: the main frame
// answers WM_DDE_INITIATE for the application's name and the topic "system", and runs
// [open("path")] executes through the application's OpenDocumentFile.
#include <windows.h>
#include <string>

class CDdeShellOpen {
public:
    // Answers for service `application` (compared without case).
    explicit CDdeShellOpen(std::string application);

    // Handles a DDE message sent to `server`; false for messages that are not DDE messages.
    bool HandleMessage(HWND server, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    void OnInitiate(HWND server, HWND client, ATOM application, ATOM topic);
    void OnExecute(HWND server, HWND client, LPARAM lParam);

    std::string m_application;
};
