#include "settings/settings_store.h"

#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

namespace {

// A stored value that cannot be read is treated as missing: the empty span.
std::span<const std::uint8_t> Bytes(const std::optional<std::vector<std::uint8_t>>& value) {
    return value ? std::span<const std::uint8_t>(*value) : std::span<const std::uint8_t>();
}

} // namespace

SettingsNames SettingsNames::Load() {
    return {LoadResString(IDS_SETTINGS_SECTION),
            LoadResString(IDS_SETTINGS_COLORS),
            LoadResString(IDS_SETTINGS_CURRENT_INSTRUMENT),
            LoadResString(IDS_SETTINGS_BACKGROUND_PICTURE),
            LoadResString(IDS_SETTINGS_HOST_PROGRAM),
            LoadResString(IDS_SETTINGS_HOT_KEY),
            LoadResString(IDS_SETTINGS_WINDOW_LAYOUT),
            LoadResString(IDS_GENERAL_OPTIONS),
            LoadResString(IDS_SETTINGS_ACCELERATORS),
            LoadResString(IDS_SETTINGS_DELIVERY_OPTIONS),
            LoadResString(IDS_SETTINGS_VERSION),
            LoadResString(IDS_SETTINGS_NEW_DOCUMENT_DEFAULTS),
            LoadResString(IDS_SETTINGS_BAR_STATE),
            LoadResString(IDS_SETTINGS_USER_TOOLS),
            LoadResString(IDS_SETTINGS_THIN_TOLERANCE)};
}

std::uint32_t CurrentSystemColor(int index) {
    return GetSysColor(index);
}

CSettings::CSettings(CRegistryProfile& profile, SettingsNames names)
    : m_profile(profile), m_names(std::move(names)) {
    ResolveColors();
}

std::optional<std::vector<std::uint8_t>> CSettings::Binary(const std::string& entry) const {
    return m_profile.GetProfileBinary(m_names.section, entry);
}

void CSettings::WriteBinary(const std::string& entry, std::span<const std::uint8_t> bytes) {
    // Registry errors while writing settings are not reported: the next close tries again.
    m_profile.WriteProfileBinary(m_names.section, entry, bytes);
}

void CSettings::ReadAtConstruction(const curvio::SystemColorLookup& systemColor) {
    m_colors = curvio::Colors::FromStored(Bytes(Binary(m_names.colors)));
    ResolveColors(systemColor);
    // Until the user chooses one, the instrument of the definition files shipped with the
    // program is the current one.
    m_strInstrument = m_profile.GetProfileString(m_names.section, m_names.currentInstrument,
                                                 LoadResString(IDS_DEFAULT_INSTRUMENT));
}

void CSettings::ReadGeneralOptions() {
    m_general = curvio::GeneralOptions::FromStored(Bytes(Binary(m_names.generalOptions)));
}

std::optional<curvio::AcceleratorTable> CSettings::ReadAccelerators() const {
    return curvio::AcceleratorsFromStored(Bytes(Binary(m_names.accelerators)));
}

void CSettings::ReadAtWindowCreation() {
    m_nSettingsVersion = static_cast<std::uint32_t>(
        m_profile.GetProfileInt(m_names.section, m_names.settingsVersion, 0));
    m_layout = curvio::WindowLayout::FromStored(Bytes(Binary(m_names.windowLayout)));
    m_strBackgroundPicture = m_profile.GetProfileString(m_names.section, m_names.backgroundPicture);
    m_hotKey = ReadHotKey();
    m_strHostProgram = m_profile.GetProfileString(m_names.section, m_names.hostProgram);
    m_delivery = curvio::DeliveryOptions::FromStored(Bytes(Binary(m_names.deliveryOptions)),
                                                     m_nSettingsVersion);
    m_nThinTolerance = static_cast<std::uint32_t>(
        m_profile.GetProfileInt(m_names.section, m_names.thinTolerance, 0));
}

