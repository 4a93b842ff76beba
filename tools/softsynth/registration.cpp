// Registering the stand-in soft synth as a host finds soft synths: each class as an in-process
// COM server, as a filter of the system's filter mapper with an audio input and an output, and
// under the soft-synth key. The user's exclusion list is the user's: it is not touched here.
#include "softsynth_classes.h"

#include <dshow.h>

#include <cstring>
#include <string>

namespace {

// Passes the address of this very function, so the handle is that of the DLL holding this code and
// not of the process that loaded it. The reference count is left unchanged, so nobody has to free
// the handle.
HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
}

// Creates the key or opens an existing one; a null name sets the key's default value. The result
// is a Win32 error code, not an HRESULT, so compare it with ERROR_SUCCESS.
LONG SetText(const std::string& keyPath, const char* name, const std::string& value) {
    HKEY key = nullptr;
    LONG error = RegCreateKeyExA(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, nullptr, 0, KEY_WRITE,
                                 nullptr, &key, nullptr);
    if (error != ERROR_SUCCESS)
        return error;
    // REG_SZ data is stored with its terminating null, hence the size plus one.
    error = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return error;
}

// Calls use for each class in turn until one fails; the first failure is returned and the
// remaining classes are skipped. If the mapper can't be created, use is never called.
HRESULT WithMapper(HRESULT (*use)(IFilterMapper2&, const StandInClass&)) {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IFilterMapper2* mapper = nullptr;
    HRESULT result = CoCreateInstance(CLSID_FilterMapper2, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IFilterMapper2, reinterpret_cast<void**>(&mapper));
    for (const StandInClass* standIn : kStandInClasses)
        if (SUCCEEDED(result))
            result = use(*mapper, *standIn);
    if (mapper)
        mapper->Release();
    // Only a successful CoInitializeEx, S_FALSE included, must be balanced. It fails when the
    // thread is already in another kind of apartment. The mapper is released before this, while
    // COM is still up.
    if (SUCCEEDED(started))
        CoUninitialize();
    return result;
}

// Widens char by char without a code page, which is right for ASCII such as the class names.
std::wstring Wide(const char* text) {
    return std::wstring(text, text + strlen(text));
}

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(ThisModule(), path, MAX_PATH);
    for (const StandInClass* standIn : kStandInClasses) {
        const std::string clsidKey = std::string("CLSID\\") + standIn->clsidText;
        if (SetText(clsidKey, nullptr, standIn->name) != ERROR_SUCCESS ||
            SetText(clsidKey + "\\InprocServer32", nullptr, path) != ERROR_SUCCESS ||
            SetText(clsidKey + "\\InprocServer32", "ThreadingModel", "Apartment") !=
                ERROR_SUCCESS ||
            SetText(std::string("MfxSoftSynths\\") + standIn->clsidText, nullptr, standIn->name) !=
                ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    }
    // The lambda captures nothing, which lets it convert to the plain function pointer WithMapper
    // takes.
    return WithMapper([](IFilterMapper2& mapper, const StandInClass& standIn) {
        REGPINTYPES audio{&MEDIATYPE_Audio, &MEDIASUBTYPE_NULL};
        REGFILTERPINS2 pins[2]{};
        pins[0].cInstances = 1;
        pins[0].nMediaTypes = 1;
        pins[0].lpMediaType = &audio;
        // The copy comes before the flag is set, so only the second pin is marked as an output.
        pins[1] = pins[0];
        pins[1].dwFlags = REG_PINFLAG_B_OUTPUT;
        REGFILTER2 filter{};
        // Version 2 makes the mapper read the cPins2 and rgPins2 members of the union.
        filter.dwVersion = 2;
        // This merit keeps automatic graph building from picking the synth.
        filter.dwMerit = MERIT_DO_NOT_USE;
        filter.cPins2 = 2;
        filter.rgPins2 = pins;
        const std::wstring name = Wide(standIn.name);
        return mapper.RegisterFilter(standIn.clsid, name.c_str(), nullptr, nullptr, nullptr,
                                     &filter);
    });
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    // Returning S_OK whatever the mapper says keeps the loop going past a class that was not
    // registered.
    WithMapper([](IFilterMapper2& mapper, const StandInClass& standIn) {
        mapper.UnregisterFilter(nullptr, nullptr, standIn.clsid);
        return S_OK;
    });
    for (const StandInClass* standIn : kStandInClasses) {
        // The class key has the InprocServer32 subkey, so the whole tree is deleted; RegDeleteKeyA
        // refuses a key with subkeys and suffices for the leaf below.
        RegDeleteTreeA(HKEY_CLASSES_ROOT, (std::string("CLSID\\") + standIn->clsidText).c_str());
        RegDeleteKeyA(HKEY_CLASSES_ROOT,
                      (std::string("MfxSoftSynths\\") + standIn->clsidText).c_str());
    }
    // The soft-synth key goes when nothing else is registered under it.
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "MfxSoftSynths");
    return S_OK;
}
