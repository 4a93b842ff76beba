#pragma once
// Ownership of a moveable, shareable global memory block, the kind the clipboard and DDE take.
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <span>

class CGlobalBlock {
public:
    CGlobalBlock() = default;
    ~CGlobalBlock();
    CGlobalBlock(CGlobalBlock&& other) noexcept : m_block(other.Release()) {}
    CGlobalBlock& operator=(CGlobalBlock&& other) noexcept;
    CGlobalBlock(const CGlobalBlock&) = delete;
    CGlobalBlock& operator=(const CGlobalBlock&) = delete;

    // A new block (GMEM_MOVEABLE | GMEM_DDESHARE) holding a copy of `bytes`; an empty block
    // when the system has no memory for it.
    static CGlobalBlock CopyOf(std::span<const std::uint8_t> bytes);

    HGLOBAL Get() const { return m_block; }
    explicit operator bool() const { return m_block != nullptr; }
    // Gives up ownership, for a receiver that frees the block itself from now on.
    HGLOBAL Release();

private:
    HGLOBAL m_block = nullptr;
};

// Locks a global block for the life of the object.
class CGlobalLock {
public:
    explicit CGlobalLock(HGLOBAL block);
    ~CGlobalLock();
    CGlobalLock(const CGlobalLock&) = delete;
    CGlobalLock& operator=(const CGlobalLock&) = delete;

    void* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }

private:
    HGLOBAL m_block;
    void* m_data;
    std::size_t m_size;
};
