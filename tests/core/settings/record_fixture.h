#pragma once
// Stored settings values as byte vectors, and what a record writes as one, for comparing the two.
#include <cstdint>
#include <vector>

namespace curvio::test {

using Bytes = std::vector<std::uint8_t>;

template <typename Record> Bytes Of(const Record& record) {
    const auto bytes = record.ToBytes();
    return Bytes(bytes.begin(), bytes.end());
}

} // namespace curvio::test
