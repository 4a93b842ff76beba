// Importing from soft-synth plug-ins: the stand-in soft synth is registered in the session (its
// classes, the filter mapper and the soft-synth key) and one of its plug-ins is excluded by the
// user, all removed again at the end. The plug-in list shows the registered ones but the
// excluded one; each plug-in yields its instrument's lists, the failing one a message.
#include "setup_driver.h"

#include "common/list_view.h"
#include "support/dialog_driver.h"

#include <algorithm>

namespace {

using namespace setup_test;

// The exclusion is the mere presence of this subkey, named by a class id in braces; SetUp writes
// no value into it.
constexpr char kExcludedKey[] = "Software\\Cakewalk Music Software\\ExcludedPlugIns\\"
                                "{7D4A1C01-3F2B-4E58-9A61-5C0B2E7D9004}";

using ServerEntry = HRESULT(STDAPICALLTYPE*)();

// An entry point of the stand-in's registration, or null.
ServerEntry Entry(HMODULE module, const char* name) {
    // The cast goes through void* because compilers can warn about a direct cast between unlike
    // function pointer types. A name the module does not export comes back as null, which callers
    // test before the call.
    return reinterpret_cast<ServerEntry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

bool KeyExists(HKEY root, const char* path) {
    HKEY key = nullptr;
    // Every failure to open counts as absent, a denied access as much as a missing key.
    if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Reads the rows in the order the list box shows them; a null list gives an empty result, as the
// count is then 0.
std::vector<std::string> ListTexts(HWND list) {
    std::vector<std::string> texts;
    for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
        // LB_GETTEXT takes no buffer size, so a row's text has to fit in 255 characters and its
        // terminator.
        char text[256] = {};
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

void ChooseSynth(HWND dialog, const char* synth) {
    HWND list = GetDlgItem(dialog, IDC_PLUGIN_LIST);
    // A start index of -1 searches the whole list from the top. Without a match the row is LB_ERR,
    // also -1, and LB_SETCURSEL with -1 clears the selection.
    const auto row = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(synth));
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the dialog is told by hand. It is sent, not posted,
    // so the dialog has handled it before a Press that follows, which is posted.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PLUGIN_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

// Adds the registered synth and the exclusion to the setup dialog fixture. A failed ASSERT in
// SetUp still leads to TearDown, so TearDown has to cope with a SetUp that stopped halfway.
class PluginImportTest : public SetupDialogTest {
protected:
    void SetUp() override {
        SetupDialogTest::SetUp();
        m_synth = LoadLibraryA(SOFTSYNTH_DLL);
        ASSERT_NE(m_synth, nullptr);
        auto registerServer = Entry(m_synth, "DllRegisterServer");
        ASSERT_NE(registerServer, nullptr);
        ASSERT_EQ(registerServer(), S_OK);
        // Must be read before the excluded key is created, since RegCreateKeyExA also creates the
        // missing parents and the vendor key would then be found each time.
        m_createdVendorKey = !KeyExists(HKEY_CURRENT_USER, "Software\\Cakewalk Music Software");
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kExcludedKey, 0, nullptr, 0, KEY_WRITE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        // One instrument with its controller list is there beforehand, so the tests can see that
        // an import appends to the files and keeps what they held.
        StartWith({{"Instruments.ini", "[Mine]\r\nControl=Mine CC\r\n"},
                   {"Controllers.ini", "[Mine CC]\r\n1=Mod\r\n"}});
    }
    void TearDown() override {
        // The frame closes first, while the synth's module is still loaded and registered.
        SetupDialogTest::TearDown();
        if (m_synth) {
            // The entry point lies in the module, so it is looked up and called before
            // FreeLibrary.
            auto unregisterServer = Entry(m_synth, "DllUnregisterServer");
            if (unregisterServer)
                unregisterServer();
            FreeLibrary(m_synth);
        }
        RegDeleteKeyA(HKEY_CURRENT_USER, kExcludedKey);
        // The whole vendor tree goes only if SetUp found none; otherwise only the excluded key is
        // deleted and the user's other settings stay.
        if (m_createdVendorKey)
            RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Cakewalk Music Software");
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, "MfxSoftSynths"));
    }

    // Stays null if the module did not load; TearDown then skips unregistering.
    HMODULE m_synth = nullptr;
    bool m_createdVendorKey = false;
};

TEST_F(PluginImportTest, ListsTheRegisteredSynthsButTheExcludedOne) {
    std::vector<std::string> listed;
    // Starts as true so that the final EXPECT_FALSE passes only if the step really read a disabled
    // OK button.
    bool okAtFirst = true;
    ASSERT_TRUE(Setup({
        [](HWND setup) { Press(setup, IDC_SETUP_IMPORT_PLUGIN); },
        [&](HWND plugins) {
            listed = ListTexts(GetDlgItem(plugins, IDC_PLUGIN_LIST));
            okAtFirst = ButtonEnabled(plugins, IDOK);
            Press(plugins, IDCANCEL);
        },
        [](HWND setup) { Press(setup, IDCANCEL); },
    }));
    // Sorted because the order of the rows is not part of what is tested.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Stand-in Failing Synth", "Stand-in Multi Synth",
                                                "Stand-in Single Synth"}));
    EXPECT_FALSE(okAtFirst);
}

