#include "global_memory.h"

#include <cstring>

CGlobalBlock::~CGlobalBlock() {
    if (m_block)
        GlobalFree(m_block);
}

CGlobalBlock& CGlobalBlock::operator=(CGlobalBlock&& other) noexcept {
    if (this != &other) {
        if (m_block)
            GlobalFree(m_block);
        m_block = other.Release();
    }
    return *this;
}

CGlobalBlock CGlobalBlock::CopyOf(std::span<const std::uint8_t> bytes) {
    CGlobalBlock block;
    block.m_block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
    if (!block.m_block)
        return block;
    CGlobalLock lock(block.m_block);
    if (!lock.Data()) {
        GlobalFree(block.Release());
        return block;
    }
    if (!bytes.empty())
        std::memcpy(lock.Data(), bytes.data(), bytes.size());
    return block;
}

HGLOBAL CGlobalBlock::Release() {
    HGLOBAL block = m_block;
    m_block = nullptr;
    return block;
}

CGlobalLock::CGlobalLock(HGLOBAL block)
    : m_block(block), m_data(block ? GlobalLock(block) : nullptr),
      m_size(m_data ? GlobalSize(block) : 0) {}

CGlobalLock::~CGlobalLock() {
    if (m_data)
        GlobalUnlock(m_block);
}
