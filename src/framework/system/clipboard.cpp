#include "clipboard.h"

CClipboard::CClipboard(HWND owner) : m_open(OpenClipboard(owner) != FALSE) {}

CClipboard::~CClipboard() {
    if (m_open)
        CloseClipboard();
}

bool CClipboard::Empty() {
    return m_open && EmptyClipboard() != FALSE;
}

bool CClipboard::SetData(UINT format, CGlobalBlock& block) {
    if (!m_open || !block)
        return false;
    if (!SetClipboardData(format, block.Get()))
        return false;
    block.Release();
    return true;
}

std::optional<std::vector<std::uint8_t>> CClipboard::GetData(UINT format) const {
    if (!m_open)
        return std::nullopt;
    HANDLE data = GetClipboardData(format);
    if (!data)
        return std::nullopt;
    CGlobalLock lock(data);
    if (!lock.Data())
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(lock.Data());
    return std::vector<std::uint8_t>(bytes, bytes + lock.Size());
}
