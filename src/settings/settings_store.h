#pragma once
// The user settings the main frame owns, and their storage in the application profile. Each
// Read/Write function belongs to one moment of the program's life; the main frame, start-up and
// the option pages call them at those moments. The records themselves (layouts, defaults,
// validation, migration) live in the core.
#include "core/settings/accelerators.h"
#include "core/settings/canvas_geometry.h"
#include "core/settings/colors.h"
#include "core/settings/delivery_options.h"
#include "core/settings/general_options.h"
#include "core/settings/hot_key.h"
#include "core/settings/new_document_defaults.h"
#include "core/settings/window_layout.h"
#include "framework/system/registry_profile.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// The storage keys: the section and the value names, texts of the resource module.
struct SettingsNames {
    std::string section;
    std::string colors;
    std::string currentInstrument;
    std::string backgroundPicture;
    std::string hostProgram;
    std::string hotKey;
    std::string windowLayout;
    std::string generalOptions;
    std::string accelerators;
    std::string deliveryOptions;
    std::string settingsVersion;
    std::string newDocumentDefaults;
    std::string barState;
    std::string userTools;
    std::string thinTolerance;

    // Loads every name from the current resource module.
    static SettingsNames Load();
};

// The system colours as GetSysColor gives them.
std::uint32_t CurrentSystemColor(int index);

class CSettings {
public:
    explicit CSettings(CRegistryProfile& profile, SettingsNames names = SettingsNames::Load());

    // Main-frame construction: the colours (kept as defaults when none are stored), their
    // resolution, and the current instrument.
    void ReadAtConstruction(const curvio::SystemColorLookup& systemColor = CurrentSystemColor);
    // Start-up, before the main window exists.
    void ReadGeneralOptions();
    // Main-frame load: the stored accelerator table, or nothing when none is stored or the
    // value is unusable (the caller then loads the built-in table).
    std::optional<curvio::AcceleratorTable> ReadAccelerators() const;
    // Main-window creation: settings version, window layout, background picture, hot key, host
    // program, then the delivery options migrated from the settings version read first.
    void ReadAtWindowCreation();

    // Main-window close request: `maximized` is the window's state at that moment;
    // `resourceVersion` the file version of the loaded resource module.
    void WriteAtClose(bool maximized, std::uint32_t resourceVersion);
    // Main-frame destruction.
    void WriteAtDestruction();

    // The values the option pages read and write themselves.
    std::optional<curvio::HotKey> ReadHotKey() const;
    void WriteHotKey(const curvio::HotKey& key);
    curvio::NewDocumentDefaults ReadNewDocumentDefaults() const;
    void WriteNewDocumentDefaults(const curvio::NewDocumentDefaults& defaults);

    // After a colour change or a system colour change.
    void ResolveColors(const curvio::SystemColorLookup& systemColor = CurrentSystemColor);
    // The canvas picture size for the primary screen of the given size.
    curvio::CanvasGeometry CanvasGeometry(int screenWidth, int screenHeight) const;

    // Places the main window at the stored rectangle (when it is a usable one), topmost when
    // so stored, without activating it.
    void PlaceMainWindow(HWND frame) const;
    // WM_MOVE and WM_SIZE: remembers the rectangle while neither maximized nor minimized.
    void RememberMainWindowRect(HWND frame);

    // The user tools subkey, created when asked; and its path below HKEY_CURRENT_USER.
    CRegKey OpenUserToolsKey(bool create) const;
    std::string UserToolsKeyPath() const;
    const SettingsNames& Names() const { return m_names; }

    curvio::WindowLayout m_layout;
    curvio::GeneralOptions m_general;
    curvio::DeliveryOptions m_delivery;
    curvio::Colors m_colors;
    curvio::ColorSlots m_ResolvedColors{};
    // The main accelerator table's entries as they are written at close.
    curvio::AcceleratorTable m_accelerators;
    std::optional<curvio::HotKey> m_hotKey;
    std::string m_strInstrument;
    std::string m_strBackgroundPicture;
    std::string m_strHostProgram;
    std::uint32_t m_nSettingsVersion = 0;
    // Events within this many value units of the held value are not sent; 0 sends every event.
    // A value of its own beside the records, so older versions ignore it.
    std::uint32_t m_nThinTolerance = 0;

private:
    std::optional<std::vector<std::uint8_t>> Binary(const std::string& entry) const;
    void WriteBinary(const std::string& entry, std::span<const std::uint8_t> bytes);

    CRegistryProfile& m_profile;
    SettingsNames m_names;
};

// The new-document record as the profile holds it, read afresh for every new document; the
// built-in defaults when nothing usable is stored. The second form reads the application's
// profile (built-in defaults while the application has none).
curvio::NewDocumentDefaults ReadNewDocumentDefaults(const CRegistryProfile& profile);
curvio::NewDocumentDefaults ReadNewDocumentDefaults();