TEST_F(PluginImportTest, AMultiInstrumentSynthOffersItsChannels) {
    std::vector<std::pair<std::string, std::string>> rows;
    ASSERT_TRUE(Setup({
        [](HWND setup) { Press(setup, IDC_SETUP_IMPORT_PLUGIN); },
        [](HWND plugins) {
            ChooseSynth(plugins, "Stand-in Multi Synth");
            Press(plugins, IDOK);
        },
        [&](HWND channels) {
            HWND list = GetDlgItem(channels, IDC_PLUGIN_CHANNEL_LIST);
            // Column 0 holds the instrument's name, column 1 its channel, counted from 1 to 16 as
            // users see it.
            for (int row = 0; row < ListView_GetItemCount(list); ++row)
                rows.emplace_back(ListViewText(list, row, 0), ListViewText(list, row, 1));
            EXPECT_FALSE(ButtonEnabled(channels, IDOK));
            // Row 2 is the third one, the drum kit on channel 10; the files below therefore gain
            // this instrument and neither of the other two.
            ListView_SetItemState(list, 2, LVIS_SELECTED | LVIS_FOCUSED,
                                  LVIS_SELECTED | LVIS_FOCUSED);
            EXPECT_TRUE(ButtonEnabled(channels, IDOK));
            Press(channels, IDOK);
        },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                        {"Piano Layer", "1"}, {"Stand-in Multi Synth", "4"}, {"Drum Kit", "10"}}));
    // The list names are the instrument's name plus a suffix, such as "Drum Kit" and "Drum Kit
    // NRPN". The kit brings no RPN list, hence "(None)".
    EXPECT_EQ(File("Instruments.ini"),
              "[Mine]\r\nControl=Mine CC\r\n"
              "[Drum Kit]\r\nControl=Drum Kit Controller\r\nRPN=(None)\r\nNRPN=Drum Kit NRPN\r\n");
    EXPECT_EQ(File("Controllers.ini"),
              "[Mine CC]\r\n1=Mod\r\n[Drum Kit Controller]\r\n10=Kit Pan\r\n");
    EXPECT_EQ(File("NRPNs.ini"), "[Drum Kit NRPN]\r\n1000=Snare Tune\r\n");
}

// With one instrument there is no channel dialog: the step after the plug-in list already runs on
// the setup dialog.
TEST_F(PluginImportTest, ASingleInstrumentSynthKeepsItsValidNamedEntries) {
    ASSERT_TRUE(Setup({
        [](HWND setup) { Press(setup, IDC_SETUP_IMPORT_PLUGIN); },
        [](HWND plugins) {
            ChooseSynth(plugins, "Stand-in Single Synth");
            Press(plugins, IDOK);
        },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_EQ(File("Instruments.ini"),
              "[Mine]\r\nControl=Mine CC\r\n[Stand-in Single Synth]\r\n"
              "Control=Stand-in Single Synth Controller\r\nRPN=Stand-in Single Synth RPN\r\n"
              "NRPN=Stand-in Single Synth NRPN\r\n");
    EXPECT_EQ(File("Controllers.ini"), "[Mine CC]\r\n1=Mod\r\n[Stand-in Single Synth Controller]"
                                       "\r\n1=Wheel\r\n74=Brightness\r\n");
    // Searched for, not compared whole, so other sections may stand in this file.
    EXPECT_EQ(File("RPNs.ini").find("[Stand-in Single Synth RPN]\r\n0=Bend Range\r\n") !=
                  std::string::npos,
              true);
    // 16383 is the highest number that two 7-bit halves can form, 127 * 128 + 127, so the upper
    // bound itself must be accepted.
    EXPECT_EQ(File("NRPNs.ini"),
              "[Stand-in Single Synth NRPN]\r\n300=Filter Env\r\n16383=Last NRPN\r\n");
}

// The message box disables the plug-in list while it is up. Once it closes, the list is the
// innermost dialog again and differs from the last one seen, so the fourth step runs on it.
TEST_F(PluginImportTest, ASynthThatCannotBeCreatedIsReportedAndTheListStays) {
    std::string message;
    bool stayed = false;
    ASSERT_TRUE(Setup({
        [](HWND setup) { Press(setup, IDC_SETUP_IMPORT_PLUGIN); },
        [](HWND plugins) {
            ChooseSynth(plugins, "Stand-in Failing Synth");
            Press(plugins, IDOK);
        },
        [&](HWND box) {
            // 0xFFFF is the control id of the text in a standard message box.
            message = test::ItemText(box, 0xFFFF);
            Press(box, IDOK);
        },
        [&](HWND plugins) {
            stayed = GetDlgItem(plugins, IDC_PLUGIN_LIST) != nullptr;
            Press(plugins, IDCANCEL);
        },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_NE(message.find("Stand-in Failing Synth"), std::string::npos) << message;
    EXPECT_TRUE(stayed);
    // The setup was left with OK, so the files were free to change; the failed import must have
    // added nothing.
    EXPECT_EQ(File("Instruments.ini"), "[Mine]\r\nControl=Mine CC\r\n");
}

} // namespace