void CSettings::WriteAtClose(bool maximized, std::uint32_t resourceVersion) {
    m_layout.m_bMaximized = maximized;
    WriteBinary(m_names.windowLayout, m_layout.ToBytes());
    WriteBinary(m_names.generalOptions, m_general.ToBytes());
    WriteBinary(m_names.accelerators, curvio::AcceleratorsToBytes(m_accelerators));
    WriteBinary(m_names.deliveryOptions, m_delivery.ToBytes());
    m_profile.WriteProfileInt(m_names.section, m_names.settingsVersion,
                              static_cast<int>(resourceVersion));
    m_profile.WriteProfileInt(m_names.section, m_names.thinTolerance,
                              static_cast<int>(m_nThinTolerance));
}

void CSettings::WriteAtDestruction() {
    WriteBinary(m_names.colors, m_colors.ToBytes());
    m_profile.WriteProfileString(m_names.section, m_names.backgroundPicture,
                                 m_strBackgroundPicture);
    m_profile.WriteProfileString(m_names.section, m_names.currentInstrument, m_strInstrument);
    m_profile.WriteProfileString(m_names.section, m_names.hostProgram, m_strHostProgram);
}

std::optional<curvio::HotKey> CSettings::ReadHotKey() const {
    return curvio::HotKey::FromStored(Bytes(Binary(m_names.hotKey)));
}

void CSettings::WriteHotKey(const curvio::HotKey& key) {
    WriteBinary(m_names.hotKey, key.ToBytes());
}

curvio::NewDocumentDefaults CSettings::ReadNewDocumentDefaults() const {
    return ::ReadNewDocumentDefaults(m_profile);
}

void CSettings::WriteNewDocumentDefaults(const curvio::NewDocumentDefaults& defaults) {
    WriteBinary(m_names.newDocumentDefaults, defaults.ToBytes());
}

void CSettings::ResolveColors(const curvio::SystemColorLookup& systemColor) {
    m_ResolvedColors = curvio::ResolveColors(m_colors.m_Colors, systemColor);
}

curvio::CanvasGeometry CSettings::CanvasGeometry(int screenWidth, int screenHeight) const {
    return curvio::ComputeCanvasGeometry(screenWidth, screenHeight, m_general.m_nCanvasWidthFactor,
                                         m_general.m_nCanvasHeightFactor);
}

void CSettings::PlaceMainWindow(HWND frame) const {
    const curvio::LayoutRect& rc = m_layout.m_rcMainFrame;
    UINT flags = SWP_NOACTIVATE;
    if (!rc.IsPlacement()) {
        flags |= SWP_NOMOVE | SWP_NOSIZE; // the window keeps the framework's default place
    }
    if (!m_layout.m_bAlwaysOnTop) {
        flags |= SWP_NOZORDER;
    }
    SetWindowPos(frame, HWND_TOPMOST, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 flags);
}

void CSettings::RememberMainWindowRect(HWND frame) {
    if (IsZoomed(frame) || IsIconic(frame)) {
        return;
    }
    RECT rc;
    if (GetWindowRect(frame, &rc)) {
        m_layout.m_rcMainFrame = {rc.left, rc.top, rc.right, rc.bottom};
    }
}

CRegKey CSettings::OpenUserToolsKey(bool create) const {
    return m_profile.GetSectionKey(m_names.section + "\\" + m_names.userTools, create);
}

std::string CSettings::UserToolsKeyPath() const {
    return m_profile.AppKeyPath() + "\\" + m_names.section + "\\" + m_names.userTools;
}

curvio::NewDocumentDefaults ReadNewDocumentDefaults(const CRegistryProfile& profile) {
    return curvio::NewDocumentDefaults::FromStored(Bytes(profile.GetProfileBinary(
        LoadResString(IDS_SETTINGS_SECTION), LoadResString(IDS_SETTINGS_NEW_DOCUMENT_DEFAULTS))));
}

curvio::NewDocumentDefaults ReadNewDocumentDefaults() {
    CWinApp* app = GetApp();
    return app && app->HasProfile() ? ReadNewDocumentDefaults(app->Profile())
                                    : curvio::NewDocumentDefaults{};
}
