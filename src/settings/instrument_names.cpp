#include "settings/instrument_names.h"

#include "framework/system/resource_module.h"
#include "framework/system/section_file_io.h"
#include "resources/resource_ids.h"

namespace {

std::string InFolder(const std::string& folder, UINT fileName) {
    std::string path = folder;
    if (!path.empty() && path.back() != '\\' && path.back() != '/')
        path += '\\';
    return path + LoadResString(fileName);
}

size_t Index(curvio::ParameterKind kind) {
    return static_cast<size_t>(kind);
}

} // namespace

CInstrumentNames::CInstrumentNames(const std::string& folder)
    : m_instrumentPath(InFolder(folder, IDS_INSTRUMENT_FILE)),
      m_namesPaths{InFolder(folder, IDS_CONTROLLER_NAMES_FILE),
                   InFolder(folder, IDS_RPN_NAMES_FILE), InFolder(folder, IDS_NRPN_NAMES_FILE)},
      m_texts{{LoadResString(IDS_INSTRUMENT_KEY_CONTROLLERS), LoadResString(IDS_KIND_RPN),
               LoadResString(IDS_KIND_NRPN)},
              {LoadResString(IDS_DEFAULT_LIST), LoadResString(IDS_DEFAULT_LIST),
               LoadResString(IDS_NO_LIST)}} {
    for (HMENU& popup : m_popups)
        popup = CreatePopupMenu();
}

CInstrumentNames::~CInstrumentNames() {
    for (HMENU popup : m_popups)
        if (popup)
            DestroyMenu(popup);
}

curvio::SectionFile CInstrumentNames::LoadInstrumentList() const {
    curvio::SectionFile list;
    LoadSectionFile(m_instrumentPath, list);
    return list;
}

std::optional<CInstrumentNames::FileFailure>
CInstrumentNames::SelectInstrument(const std::string& instrument) {
    std::optional<FileFailure> failure;
    auto load = [&failure](const std::string& path, curvio::SectionFile& file) {
        const DWORD error = LoadSectionFile(path, file);
        if (error != ERROR_SUCCESS && !failure)
            failure = FileFailure{path, error};
    };
    curvio::SectionFile instruments;
    load(m_instrumentPath, instruments);
    std::array<curvio::SectionFile, curvio::kParameterKinds> names;
    // The names files are read only for an instrument the instrument file holds.
    if (instruments.FindSection(instrument))
        for (size_t kind = 0; kind < curvio::kParameterKinds; ++kind)
            load(m_namesPaths[kind], names[kind]);
    m_tables = curvio::SelectInstrumentTables(instruments, {&names[0], &names[1], &names[2]},
                                              instrument, m_texts);
    for (size_t kind = 0; kind < curvio::kParameterKinds; ++kind) {
        if (m_popups[kind])
            DestroyMenu(m_popups[kind]);
        m_popups[kind] = CreatePopupMenu();
        const std::vector<curvio::ParameterName>& entries = m_tables[kind].entries;
        for (size_t i = 0; m_popups[kind] && i < entries.size() && i < kMaxParameterMenuItems; ++i)
            AppendMenuA(m_popups[kind], MF_STRING, ID_PARAMETER_FIRST + i,
                        curvio::MenuItemText(entries[i].name).c_str());
    }
    return failure;
}

const curvio::ParameterNameTable& CInstrumentNames::Table(curvio::ParameterKind kind) const {
    return m_tables[Index(kind)];
}

HMENU CInstrumentNames::Popup(curvio::ParameterKind kind) const {
    return m_popups[Index(kind)];
}

std::optional<std::string> CInstrumentNames::ParameterName(curvio::EventKind kind,
                                                           size_t index) const {
    const std::optional<curvio::ParameterKind> parameterKind = curvio::ParameterKindOf(kind);
    if (!parameterKind)
        return std::nullopt;
    const std::vector<curvio::ParameterName>& entries = Table(*parameterKind).entries;
    if (index >= entries.size())
        return std::nullopt;
    return entries[index].name;
}

const std::string& CInstrumentNames::NamesFilePath(curvio::ParameterKind kind) const {
    return m_namesPaths[Index(kind)];
}
