#include "framework/version_info.h"

#include <cstddef>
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
