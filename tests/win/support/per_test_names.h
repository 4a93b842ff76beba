#pragma once
// Names of a test's own for what it writes where other tests could see it (folders, registry
// keys), so that tests run in parallel and runs do not meet.
#include "framework/system/registry_key.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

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

} // namespace curvio::test
