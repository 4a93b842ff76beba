#pragma once
// Settings tests work with the real storage keys of the resource module and below their own
// company key, so they run in parallel with each other.
#include "framework/registry_key.h"
#include "framework/registry_profile.h"
#include "framework/resource_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        HMODULE module = LoadLibraryExA(CRVRES_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << CRVRES_DLL;
        SetResourceHandle(module);
    }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_company = std::string("CurvioSettingsTest-") + info->name() + "-" +
                    std::to_string(GetCurrentProcessId());
    }

    void TearDown() override {
        CRegKey software = CRegKey::Open(HKEY_CURRENT_USER, "Software", KEY_ALL_ACCESS);
        DelRegTree(software.Get(), m_company);
    }

    CRegistryProfile Profile() const { return CRegistryProfile(m_company, "curvio"); }

    std::string m_company;
};

using Bytes = std::vector<std::uint8_t>;
