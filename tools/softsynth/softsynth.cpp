// The COM entry points of the stand-in soft synth: one class factory for each plug-in class.
#include "softsynth_classes.h"

#include <unknwn.h>

namespace {

// The factories are static objects and never deleted, so they keep no count of their own. AddRef
// and Release move the module-wide count instead and return fixed values, and a factory held by a
// client thereby keeps DllCanUnloadNow at S_FALSE.
class CFactory : public IClassFactory {
public:
    explicit CFactory(const CLSID& clsid) : m_clsid(clsid) {}
    bool Serves(const CLSID& clsid) const { return IsEqualCLSID(clsid, m_clsid) != FALSE; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *out = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        InterlockedIncrement(&LiveObjects());
        return 2;
    }
    ULONG STDMETHODCALLTYPE Release() override {
        InterlockedDecrement(&LiveObjects());
        return 1;
    }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        IUnknown* object = CreateStandInSynth(m_clsid);
        if (!object)
            return E_FAIL;
        // The new object starts with one reference. A successful QueryInterface adds the caller's,
        // and the Release drops the first; if the interface is refused, that same Release deletes
        // the object.
        const HRESULT result = object->QueryInterface(iid, out);
        object->Release();
        return result;
    }
    // A lock counts like a live object, so each one needs a matching unlock before the module may
    // unload.
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            InterlockedIncrement(&LiveObjects());
        else
            InterlockedDecrement(&LiveObjects());
        return S_OK;
    }

private:
    CLSID m_clsid;
};

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    // One factory per class, alive as long as the module.
    static CFactory factories[] = {CFactory(kMultiSynth.clsid), CFactory(kSingleSynth.clsid),
                                   CFactory(kFailingSynth.clsid), CFactory(kExcludedSynth.clsid)};
    // The failing class has a factory too, so its failure shows only in CreateInstance, not here.
    for (CFactory& factory : factories)
        if (factory.Serves(clsid))
            return factory.QueryInterface(iid, out);
    *out = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return LiveObjects() == 0 ? S_OK : S_FALSE;
}
