#include "settings/accelerator_table.h"

#include "framework/system/resource_module.h"

#include <vector>

curvio::AcceleratorTable EntriesOf(HACCEL table) {
    const int count = table ? CopyAcceleratorTableA(table, nullptr, 0) : 0;
    std::vector<ACCEL> accels(static_cast<size_t>(count));
    if (count > 0)
        CopyAcceleratorTableA(table, accels.data(), count);
    curvio::AcceleratorTable entries;
    for (const ACCEL& a : accels)
        entries.push_back({a.fVirt, 0, a.key, a.cmd});
    return entries;
}

HACCEL CreateAcceleratorTable(const curvio::AcceleratorTable& entries) {
    std::vector<ACCEL> accels;
    for (const curvio::AcceleratorEntry& e : entries)
        accels.push_back({e.m_fVirt, e.m_key, e.m_cmd});
    return accels.empty() ? nullptr
                          : CreateAcceleratorTableA(accels.data(), static_cast<int>(accels.size()));
}

curvio::AcceleratorTable BuiltInAccelerators(UINT resourceId) {
    // A table loaded from a module is the module's, freed with it.
    return EntriesOf(LoadAcceleratorsA(GetResourceHandle(), MAKEINTRESOURCEA(resourceId)));
}
