#include "framework/system/resource_module.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {
HINSTANCE g_resourceModule = nullptr;

std::string FormatList(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}
} // namespace

void SetResourceHandle(HINSTANCE module) {
    g_resourceModule = module;
}

HINSTANCE GetResourceHandle() {
    return g_resourceModule ? g_resourceModule : GetModuleHandleA(nullptr);
}

std::string LoadResString(UINT id) {
    // String resources are stored in blocks of 16 counted UTF-16 strings; reading the block
    // directly gives strings of any length.
    HINSTANCE module = GetResourceHandle();
    HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(id / 16 + 1), MAKEINTRESOURCEA(6));
    if (!info)
        return {};
    HGLOBAL data = LoadResource(module, info);
    auto* p = static_cast<const WCHAR*>(LockResource(data));
    if (!p)
        return {};
    const WCHAR* end = p + SizeofResource(module, info) / sizeof(WCHAR);
    for (UINT i = 0; i < id % 16 && p < end; ++i)
        p += 1 + *p;
    if (p >= end || *p == 0 || p + 1 + *p > end)
        return {};
    int count = *p;
    int bytes = WideCharToMultiByte(CP_ACP, 0, p + 1, count, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, p + 1, count, text.data(), bytes, nullptr, nullptr);
    return text;
}

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatList(format, args);
    va_end(args);
    return text;
}

std::string FormatResString(UINT id, ...) {
    std::string format = LoadResString(id);
    va_list args;
    va_start(args, id);
    std::string text = FormatList(format.c_str(), args);
    va_end(args);
    return text;
}
