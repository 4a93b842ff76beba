/*
 * Checks CSettings against the real registry: defaults on an empty key, records that survive
 * reading and writing unchanged, migration of older values, and garbage that must end in usable
 * settings. Most tests put raw bytes under the names from SettingsNames, run the read methods and
 * look at the members. Reading comes in stages, at construction, for the general options and at
 * window creation, while accelerators and new-document defaults are returned to the caller. The
 * fixture gives each test its own company key and deletes it at the end.
 */
#include "settings/settings_store.h"
#include "settings_fixture.h"

#include "resources/resource_ids.h"

#include <random>
#include <set>

namespace {

// The high word is the major version and the low word the minor one: 0x46 = 70, so this is 4.70.
constexpr std::uint32_t kV470 = 0x00040046;

// Stands in for GetSysColor, so that a resolved colour tells which index was asked for, whatever
// the colours of the desktop: index 5 gives 0x00101005.
std::uint32_t FakeSystemColor(int index) {
    return 0x00101000u + static_cast<std::uint32_t>(index);
}

// One value of every record, with fields apart from their defaults and padding bytes set, as
// another run may have left them.
Bytes Layout() {
    // The record starts with four 32-bit edges, low byte first. The loop fills two bytes of each,
    // which is enough for these values: 900 = 0x0384 puts 0x84 at offset 8 and 0x03 at offset 9.
    Bytes b(44, 0);
    const int fields[] = {100, 50, 900, 700};
    for (int i = 0; i < 4; ++i) {
        b[i * 4] = static_cast<std::uint8_t>(fields[i]);
        b[i * 4 + 1] = static_cast<std::uint8_t>(fields[i] >> 8);
    }
    // Offset 16 is the maximized flag and offset 17 the always-on-top flag.
    b[16] = 1;
    b[17] = 1;
    // Padding must come back as it was read, so these two bytes, like those at 38 and 39, have
    // values that a zeroed record would not show.
    b[18] = 0xA1;
    b[19] = 0xA2;
    b[20] = 10;
    b[24] = 20;
    // 0x90 and 1 make 0x0190 = 400; the pair at 32 makes 0x012C = 300.
    b[28] = 0x90;
    b[29] = 1;
    b[32] = 0x2C;
    b[33] = 1;
    b[36] = 1;
    b[37] = 0;
    b[38] = 0xB1;
    b[39] = 0xB2;
    b[40] = 222;
    return b;
}

// Built through ToBytes rather than by hand because the step and the zoom are floating-point
// fields. The distinct padding bytes reveal any that get lost or swapped.
Bytes NewDocRecord() {
    curvio::NewDocumentDefaults d;
    d.m_eventKind = curvio::EventKind::Nrpn;
    d.m_channel = 15;
    d.m_padding2 = {1, 2, 3, 4, 5, 6};
    d.m_step = 0.125;
    d.m_zoom = 1.0;
    d.m_beatsPerMeasure = 3;
    d.m_beatUnit = 2;
    d.m_tpqn = 960;
    d.m_padding28 = {7, 8, 9, 10};
    const auto b = d.ToBytes();
    return Bytes(b.begin(), b.end());
}

// Bytes 4 and 5 are the canvas width and height factors; 9 is the largest factor that is accepted.
const Bytes kGeneral{0, 0, 1, 0, 9, 2, 0x05, 0x00, 0, 1, 0, 1};
// Bytes 2 and 3 hold the CAL length limit, 0x4000 = 16384, and the last two the signed fixed
// target, 0xFE0C = -500.
const Bytes kDelivery{0, 0x77, 0x00, 0x40, 0, 0, 0x0C, 0xFE};
const Bytes kHotKey{0x7A, 0x00, 0x03, 0x00};
// Two entries of six bytes each: flags, a padding byte, the key and the command, both low byte
// first. The first command is 0x0BB9 = 3001. The padding byte of the second entry is set to 0x42
// to show that it is kept.
const Bytes kAccelerators{0x09, 0x00, 'O', 0, 0xB9, 0x0B, 0x1D, 0x42, 'S', 0, 0x19, 0x80};
// Ten slots of four bytes. The first is 0x80000018, system colour 24; the second, 0x80000019, is
// one past the last index that is followed. The third is the plain colour 0x00030201.
const Bytes kColors{0x18, 0,  0,  0x80, 0x19, 0,  0,  0x80, 1,  2, 3,  0,  4,  5,
                    6,    0,  7,  8,    9,    0,  10, 11,   12, 0, 13, 14, 15, 0,
                    16,   17, 18, 0,    19,   20, 21, 0,    0,  0, 0,  0};

// A missing value gives two marker bytes instead of an empty vector, so it cannot pass for a
// record that was stored empty.
Bytes Stored(const CRegistryProfile& profile, const std::string& section,
             const std::string& entry) {
    return profile.GetProfileBinary(section, entry).value_or(Bytes{0xDE, 0xAD});
}

TEST_F(SettingsTest, FirstRunGivesExactlyTheDefaults) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    s.ReadAtConstruction(FakeSystemColor);
    s.ReadGeneralOptions();
    s.ReadAtWindowCreation();

