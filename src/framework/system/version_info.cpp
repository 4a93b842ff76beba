#include "framework/system/version_info.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

DWORD ModuleFileVersionMS(HMODULE module) {
    HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(VS_VERSION_INFO), MAKEINTRESOURCEA(16));
    if (!info)
        return 0;
    DWORD size = SizeofResource(module, info);
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, info)));
    // The block starts with its length fields and the UTF-16 key "VS_VERSION_INFO"; the fixed
    // information follows on the next 32-bit boundary.
    constexpr size_t kHeader = 3 * sizeof(WORD) + sizeof(L"VS_VERSION_INFO");
    constexpr size_t kFixed = (kHeader + 3) & ~size_t{3};
    if (!data || size < kFixed + sizeof(VS_FIXEDFILEINFO))
        return 0;
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, data + kFixed, sizeof fixed);
    return fixed.dwSignature == 0xFEEF04BD ? fixed.dwFileVersionMS : 0;
}

DWORD LibraryFileVersionMS(const char* name) {
    if (HMODULE loaded = GetModuleHandleA(name))
        return ModuleFileVersionMS(loaded);
    HMODULE module = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return 0;
    DWORD version = ModuleFileVersionMS(module);
    FreeLibrary(module);
    return version;
}

namespace {
// The zero-terminated text at `text` inside `block`, never read past the block's end.
std::string BoundedText(const std::vector<BYTE>& block, const void* text) {
    const auto* start = static_cast<const char*>(text);
    const auto* end = reinterpret_cast<const char*>(block.data() + block.size());
    if (start < reinterpret_cast<const char*>(block.data()) || start >= end)
        return {};
    return std::string(start, strnlen(start, static_cast<size_t>(end - start)));
}
} // namespace

std::vector<std::optional<std::string>>
ModuleVersionStrings(HMODULE module, const std::vector<std::string>& names) {
    std::vector<std::optional<std::string>> values(names.size());
    HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(VS_VERSION_INFO), MAKEINTRESOURCEA(16));
    const DWORD size = info ? SizeofResource(module, info) : 0;
    const void* data = info ? LockResource(LoadResource(module, info)) : nullptr;
    if (!data || size == 0)
        return values;
    // The ANSI look-up converts the UTF-16 values into the space behind the block, which is why
    // the system's own copies of version blocks are twice as large plus a signature.
    std::vector<BYTE> block(size * 2 + 4);
    std::memcpy(block.data(), data, size);

    void* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &translation, &length) ||
        length < 2 * sizeof(WORD))
        return values;
    WORD language = 0, codePage = 0;
    std::memcpy(&language, translation, sizeof language);
    std::memcpy(&codePage, static_cast<const BYTE*>(translation) + sizeof language,
                sizeof codePage);
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "\\StringFileInfo\\%04X%04X\\", language, codePage);

    for (size_t i = 0; i < names.size(); ++i) {
        void* text = nullptr;
        UINT textLength = 0;
        if (!names[i].empty() &&
            VerQueryValueA(block.data(), (prefix + names[i]).c_str(), &text, &textLength) && text)
            values[i] = BoundedText(block, text);
    }
    return values;
}
