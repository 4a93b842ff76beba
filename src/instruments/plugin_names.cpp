/*
 * Finds synths by walking the DirectShow filter mapper and checking two registry keys for each
 * CLSID, and turns the names a plug-in object enumerates into definitions merged into the caller's
 * models. ReadNames drains one enumerator; MergePluginInstrument calls it for each parameter kind,
 * builds the definitions from the three results and merges them. COM must be running on the
 * calling thread, and the interface references obtained here are also released here.
 */
#include "instruments/plugin_names.h"

#include "core/instruments/instrument_merge.h"
#include "core/instruments/plugin_definitions.h"
#include "instruments/replace_list_dialog.h"

#include <dshow.h>

#include <array>
#include <functional>

namespace {

constexpr char kSoftSynthsKey[] = "MfxSoftSynths\\";
constexpr char kExcludedKey[] = "Software\\Cakewalk Music Software\\ExcludedPlugIns\\";

// The first call measures the text with its terminator, and the last resize drops that terminator:
// "Bass" measures 5 in a single-byte code page and ends as 4 characters. When the measuring fails,
// the size is 0 and the one zero byte reserved is dropped, leaving an empty string.
std::string Narrow(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

// A property that is missing or not a string gives an empty string. VariantClear frees the string
// received from the bag, so the text is converted first.
std::string ReadProperty(IPropertyBag& bag, const wchar_t* name) {
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(bag.Read(name, &value, nullptr)) && value.vt == VT_BSTR)
        text = Narrow(value.bstrVal);
    VariantClear(&value);
    return text;
}

bool KeyExists(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Reads one enumerator of the object; nothing when it has none or cannot start over.
curvio::ReportedNames ReadNames(const std::function<HRESULT(ISynthNameEnumerator**)>& get) {
    ISynthNameEnumerator* names = nullptr;
    if (FAILED(get(&names)) || !names)
        return std::nullopt;
    curvio::ReportedNames reported;
    if (SUCCEEDED(names->Reset()))
        reported = curvio::ReadReportedNames([names]() -> std::optional<curvio::ParameterName> {
            LONG number = 0;
            char name[256] = {};
            // S_FALSE is a success code too, so a test with SUCCEEDED could read on past the end.
            if (names->Next(&number, name) != S_OK)
                return std::nullopt;
            // Ends the text even when the plug-in filled all 256 bytes.
            name[sizeof name - 1] = '\0';
            return curvio::ParameterName{static_cast<std::int32_t>(number), name};
        });
    names->Release();
    return reported;
}

} // namespace

std::vector<InstalledSynth> FindInstalledSynths() {
    std::vector<InstalledSynth> synths;
    IFilterMapper2* mapper = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FilterMapper2, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFilterMapper2, reinterpret_cast<void**>(&mapper))))
        return synths;
    // One pair of major type and subtype, which is why the call below passes a count of 1;
    // GUID_NULL leaves the audio format open.
    const GUID audioInput[] = {MEDIATYPE_Audio, GUID_NULL};
    IEnumMoniker* filters = nullptr;
    if (SUCCEEDED(mapper->EnumMatchingFilters(&filters, 0, FALSE, 0, TRUE, 1, audioInput, nullptr,
                                              nullptr, FALSE, TRUE, 0, nullptr, nullptr,
                                              nullptr)) &&
        filters) {
        IMoniker* filter = nullptr;
        while (filters->Next(1, &filter, nullptr) == S_OK) {
            IPropertyBag* bag = nullptr;
            if (SUCCEEDED(filter->BindToStorage(nullptr, nullptr, IID_IPropertyBag,
                                                reinterpret_cast<void**>(&bag)))) {
                const std::string clsidText = ReadProperty(*bag, L"CLSID");
                CLSID clsid{};
                std::wstring wide(clsidText.begin(), clsidText.end());
                if (!clsidText.empty() && SUCCEEDED(CLSIDFromString(wide.data(), &clsid)) &&
                    KeyExists(HKEY_CLASSES_ROOT, kSoftSynthsKey + clsidText) &&
                    !KeyExists(HKEY_CURRENT_USER, kExcludedKey + clsidText))
                    synths.push_back({clsid, ReadProperty(*bag, L"FriendlyName")});
                bag->Release();
            }
            filter->Release();
        }
        filters->Release();
    }
    mapper->Release();
    return synths;
}

// The two interfaces share these method names but no base that declares them, hence a template.
// Another object type needs its own instantiation at the end of the file, since the body is
// visible only here.
template <class Object>
void MergePluginInstrument(HWND owner, Object& object, const std::string& instrument,
                           curvio::InstrumentModels& models,
                           const curvio::InstrumentSetupTexts& texts) {
    const std::array<curvio::ReportedNames, curvio::kParameterKinds> reported{
        ReadNames([&](ISynthNameEnumerator** out) { return object.GetControllerNames(out); }),
        ReadNames([&](ISynthNameEnumerator** out) { return object.GetRpnNames(out); }),
        ReadNames([&](ISynthNameEnumerator** out) { return object.GetNrpnNames(out); })};
    const curvio::InstrumentModels definitions =
        curvio::PluginDefinitions(instrument, reported, texts);
    // The merge works on a copy, so an exception from it or from the question leaves the caller's
    // models untouched; the move comes last.
    curvio::InstrumentModels merged = models;
    curvio::MergeInstruments({instrument}, definitions, merged, texts.keys,
                             ReplaceQuestionFor(owner));
    models = std::move(merged);
}

template void MergePluginInstrument<ISynthSingleInstrument>(HWND, ISynthSingleInstrument&,
                                                            const std::string&,
                                                            curvio::InstrumentModels&,
                                                            const curvio::InstrumentSetupTexts&);
template void MergePluginInstrument<ISynthChannelInstrument>(HWND, ISynthChannelInstrument&,
                                                             const std::string&,
                                                             curvio::InstrumentModels&,
                                                             const curvio::InstrumentSetupTexts&);
