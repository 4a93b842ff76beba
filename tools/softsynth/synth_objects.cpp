/*
 * Implements the plug-in objects behind the class factories and the module's count of live
 * objects. CreateStandInSynth picks a synth by class id, and the synth hands out name enumerators,
 * directly or through an instrument object for a channel. All of these derive from one
 * reference-counting base that also keeps the live count. The names come from constant tables, and
 * each enumerator walks its own copy of one. Every object is handed over with one reference, which
 * the receiver must release.
 */
#include "instruments/plugin_interfaces.h"
#include "softsynth_classes.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Entry {
    LONG number;
    const char* name;
};
using Entries = std::vector<Entry>;

// Reference counting for one interface `Interface` answering IUnknown and `iid`.
template <class Interface> class CObject : public Interface {
public:
    explicit CObject(const IID& iid) : m_iid(iid) { InterlockedIncrement(&LiveObjects()); }
    // Virtual, so that the delete in Release also runs the derived destructor and frees, for
    // example, the entries of an enumerator.
    virtual ~CObject() { InterlockedDecrement(&LiveObjects()); }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, m_iid)) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *out = static_cast<Interface*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&m_references));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the members are gone after the delete.
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

private:
    IID m_iid;
    LONG m_references = 1;
};

// The enumerators and objects below answer only IUnknown besides their own interface, which
// the program never asks for by identifier.
constexpr IID kNoIid = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

class CNames : public CObject<ISynthNameEnumerator> {
public:
    explicit CNames(Entries entries) : CObject(kNoIid), m_entries(std::move(entries)) {}
    HRESULT STDMETHODCALLTYPE Reset() override {
        m_next = 0;
        return S_OK;
    }
    // Hands out one entry per call, and S_FALSE past the last one with both arguments untouched.
    // Numbers are passed on unchecked, so it is up to the reader to deal with those out of range.
    HRESULT STDMETHODCALLTYPE Next(LONG* number, char name[256]) override {
        if (m_next >= m_entries.size())
            return S_FALSE;
        *number = m_entries[m_next].number;
        // strncpy fills the rest of the 255 bytes with zeros, so a short or empty name leaves
        // nothing behind from a longer one before it.
        strncpy(name, m_entries[m_next].name, 255);
        ++m_next;
        return S_OK;
    }

private:
    Entries m_entries;
    size_t m_next = 0;
};

// Null entries mean the kind has no enumerator: the caller gets a null pointer and E_NOTIMPL. An
// empty list would instead give an enumerator that ends at once.
HRESULT Give(const Entries* entries, ISynthNameEnumerator** out) {
    if (!out)
        return E_POINTER;
    *out = entries ? new CNames(*entries) : nullptr;
    return entries ? S_OK : E_NOTIMPL;
}

// The names of one instrument per kind; null for a kind it has no enumerator for.
struct Names {
    const Entries* controllers;
    const Entries* rpns;
    const Entries* nrpns;
};

// Instruments keep pointers to these tables, so they must stay at file scope and outlive every
// object.
const Entries kPianoControllers{{7, "Piano Volume"}, {64, "Damper"}};
const Entries kDrumControllers{{10, "Kit Pan"}};
const Entries kDrumNrpns{{1000, "Snare Tune"}};
// 128 lies just past the highest controller, 127, and -5 below the lowest. 74 comes twice, first
// without a name, so a reader meets both a blank and a repeated number.
const Entries kSingleControllers{
    {1, "Wheel"}, {128, "Beyond controllers"}, {-5, "Negative"}, {74, ""}, {74, "Brightness"}};
// Parameter numbers have 14 bits, so the highest is 127 * 128 + 127 = 16383 and 16384 is the first
// one beyond. The NRPN table below ends exactly on the limit.
const Entries kSingleRpns{{0, "Bend Range"}, {16384, "Beyond RPNs"}};
const Entries kSingleNrpns{{300, "Filter Env"}, {16383, "Last NRPN"}};

