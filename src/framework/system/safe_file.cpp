#include "framework/system/safe_file.h"

namespace {
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    bool Close() {
        bool ok = true;
        if (Valid())
            ok = CloseHandle(m_handle) != 0;
        m_handle = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE m_handle;
};

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}
} // namespace

DWORD ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return GetLastError();
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        return GetLastError();
    if (static_cast<unsigned long long>(size.QuadPart) > limit)
        return ERROR_FILE_TOO_LARGE;
    bytes.assign(static_cast<size_t>(size.QuadPart), 0);
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                      &read, nullptr))
            return GetLastError();
        if (read == 0)
            break;
        done += read;
    }
    bytes.resize(done);
    return ERROR_SUCCESS;
}

DWORD ReplaceFileContent(const std::string& path, std::span<const uint8_t> bytes) {
    char temp[MAX_PATH];
    if (!GetTempFileNameA(FolderOf(path).c_str(), "crv", 0, temp))
        return GetLastError();
    DWORD error = ERROR_SUCCESS;
    {
        FileHandle file(CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) {
            error = GetLastError();
        } else {
            size_t done = 0;
            while (error == ERROR_SUCCESS && done < bytes.size()) {
                DWORD written = 0;
                if (!WriteFile(file.Get(), bytes.data() + done,
                               static_cast<DWORD>(bytes.size() - done), &written, nullptr))
                    error = GetLastError();
                done += written;
            }
            if (error == ERROR_SUCCESS && !FlushFileBuffers(file.Get()))
                error = GetLastError();
            if (!file.Close() && error == ERROR_SUCCESS)
                error = GetLastError();
        }
    }
    const bool exists = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (error == ERROR_SUCCESS && exists) {
        // A target that is in use or read-only cannot be replaced; asking first keeps
        // ReplaceFile from failing half-way, which can leave a file of its own behind.
        FileHandle target(CreateFileA(path.c_str(), GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!target.Valid())
            error = GetLastError();
    }
    if (error == ERROR_SUCCESS) {
        bool replaced = exists && ReplaceFileA(path.c_str(), temp, nullptr,
                                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        if (!replaced &&
            !MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            error = GetLastError();
    }
    if (error != ERROR_SUCCESS)
        DeleteFileA(temp);
    return error;
}
