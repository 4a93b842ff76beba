#pragma once
// Settings tests work with the real storage keys of the resource module and below their own
// company key, so they run in parallel with each other.
#include "framework/system/registry_profile.h"
#include "support/resource_fixture.h"

#include <string>
#include <vector>

class SettingsTest : public curvio::test::ResourceModuleTest {
protected:
    void SetUp() override { m_company = curvio::test::PerTestName("CurvioSettingsTest"); }

    void TearDown() override { curvio::test::DeleteCompanyKey(m_company); }

    CRegistryProfile Profile() const { return CRegistryProfile(m_company, "curvio"); }

    std::string m_company;
};

using Bytes = std::vector<std::uint8_t>;