    EXPECT_EQ(s.m_colors, curvio::Colors{});
    // Slot 0 refers to system colour 5 by default, so its resolved value comes from the function
    // passed in.
    EXPECT_EQ(s.m_ResolvedColors[0], FakeSystemColor(5));
    EXPECT_EQ(s.m_ResolvedColors[1], 0x00808000u);
    EXPECT_EQ(s.m_general, curvio::GeneralOptions{});
    EXPECT_EQ(s.m_layout, curvio::WindowLayout{});
    EXPECT_EQ(s.m_delivery, curvio::DeliveryOptions{});
    // An empty result means that no usable table is stored, which differs from a stored table
    // without entries.
    EXPECT_FALSE(s.ReadAccelerators());
    EXPECT_FALSE(s.m_hotKey);
    EXPECT_EQ(s.ReadNewDocumentDefaults(), curvio::NewDocumentDefaults{});
    EXPECT_EQ(s.m_nSettingsVersion, 0u);
    EXPECT_EQ(s.m_nThinTolerance, 0u) << "thinning is off until the user sets a tolerance";
    EXPECT_EQ(s.m_strInstrument, LoadResString(IDS_DEFAULT_INSTRUMENT));
    EXPECT_EQ(s.m_strBackgroundPicture, "");
    EXPECT_EQ(s.m_strHostProgram, "");
    // Reading creates nothing.
    EXPECT_FALSE(CRegKey::Open(HKEY_CURRENT_USER, profile.AppKeyPath()));
}

