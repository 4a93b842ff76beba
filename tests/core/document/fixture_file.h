#pragma once
// Reads a file of the test data folder into memory.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace curvio::test {

inline std::string DataPath(const std::string& name) {
    return std::string(CURVIO_TEST_DATA) + "/" + name;
}

inline std::vector<std::uint8_t> ReadDataFile(const std::string& name) {
    std::ifstream in(DataPath(name), std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing test data file " + name);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace curvio::test
