#pragma once
// Accelerator tables of the system made from the program's accelerator entries and back.
#include "core/settings/accelerators.h"

#include <windows.h>

// The entries of a system table, in its order; none for a null table.
curvio::AcceleratorTable EntriesOf(HACCEL table);
// A system table of the entries; null for no entries (the program then translates no keys).
HACCEL CreateAcceleratorTable(const curvio::AcceleratorTable& entries);
// The built-in table of the resource module, or no entries when the module has none.
curvio::AcceleratorTable BuiltInAccelerators(UINT resourceId);
