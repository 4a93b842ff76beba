#pragma once
// Windows tests that load the program's resource module once for their suite and keep what they
// write (folders, registry keys) under names of their own, so they run in parallel.
#include "framework/registry_key.h"
#include "framework/resource_module.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace curvio::test {

// "<prefix>-<test>-<process id>": distinct for every test and every run.
inline std::string PerTestName(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return prefix + "-" + info->name() + "-" + std::to_string(GetCurrentProcessId());
}

// Removes HKEY_CURRENT_USER\Software\<company> with everything below it.
inline void DeleteCompanyKey(const std::string& company) {
    CRegKey software = CRegKey::Open(HKEY_CURRENT_USER, "Software", KEY_ALL_ACCESS);
    DelRegTree(software.Get(), company);
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Loads the resource module named by CRVRES_DLL as the one the framework takes strings,
// menus and dialogs from.
class ResourceModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        HMODULE module = LoadLibraryExA(CRVRES_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << CRVRES_DLL;
        SetResourceHandle(module);
    }
};

} // namespace curvio::test