TEST_F(SettingsTest, EveryRecordComesBackFromTheRegistryByteForByte) {
    CRegistryProfile profile = Profile();
    const SettingsNames names = SettingsNames::Load();
    const std::string& sec = names.section;
    // The entries are references into names, which therefore has to outlive this array.
    const struct {
        const std::string& entry;
        Bytes bytes;
    } records[] = {
        {names.windowLayout, Layout()},
        {names.generalOptions, kGeneral},
        {names.deliveryOptions, kDelivery},
        {names.hotKey, kHotKey},
        {names.accelerators, kAccelerators},
        {names.colors, kColors},
        {names.newDocumentDefaults, NewDocRecord()},
    };
    for (const auto& r : records) {
        ASSERT_TRUE(profile.WriteProfileBinary(sec, r.entry, r.bytes)) << r.entry;
    }
    // The version has to be stored as well: below 4.65 the delivery options are migrated, and the
    // fixed target of -500 would read as 0.
    profile.WriteProfileInt(sec, names.settingsVersion, static_cast<int>(kV470));
    // The tolerance is a value of its own beside the records, which keep their layouts.
    profile.WriteProfileInt(sec, names.thinTolerance, static_cast<int>(0xFFFFFFF0u));
    profile.WriteProfileString(sec, names.currentInstrument, "General MIDI");
    profile.WriteProfileString(sec, names.backgroundPicture, "C:\\pictures\\paper.bmp");
    profile.WriteProfileString(sec, names.hostProgram, "C:\\Host\\host.exe");

    CSettings s(profile);
    s.ReadAtConstruction(FakeSystemColor);
    s.ReadGeneralOptions();
    const auto table = s.ReadAccelerators();
    ASSERT_TRUE(table);
    // ReadAccelerators hands the table back without keeping it, and WriteAtClose writes
    // m_accelerators, so the caller has to store it.
    s.m_accelerators = *table;
    s.ReadAtWindowCreation();
    const curvio::NewDocumentDefaults newDoc = s.ReadNewDocumentDefaults();
    ASSERT_TRUE(s.m_hotKey);
    EXPECT_EQ(s.m_strInstrument, "General MIDI");
    EXPECT_EQ(s.m_strHostProgram, "C:\\Host\\host.exe");
    EXPECT_EQ(s.m_nSettingsVersion, kV470);
    EXPECT_EQ(s.m_nThinTolerance, 0xFFFFFFF0u);

    // Everything written back into a clean section.
    ASSERT_TRUE(profile.DeleteProfileSection(sec));
    // The maximized state is an argument, not taken from m_layout; passing the value just read
    // keeps byte 16 equal to the original.
    s.WriteAtClose(s.m_layout.m_bMaximized, kV470);
    s.WriteAtDestruction();
    // The hot key and the new-document defaults have write methods of their own, apart from those
    // for close and destruction.
    s.WriteHotKey(*s.m_hotKey);
    s.WriteNewDocumentDefaults(newDoc);

    for (const auto& r : records) {
        EXPECT_EQ(Stored(profile, sec, r.entry), r.bytes) << r.entry;
    }
    EXPECT_EQ(profile.GetProfileInt(sec, names.settingsVersion, 0), static_cast<int>(kV470));
    EXPECT_EQ(profile.GetProfileInt(sec, names.thinTolerance, 0), static_cast<int>(0xFFFFFFF0u));
    EXPECT_EQ(profile.GetProfileString(sec, names.currentInstrument), "General MIDI");
    EXPECT_EQ(profile.GetProfileString(sec, names.backgroundPicture), "C:\\pictures\\paper.bmp");
    EXPECT_EQ(profile.GetProfileString(sec, names.hostProgram), "C:\\Host\\host.exe");
}

TEST_F(SettingsTest, CloseWritesTheCurrentMaximizedStateAndTheRunningVersion) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    // Nothing was read before, so the layout still has its defaults and the 1 in byte 16 can come
    // from the argument alone.
    s.WriteAtClose(true, kV470);
    const SettingsNames& names = s.Names();
    const Bytes layout = Stored(profile, names.section, names.windowLayout);
    ASSERT_EQ(layout.size(), 44u);
    EXPECT_EQ(layout[16], 1);
    EXPECT_EQ(Stored(profile, names.section, names.accelerators), Bytes{0}); // the empty table
    EXPECT_EQ(profile.GetProfileInt(names.section, names.settingsVersion, 0), 0x00040046);
}

TEST_F(SettingsTest, DeliveryOptionsOfOlderVersionsAreMigrated) {
    const struct {
        std::uint32_t version;
        bool outputSmf;
        bool smfTempFile;
        std::int16_t fixedTarget;
    } cases[] = {{0x00040033, true, true, 0},   // 4.51
                 {0x00040040, false, false, 0}, // 4.64
                 {0x00040041, false, false, -500}};
    const Bytes stored{1, 0, 0x00, 0x02, 0, 0, 0x0C, 0xFE}; // CAL via clipboard, target -500
    for (const auto& c : cases) {
        CRegistryProfile profile = Profile();
        // A new object for each case keeps the migrated options of the case before from showing
        // through.
        CSettings s(profile);
        profile.WriteProfileInt(s.Names().section, s.Names().settingsVersion,
                                static_cast<int>(c.version));
        profile.WriteProfileBinary(s.Names().section, s.Names().deliveryOptions, stored);
        s.ReadAtWindowCreation();
        EXPECT_EQ(s.m_delivery.m_bOutputSmf, c.outputSmf) << std::hex << c.version;
        EXPECT_EQ(s.m_delivery.m_bSmfTempFile, c.smfTempFile) << std::hex << c.version;
        EXPECT_EQ(s.m_delivery.m_nFixedTarget, c.fixedTarget) << std::hex << c.version;
        EXPECT_EQ(s.m_delivery.m_nCalLengthLimit, 512) << std::hex << c.version;
    }
}

