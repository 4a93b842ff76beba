#pragma once
// Windows tests that load the program's resource module once for their suite and keep what they
// write (folders, registry keys) under names of their own, so they run in parallel.
#include "framework/system/resource_module.h"
#include "win/support/file_bytes.h"
#include "win/support/per_test_names.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace curvio::test {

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
