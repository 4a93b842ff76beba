// curvio.exe as its own process against the real settings key: a first run and a run over a
// key full of garbage both start, and the close writes every record in its layout.
#include "core/settings/general_options.h"
#include "settings_fixture.h"
#include "win_test_support.h"
#include "windows_path.h"

#include "resources/resource_ids.h"

#include <random>

namespace {

class ProgramSettingsTest : public SettingsTest {
protected:
    void SetUp() override {
        m_profileCompany = LoadResString(IDS_REGISTRY_KEY);
        m_section = LoadResString(IDS_SETTINGS_SECTION);
        Profile().Unregister();
        // No tip dialog in front of the main window, but for the first run.
        Profile().WriteProfileBinary(m_section, LoadResString(IDS_GENERAL_OPTIONS),
                                     GeneralOptionsWithoutStartupTips());
    }
    void TearDown() override { Profile().Unregister(); }

    CRegistryProfile Profile() const { return CRegistryProfile(m_profileCompany, "curvio"); }

    // Starts the program, waits for its main window, runs `whileOpen` on it, asks it to close
    // and waits for the end.
    template <typename WhileOpen> void RunAndClose(WhileOpen whileOpen) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        std::string command = "\"" + std::string(CURVIO_EXE) + "\"";
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process));
        const std::string windowClass = LoadResString(IDS_WINDOW_CLASS);
        HWND frame = nullptr;
        for (int i = 0; i < 300 && !frame; ++i) {
            if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0)
                break;
            // The window exists while it is still being created; start-up shows it when done.
            frame = FindWindowA(windowClass.c_str(), nullptr);
            if (frame && !IsWindowVisible(frame))
                frame = nullptr;
        }
        EXPECT_NE(frame, nullptr) << "the program did not show its main window";
        if (frame) {
            whileOpen(frame);
            PostMessageA(frame, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
            TerminateProcess(process.hProcess, 1);
            ADD_FAILURE() << "the program did not end after WM_CLOSE";
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    void RunAndClose() {
        RunAndClose([](HWND) {});
    }

    Bytes Stored(UINT nameId) const {
        return Profile().GetProfileBinary(m_section, LoadResString(nameId)).value_or(Bytes{});
    }

    std::string m_profileCompany;
    std::string m_section;
};

TEST_F(ProgramSettingsTest, FirstRunStartsWithDefaultsAndItsCloseWritesTheLayouts) {
    Profile().Unregister();
    // The first run shows the first tip of the tips file beside the program; closing the
    // dialog moves on to the next tip.
    std::string tipCaption;
    RunAndClose([&](HWND frame) {
        DWORD process = 0;
        GetWindowThreadProcessId(frame, &process);
        HWND tip = WaitForWindow([&] { return VisibleDialogOf(process); }, 20000);
        ASSERT_NE(tip, nullptr) << "no tip dialog at the first start";
        tipCaption = WindowText(tip);
        PostMessageA(tip, WM_COMMAND, IDOK, 0);
        WaitForWindow([tip] { return IsWindow(tip) ? nullptr : tip; }, 20000);
    });
    EXPECT_EQ(tipCaption, LoadResString(IDS_TIP_CAPTION) + " - 1");
    EXPECT_EQ(Stored(IDS_GENERAL_OPTIONS), (Bytes{1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Stored(IDS_SETTINGS_DELIVERY_OPTIONS), (Bytes{1, 0, 0x00, 0x20, 1, 1, 0, 0}));
    const Bytes layout = Stored(IDS_SETTINGS_WINDOW_LAYOUT);
    ASSERT_EQ(layout.size(), 44u);
    EXPECT_EQ(layout[37], 1);   // favorites information bar
    EXPECT_EQ(layout[40], 170); // favorites tree width
    const Bytes colors = Stored(IDS_SETTINGS_COLORS);
    ASSERT_EQ(colors.size(), 40u);
    EXPECT_EQ(Bytes(colors.begin(), colors.begin() + 4), (Bytes{5, 0, 0, 0x80}));
    const Bytes accelerators = Stored(IDS_SETTINGS_ACCELERATORS);
    EXPECT_FALSE(accelerators.empty());
    EXPECT_EQ(accelerators.size() % 6, 0u) << "the built-in table, entry by entry";
    EXPECT_EQ(Profile().GetProfileInt(m_section, LoadResString(IDS_SETTINGS_VERSION), 0),
              0x00040046);
    // The launch entry is kept by default, and names the help file beside the program.
    CRegKey entry = CRegKey::Open(HKEY_LOCAL_MACHINE, LoadResString(IDS_LAUNCH_ENTRY_KEY));
    ASSERT_TRUE(entry);
    char help[MAX_PATH] = {};
    DWORD size = sizeof help - 1;
    EXPECT_EQ(RegQueryValueExA(entry.Get(), LoadResString(IDS_LAUNCH_HELP_FILE).c_str(), nullptr,
                               nullptr, reinterpret_cast<BYTE*>(help), &size),
              ERROR_SUCCESS);
    std::string helpFile = curvio::test::WindowsPath(CURVIO_EXE);
    helpFile.replace(helpFile.size() - 4, 4, ".chm");
    EXPECT_EQ(lstrcmpiA(help, helpFile.c_str()), 0) << help;
}

TEST_F(ProgramSettingsTest, KeyFullOfGarbageStillStartsAndIsWrittenBackSane) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    CRegistryProfile profile = Profile();
    for (UINT id :
         {IDS_SETTINGS_COLORS, IDS_SETTINGS_HOT_KEY, IDS_SETTINGS_WINDOW_LAYOUT,
          IDS_GENERAL_OPTIONS, IDS_SETTINGS_ACCELERATORS, IDS_SETTINGS_DELIVERY_OPTIONS,
          IDS_SETTINGS_NEW_DOCUMENT_DEFAULTS, IDS_SETTINGS_VERSION, IDS_SETTINGS_HOST_PROGRAM,
          IDS_SETTINGS_CURRENT_INSTRUMENT, IDS_SETTINGS_BACKGROUND_PICTURE}) {
        Bytes garbage(static_cast<size_t>(byte(random) % 50 + 1));
        for (auto& b : garbage)
            b = static_cast<std::uint8_t>(byte(random));
        ASSERT_TRUE(profile.WriteProfileBinary(m_section, LoadResString(id), garbage));
    }
    // A canvas factor far out of range would make a canvas of absurd size.
    profile.WriteProfileBinary(m_section, LoadResString(IDS_GENERAL_OPTIONS),
                               Bytes{1, 1, 1, 0, 200, 0, 0, 0, 0, 0, 1, 0});
    RunAndClose();
    const curvio::GeneralOptions general =
        curvio::GeneralOptions::FromStored(Stored(IDS_GENERAL_OPTIONS));
    EXPECT_EQ(Stored(IDS_GENERAL_OPTIONS), (Bytes{1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(general.m_nCanvasWidthFactor, 1);
    EXPECT_EQ(Stored(IDS_SETTINGS_WINDOW_LAYOUT).size(), 44u);
    EXPECT_EQ(Stored(IDS_SETTINGS_DELIVERY_OPTIONS).size(), 8u);
    EXPECT_EQ(Stored(IDS_SETTINGS_COLORS).size(), 40u);
}

TEST_F(ProgramSettingsTest, StoredPlacementIsTakenAndTheMaximizedStateWrittenAtClose) {
    Bytes layout(44, 0);
    const std::int32_t rc[] = {60, 40, 700, 520};
    for (int i = 0; i < 4; ++i) {
        for (int b = 0; b < 4; ++b)
            layout[i * 4 + b] = static_cast<std::uint8_t>(rc[i] >> (8 * b));
    }
    layout[17] = 1;    // always on top
    layout[18] = 0x5A; // unused bytes, kept as found
    layout[37] = 1;
    layout[40] = 170;
    CRegistryProfile profile = Profile();
    profile.WriteProfileBinary(m_section, LoadResString(IDS_SETTINGS_WINDOW_LAYOUT), layout);
    // A table the user emptied stays empty.
    profile.WriteProfileBinary(m_section, LoadResString(IDS_SETTINGS_ACCELERATORS), Bytes{0});

    RECT placed{};
    bool topmost = false;
    RunAndClose([&](HWND frame) {
        GetWindowRect(frame, &placed);
        topmost = (GetWindowLongA(frame, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        ShowWindow(frame, SW_MAXIMIZE);
    });
    EXPECT_EQ(placed.left, 60);
    EXPECT_EQ(placed.top, 40);
    EXPECT_EQ(placed.right, 700);
    EXPECT_EQ(placed.bottom, 520);
    EXPECT_TRUE(topmost);

    Bytes expected = layout;
    expected[16] = 1; // maximized at close; the rectangle stays the normal one
    EXPECT_EQ(Stored(IDS_SETTINGS_WINDOW_LAYOUT), expected);
    EXPECT_EQ(Stored(IDS_SETTINGS_ACCELERATORS), Bytes{0});
}

TEST_F(ProgramSettingsTest, KeyTableOfFiveBytesGivesTheBuiltInTable) {
    RunAndClose();
    const Bytes builtIn = Stored(IDS_SETTINGS_ACCELERATORS);
    ASSERT_GE(builtIn.size(), 6u);
    Profile().WriteProfileBinary(m_section, LoadResString(IDS_SETTINGS_ACCELERATORS),
                                 Bytes(builtIn.begin(), builtIn.begin() + 5));
    RunAndClose();
    EXPECT_EQ(Stored(IDS_SETTINGS_ACCELERATORS), builtIn);
}

} // namespace
