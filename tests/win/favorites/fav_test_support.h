#pragma once
// What the favorites window tests share: a folder tree of their own in the temporary folder
// (removed with everything in it at the end), and a hidden window that counts the messages
// posted to it.
#include <windows.h>

#include <functional>
#include <map>
#include <string>

namespace curvio::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return m_path + "\\" + relative; }

    void MakeFolder(const std::string& relative) const;
    void MakeFile(const std::string& relative, const std::string& content = "x") const;

private:
    std::string m_path;
};

bool FileExists(const std::string& path);

// Whether the label of a tree control's root item shows on the screen: the window system may
// still be busy showing a new window when a test takes its picture.
bool RootLabelShows(HWND tree);
// The bytes of a file as text; empty when it cannot be read.
std::string FileContent(const std::string& path);

// Deletes a file or a folder with everything inside it.
void RemoveTree(const std::string& path);

class MessageCounter {
public:
    MessageCounter();
    ~MessageCounter();
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;

    HWND Window() const { return m_window; }
    // Called for every counted message, after counting (the main frame's part in a test).
    std::function<void(UINT message, WPARAM wParam)> onMessage;
    int Count(UINT message) const;
    void Reset() { m_counts.clear(); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_window;
    std::map<UINT, int> m_counts;
};

} // namespace curvio::test
