// Linked into the test programs that run Curvio over its real settings: each case leaves the
// program's settings key and its machine-wide key as it found them, whatever the program wrote
// while it ran (window layout, recent files, options, the launch entry). ctest runs every case
// as a program of its own, so keeping the keys for the whole program keeps them for the case.
#include "registry_tree.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ProgramSettingsKept : public ::testing::Environment {
public:
    void SetUp() override {
        // The company key of the program's profile, as its resource module names it.
        m_snapshot.emplace(std::vector<curvio::test::CRegistrySnapshot::Key>{
            {HKEY_CURRENT_USER, "Software\\Curvio"}, {HKEY_LOCAL_MACHINE, "Software\\Curvio"}});
    }
    void TearDown() override { m_snapshot.reset(); }

private:
    std::optional<curvio::test::CRegistrySnapshot> m_snapshot;
};

const ::testing::Environment* const kProgramSettingsKept =
    ::testing::AddGlobalTestEnvironment(new ProgramSettingsKept);

} // namespace
