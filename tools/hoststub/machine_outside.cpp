/*
 * Fetches MIDI file images from the clipboard or from disk and calls functions in helper libraries
 * for a running program. The window and the sender's folder are state set beforehand and used by
 * later calls. The readers note a failure as text, release what they hold and only then throw it
 * as HostFailure. Libraries stay loaded from their first use until the object is destroyed, so
 * they keep their own state between calls.
 */
#include "machine_outside.h"

#include "system_text.h"

#include <cctype>

namespace curvio::stub {

namespace {

constexpr size_t kMaxImage = 64u << 20; // larger files are no MIDI file this host takes
constexpr size_t kMaxArgs = 4;

using cal::HostFailure;

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may have.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsPlainDllName(const std::string& name) {
    // Five characters is the shortest name possible, such as "x.dll". Refusing separators and the
    // colon keeps folders and drives out of the name.
    if (name.size() < 5 || name.size() >= MAX_PATH || name.find_first_of("\\/:") != name.npos)
        return false;
    return Lower(name.substr(name.size() - 4)) == ".dll";
}

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string OwnFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A returned length of MAX_PATH means the path was cut off, so it counts as unknown, and Load
    // then leaves this folder out.
    return length && length < MAX_PATH ? FolderOf(std::string(path, length)) : std::string();
}

// The clipboard may be open in another process for a moment.
bool OpenClipboardSoon(HWND window) {
    // Blocks the calling thread for about a second at most: 50 tries, 20 ms apart.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(window))
            return true;
        Sleep(20);
    }
    return false;
}

// Exported functions take 32-bit integers and return one, in the system's calling convention.
template <typename... Args> int32_t CallExport(FARPROC proc, Args... args) {
    using Fn = LONG(WINAPI*)(Args...);
    // The number of arguments must match the export: on 32-bit x86 a WINAPI function removes its
    // own arguments from the stack.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc))(args...);
}

} // namespace

std::string FolderOf(const std::string& path) {
    // The separator itself is dropped, so a file in a drive's root gives "C:", and Load puts the
    // backslash back.
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

MachineOutside::MachineOutside(std::vector<std::string> dllDirs)
    : m_dllDirs(std::move(dllDirs)), m_ownFolder(OwnFolder()) {}

MachineOutside::~MachineOutside() {
    // Each entry stands for one successful load, so one FreeLibrary per entry balances it.
    for (const auto& [path, module] : m_loaded)
        FreeLibrary(module);
}

std::vector<uint8_t> MachineOutside::ClipboardMidi() {
    // Windows returns the same number for a name already registered, so asking again on every call
    // is fine.
    const UINT format = RegisterClipboardFormatA("Standard MIDI File");
    if (!format)
        throw HostFailure("the clipboard format \"Standard MIDI File\" cannot be registered");
    if (!OpenClipboardSoon(m_window))
        throw HostFailure("the clipboard cannot be opened: " + SystemText(GetLastError()));
    std::vector<uint8_t> image;
    std::string failure;
    // The clipboard owns this handle: it is not freed here, and its bytes must be copied before
    // the clipboard is closed.
    if (HANDLE data = GetClipboardData(format)) {
        if (const void* bytes = GlobalLock(data)) {
            const auto* begin = static_cast<const uint8_t*>(bytes);
            // GlobalSize may be larger than what the sender asked for, so the image can end in
            // extra bytes; the MIDI reader stops after the last declared track.
            image.assign(begin, begin + GlobalSize(data));
            GlobalUnlock(data);
        } else {
            failure = "the clipboard's MIDI file cannot be read";
        }
    } else {
        failure = "the clipboard holds no Standard MIDI File";
    }
    // Must come before the throw, since other processes cannot open the clipboard while this one
    // holds it.
    CloseClipboard();
    if (!failure.empty())
        throw HostFailure(failure);
    return image;
}

std::vector<uint8_t> MachineOutside::ReadFile(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw HostFailure("cannot open " + path + ": " + SystemText(GetLastError()));
    LARGE_INTEGER size{};
    std::vector<uint8_t> bytes;
    // The text takes in the system's error code before CloseHandle has a chance to change it.
    std::string failure;
    if (!GetFileSizeEx(file, &size)) {
        failure = "cannot read " + path + ": " + SystemText(GetLastError());
    } else if (static_cast<unsigned long long>(size.QuadPart) > kMaxImage) {
        failure = path + " is larger than 64 MB";
    } else {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        // The leading :: picks the Windows function; without it the name would mean this method.
        if (!::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
            read != bytes.size())
            failure = "cannot read " + path + ": " + SystemText(GetLastError());
    }
    CloseHandle(file);
    if (!failure.empty())
        throw HostFailure(failure);
    return bytes;
}

HMODULE MachineOutside::Load(const std::string& library) {
    if (!IsPlainDllName(library))
        throw HostFailure("dllcall needs the file name of a .dll without a folder, not \"" +
                          library + "\"");
    std::vector<std::string> folders = m_dllDirs;
    // A folder that is not known is left out, since an empty one would give "\x.dll", a path in
    // the root of the current drive.
    for (const std::string& folder : {m_senderFolder, m_ownFolder})
        if (!folder.empty())
            folders.push_back(folder);
    for (const std::string& folder : folders) {
        const std::string path = folder + "\\" + library;
        if (!IsFile(path))
            continue;
        // Windows file names normally ignore case, so "A.dll" and "a.dll" share one entry and are
        // loaded once.
        const std::string key = Lower(path);
        if (const auto found = m_loaded.find(key); found != m_loaded.end())
            return found->second;
        // With this flag Windows looks for the library's own dependencies in the library's folder
        // instead of the host's.
        const HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        // A file that exists but does not load ends the search; later folders are not tried.
        if (!module)
            throw HostFailure("cannot load " + path + ": " + SystemText(GetLastError()));
        m_loaded.emplace(key, module);
        return module;
    }
    throw HostFailure(library + " was not found beside the sender or the host");
}

int32_t MachineOutside::DllCall(const std::string& library, const std::string& function,
                                const std::vector<int32_t>& args) {
    // Checked before Load, so a call with too many arguments loads nothing.
    if (args.size() > kMaxArgs)
        throw HostFailure("dllcall passes at most " + std::to_string(kMaxArgs) + " arguments");
    const HMODULE module = Load(library);
    const FARPROC proc = GetProcAddress(module, function.c_str());
    if (!proc)
        throw HostFailure(library + " has no function " + function);
    const auto a = [&](size_t i) { return static_cast<LONG>(args[i]); };
    switch (args.size()) {
    case 0:
        return CallExport(proc);
    case 1:
        return CallExport(proc, a(0));
    case 2:
        return CallExport(proc, a(0), a(1));
    case 3:
        return CallExport(proc, a(0), a(1), a(2));
    // Exactly four arguments here, as more were refused above.
    default:
        return CallExport(proc, a(0), a(1), a(2), a(3));
    }
}

} // namespace curvio::stub
