#include "instruments/plugin_host_context.h"

#include "instruments/plugin_interfaces.h"

#include <array>
#include <new>

namespace {

// The host interfaces' own methods come after IUnknown's. Their signatures are the host's; the
// context answers none of them, so one method that takes no look at its arguments fills every
// slot. That holds where the caller removes the arguments (the 64-bit calling convention), the
// only one this program is built for.
#ifndef _WIN64
#error "The plug-in host context relies on the 64-bit calling convention."
#endif
constexpr size_t kHostMethods = 64;

struct HostContext;

HRESULT STDMETHODCALLTYPE QueryInterface(HostContext* self, REFIID iid, void** out);
ULONG STDMETHODCALLTYPE AddRef(HostContext* self);
ULONG STDMETHODCALLTYPE Release(HostContext* self);
HRESULT STDMETHODCALLTYPE NotImplemented(HostContext*) {
    return E_NOTIMPL;
}

using Slot = void*;
const std::array<Slot, 3 + kHostMethods>& VTable() {
    static const std::array<Slot, 3 + kHostMethods> table = [] {
        std::array<Slot, 3 + kHostMethods> slots{};
        slots[0] = reinterpret_cast<Slot>(&QueryInterface);
        slots[1] = reinterpret_cast<Slot>(&AddRef);
        slots[2] = reinterpret_cast<Slot>(&Release);
        for (size_t i = 3; i < slots.size(); ++i)
            slots[i] = reinterpret_cast<Slot>(&NotImplemented);
        return slots;
    }();
    return table;
}

// Laid out as a COM object: the table of methods first.
struct HostContext {
    const Slot* vtable = VTable().data();
    LONG references = 1;
};

HRESULT STDMETHODCALLTYPE QueryInterface(HostContext* self, REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    bool known = IsEqualIID(iid, IID_IUnknown);
    for (const IID& host : kHostContextIids)
        known = known || IsEqualIID(iid, host);
    if (!known) {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    AddRef(self);
    *out = self;
    return S_OK;
}

ULONG STDMETHODCALLTYPE AddRef(HostContext* self) {
    return static_cast<ULONG>(InterlockedIncrement(&self->references));
}

ULONG STDMETHODCALLTYPE Release(HostContext* self) {
    const LONG left = InterlockedDecrement(&self->references);
    if (left == 0)
        delete self;
    return static_cast<ULONG>(left);
}

} // namespace

IUnknown* CreatePluginHostContext() {
    return reinterpret_cast<IUnknown*>(new (std::nothrow) HostContext);
}