class CChannelInstrument : public CObject<ISynthChannelInstrument> {
public:
    // Only the pointers are stored, so name must be a literal or live as long as the object.
    CChannelInstrument(const char* name, Names names)
        : CObject(kNoIid), m_name(name), m_names(names) {}
    HRESULT STDMETHODCALLTYPE GetName(char name[260]) override {
        // A nameless instrument leaves the buffer as it is.
        if (m_name)
            strncpy(name, m_name, 259);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetControllerNames(ISynthNameEnumerator** out) override {
        return Give(m_names.controllers, out);
    }
    HRESULT STDMETHODCALLTYPE GetRpnNames(ISynthNameEnumerator** out) override {
        return Give(m_names.rpns, out);
    }
    HRESULT STDMETHODCALLTYPE GetNrpnNames(ISynthNameEnumerator** out) override {
        return Give(m_names.nrpns, out);
    }

private:
    const char* m_name;
    Names m_names;
};

// Instruments on channels 1, 4 (nameless) and 10.
class CMultiSynth : public CObject<ISynthMultiInstrument> {
public:
    CMultiSynth() : CObject(kIidSynthMultiInstrument) {}
    HRESULT STDMETHODCALLTYPE Connect(IUnknown* host) override { return host ? S_OK : E_POINTER; }
    HRESULT STDMETHODCALLTYPE Disconnect() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetChannelInstrument(LONG channel,
                                                   ISynthChannelInstrument** out) override {
        *out = nullptr;
        // Channels count from zero here: 0, 3 and 9 are channels 1, 4 and 10. Each call creates a
        // new instrument, and any other channel gives E_FAIL with a null pointer.
        switch (channel) {
        case 0:
            *out = new CChannelInstrument("Piano Layer", {&kPianoControllers, nullptr, nullptr});
            return S_OK;
        case 3:
            *out = new CChannelInstrument(nullptr, {&kPianoControllers, nullptr, nullptr});
            return S_OK;
        case 9:
            *out = new CChannelInstrument("Drum Kit", {&kDrumControllers, nullptr, &kDrumNrpns});
            return S_OK;
        default:
            return E_FAIL;
        }
    }
};

class CSingleSynth : public CObject<ISynthSingleInstrument> {
public:
    CSingleSynth() : CObject(kIidSynthSingleInstrument) {}
    HRESULT STDMETHODCALLTYPE Connect(IUnknown* host) override {
        // The host context must answer the host's interfaces.
        IUnknown* context = nullptr;
        // Only the first of the host's interface ids is tried. The reference gained is dropped at
        // once, so the synth holds on to nothing of the host after Connect.
        if (!host ||
            FAILED(host->QueryInterface(kHostContextIids[0], reinterpret_cast<void**>(&context))))
            return E_NOINTERFACE;
        context->Release();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Disconnect() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetControllerNames(ISynthNameEnumerator** out) override {
        return Give(&kSingleControllers, out);
    }
    HRESULT STDMETHODCALLTYPE GetRpnNames(ISynthNameEnumerator** out) override {
        return Give(&kSingleRpns, out);
    }
    HRESULT STDMETHODCALLTYPE GetNrpnNames(ISynthNameEnumerator** out) override {
        return Give(&kSingleNrpns, out);
    }
};

} // namespace

// Returns a reference because the interlocked functions need the counter's address; the factories
// and the objects here all share this one counter.
LONG& LiveObjects() {
    static LONG live = 0;
    return live;
}

// The excluded class is the same synth as the single one under another id. The failing class
// matches nothing and ends in null, which the factory reports as E_FAIL.
IUnknown* CreateStandInSynth(const CLSID& clsid) {
    if (IsEqualCLSID(clsid, kMultiSynth.clsid))
        return new CMultiSynth;
    if (IsEqualCLSID(clsid, kSingleSynth.clsid) || IsEqualCLSID(clsid, kExcludedSynth.clsid))
        return new CSingleSynth;
    return nullptr;
}