TEST_F(SettingsTest, CanvasFactorsZeroAndTenReadAsOne) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    profile.WriteProfileBinary(s.Names().section, s.Names().generalOptions,
                               Bytes{1, 1, 1, 1, 0, 10, 0, 0, 1, 0, 1, 0});
    s.ReadGeneralOptions();
    // A factor outside 1 to 9 falls back to 1 instead of being clamped to the nearest limit: 10
    // gives 1, not 9.
    EXPECT_EQ(s.m_general.m_nCanvasWidthFactor, 1);
    EXPECT_EQ(s.m_general.m_nCanvasHeightFactor, 1);
    const curvio::CanvasGeometry g = s.CanvasGeometry(1024, 768);
    EXPECT_EQ(g.width, 1024);
    EXPECT_EQ(g.height, 768);
}

TEST_F(SettingsTest, SlotOfSystemColour24FollowsItAndTheNextValueIsAPlainColour) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    profile.WriteProfileBinary(s.Names().section, s.Names().colors, kColors);
    // Without an argument the colours are resolved with the real system colours, hence the
    // comparison with GetSysColor.
    s.ReadAtConstruction();
    EXPECT_EQ(s.m_ResolvedColors[0], GetSysColor(24));
    EXPECT_EQ(s.m_ResolvedColors[1], 0x80000019u);
    EXPECT_EQ(s.m_ResolvedColors[2], 0x00030201u);
}

TEST_F(SettingsTest, AcceleratorValueOfFiveBytesIsIgnored) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    // Five bytes are less than one entry of six. They must not be read as an entry, nor as the
    // empty table, which is stored as a single zero byte.
    profile.WriteProfileBinary(s.Names().section, s.Names().accelerators,
                               Bytes{0x09, 0, 'O', 0, 0xB9});
    EXPECT_FALSE(s.ReadAccelerators());
}

// Values of random length and content, and values of the wrong registry type, under every
// name: the reads finish with settings in their ranges.
TEST_F(SettingsTest, GarbageUnderEveryNameGivesSaneSettings) {
    // The fixed seed repeats the same sequence, so a failing round can be run again; SCOPED_TRACE
    // names the round.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        CRegistryProfile profile = Profile();
        CSettings s(profile);
        const SettingsNames& n = s.Names();
        for (const std::string* entry :
             {&n.colors, &n.hotKey, &n.windowLayout, &n.generalOptions, &n.accelerators,
              &n.deliveryOptions, &n.newDocumentDefaults, &n.settingsVersion, &n.hostProgram,
              &n.currentInstrument, &n.backgroundPicture, &n.thinTolerance}) {
            // The length may be 0, so empty values are covered too.
            Bytes garbage(static_cast<std::size_t>(length(random)));
            for (auto& b : garbage) {
                b = static_cast<std::uint8_t>(byte(random));
            }
            profile.WriteProfileBinary(n.section, *entry, garbage);
        }
        if (round % 3 == 0) { // the wrong types the other way round
            profile.WriteProfileString(n.section, n.generalOptions, "not a record");
            profile.WriteProfileInt(n.section, n.deliveryOptions, -1);
        }
        s.ReadAtConstruction(FakeSystemColor);
        s.ReadGeneralOptions();
        s.ReadAccelerators();
        s.ReadAtWindowCreation();
        const curvio::NewDocumentDefaults d = s.ReadNewDocumentDefaults();
        EXPECT_GE(s.m_general.m_nCanvasWidthFactor, 1);
        EXPECT_LE(s.m_general.m_nCanvasWidthFactor, 9);
        EXPECT_GE(s.m_general.m_nCanvasHeightFactor, 1);
        EXPECT_LE(s.m_general.m_nCanvasHeightFactor, 9);
        EXPECT_LE(s.m_delivery.m_nCalLengthLimit, 32767);
        EXPECT_GE(s.m_delivery.m_nFixedTarget, -32767);
        // A random bit pattern may be a NaN, which fails both comparisons and so would be caught
        // here.
        EXPECT_TRUE(d.m_step >= 0.001 && d.m_step <= 1.0);
        EXPECT_TRUE(d.m_zoom >= 0.1 && d.m_zoom <= 1.0);
        EXPECT_EQ(s.m_strHostProgram, ""); // a binary value is no text
        EXPECT_EQ(s.m_nThinTolerance, 0u); // nor a number
        // Deletes the company key so that the next round starts without values from this one. The
        // framework calls it once more after the last round, when the key is already gone.
        TearDown();
    }
}

