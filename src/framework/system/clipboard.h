#pragma once
// The clipboard, open for the life of the object.
#include "global_memory.h"

#include <windows.h>
#include <optional>
#include <vector>

class CClipboard {
public:
    // Opens the clipboard for `owner` (nullptr: no owner window).
    explicit CClipboard(HWND owner = nullptr);
    ~CClipboard();
    CClipboard(const CClipboard&) = delete;
    CClipboard& operator=(const CClipboard&) = delete;

    bool IsOpen() const { return m_open; }
    bool Empty();
    // Puts `block` on the clipboard under `format`. On success the clipboard owns the block and
    // `block` is left empty; on failure `block` still owns it (and frees it when it ends).
    bool SetData(UINT format, CGlobalBlock& block);
    // A copy of the bytes held under `format`, if any.
    std::optional<std::vector<std::uint8_t>> GetData(UINT format) const;

private:
    bool m_open;
};
