/*
 * Gives the favorites tests their files on disk, a look at the screen and a window that counts
 * messages. TempFolder creates a folder of its own and hands it to RemoveTree when it goes out of
 * scope; its Make functions throw on failure, so a test does not run on with a missing file.
 * MessageCounter ties its window to the object through the user data and keeps the counts in a map
 * by message number.
 */
#include "fav_test_support.h"

#include <commctrl.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace curvio::test {

TempFolder::TempFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    static int serial = 0;
    // Process id and serial number keep the names apart, both between test programs running at
    // once and between folders in one test: ..._1, then ..._2. GetTempPathA ends its result with a
    // backslash, so none is added.
    m_path = std::string(temp) + "curvio_fav_" + std::to_string(GetCurrentProcessId()) + "_" +
             std::to_string(++serial);
    if (!CreateDirectoryA(m_path.c_str(), nullptr)) {
        throw std::runtime_error("cannot create " + m_path);
    }
}

TempFolder::~TempFolder() {
    RemoveTree(m_path);
}

void TempFolder::MakeFolder(const std::string& relative) const {
    if (!CreateDirectoryA((*this / relative).c_str(), nullptr)) {
        throw std::runtime_error("cannot create " + relative);
    }
}

void TempFolder::MakeFile(const std::string& relative, const std::string& content) const {
    // CREATE_NEW refuses an existing file, so making the same name twice throws instead of
    // silently replacing the content.
    const HANDLE file = CreateFileA((*this / relative).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot create " + relative);
    }
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

bool RootLabelShows(HWND tree) {
    RECT item{};
    // TRUE asks for the rectangle of the text alone, so buttons and lines beside the label do not
    // count. Without a root item the call fails and the answer is false.
    if (!TreeView_GetItemRect(tree, TreeView_GetRoot(tree), &item, TRUE)) {
        return false;
    }
    MapWindowPoints(tree, nullptr, reinterpret_cast<POINT*>(&item), 2);
    const HDC screen = GetDC(nullptr);
    bool shows = false;
    for (int y = item.top; y < item.bottom && !shows; ++y) {
        for (int x = item.left; x < item.right && !shows; ++x) {
            // One pixel that differs from the window background is enough, and both loops stop
            // there.
            shows = GetPixel(screen, x, y) != GetSysColor(COLOR_WINDOW);
        }
    }
    ReleaseDC(nullptr, screen);
    return shows;
}

bool FileExists(const std::string& path) {
    // Folders have attributes too, so this is true for them as well.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FileContent(const std::string& path) {
    // Binary mode keeps line ends as they are, so the text can be compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works from the inside out, because RemoveDirectoryA removes only empty folders. A path that does
// not exist is accepted, and failures to delete are not reported.
void RemoveTree(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileA(path.c_str());
        return;
    }
    WIN32_FIND_DATAA found{};
    const HANDLE find = FindFirstFileA((path + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // Each listing contains the folder itself and its parent; following them would recurse
            // without end or climb out of the tree.
            if (name != "." && name != "..") {
                RemoveTree(path + "\\" + name);
            }
        } while (FindNextFileA(find, &found));
        // An open search handle would keep the folder from being removed below.
        FindClose(find);
    }
    RemoveDirectoryA(path.c_str());
}

namespace {

constexpr char kCounterClass[] = "CurvioFavTestMessageCounter";

} // namespace

MessageCounter::MessageCounter() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kCounterClass;
    RegisterClassA(&wc); // fails harmlessly when a previous counter registered it
    m_window = CreateWindowA(kCounterClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                             nullptr);
    // Set after creation, so the messages sent during CreateWindowA find no object and go to the
    // default procedure uncounted.
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageCounter::~MessageCounter() {
    DestroyWindow(m_window);
}

int MessageCounter::Count(UINT message) const {
    // Looks the number up without operator[], which would add an entry and is not possible in a
    // const method.
    const auto found = m_counts.find(message);
    return found == m_counts.end() ? 0 : found->second;
}

LRESULT CALLBACK MessageCounter::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MessageCounter*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Counts timers and everything from WM_USER up, which takes in application and registered
    // messages. Those end here; the rest gets default handling.
    if (self && (message >= WM_USER || message == WM_TIMER)) {
        ++self->m_counts[message];
        if (self->onMessage) {
            self->onMessage(message, wParam);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace curvio::test