TEST_F(SettingsTest, EveryNewDocumentReadsTheRecordAsTheProfileHoldsItThen) {
    CRegistryProfile profile = Profile();
    EXPECT_EQ(ReadNewDocumentDefaults(profile), curvio::NewDocumentDefaults{});
    CSettings s(profile);
    curvio::NewDocumentDefaults page;
    page.m_tpqn = 480;
    s.WriteNewDocumentDefaults(page);
    // The free function reads the registry at each call, so a page written a moment ago counts for
    // the next document without any object being refreshed.
    EXPECT_EQ(ReadNewDocumentDefaults(profile).m_tpqn, 480);
    page.m_channel = 9;
    s.WriteNewDocumentDefaults(page);
    EXPECT_EQ(ReadNewDocumentDefaults(profile), page);
    // Without an application object there is no profile: the built-in defaults.
    EXPECT_EQ(ReadNewDocumentDefaults(), curvio::NewDocumentDefaults{});
}

TEST_F(SettingsTest, UserToolsLiveInASubkeyOfTheSection) {
    CRegistryProfile profile = Profile();
    CSettings s(profile);
    const std::string expected = "Software\\" + m_company + "\\curvio\\" +
                                 LoadResString(IDS_SETTINGS_SECTION) + "\\" +
                                 LoadResString(IDS_SETTINGS_USER_TOOLS);
    EXPECT_EQ(s.UserToolsKeyPath(), expected);
    // With false the key is opened if it exists but not created, so this check has to come before
    // the call with true.
    EXPECT_FALSE(s.OpenUserToolsKey(false));
    EXPECT_TRUE(s.OpenUserToolsKey(true));
    EXPECT_TRUE(CRegKey::Open(HKEY_CURRENT_USER, expected));
}

TEST_F(SettingsTest, StorageNamesAreDistinctTextsOfTheResourceModule) {
    const SettingsNames n = SettingsNames::Load();
    std::set<std::string> distinct;
    for (const std::string* name :
         {&n.section, &n.colors, &n.currentInstrument, &n.backgroundPicture, &n.hostProgram,
          &n.hotKey, &n.windowLayout, &n.generalOptions, &n.accelerators, &n.deliveryOptions,
          &n.settingsVersion, &n.newDocumentDefaults, &n.barState, &n.userTools}) {
        EXPECT_FALSE(name->empty());
        distinct.insert(*name);
    }
    // The set drops duplicates, so 14 entries mean that no two names are equal. Two values with
    // the same name would overwrite each other in the section.
    EXPECT_EQ(distinct.size(), 14u);
    EXPECT_EQ(n.generalOptions, LoadResString(IDS_GENERAL_OPTIONS));
    EXPECT_EQ(n.windowLayout, LoadResString(IDS_SETTINGS_WINDOW_LAYOUT));
}

} // namespace
