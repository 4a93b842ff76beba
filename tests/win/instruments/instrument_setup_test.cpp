// The instrument setup opened by the main frame's command over instrument files in the program's
// folder (a folder of the test's own): the tree shows the files' instruments, the instrument and
// name list dialogs change the files only when the setup closes with OK, and an instrument
// definition file's instruments are merged after asking before a list is replaced.
#include "setup_driver.h"

#include "common/list_view.h"
#include "support/dialog_driver.h"
#include "win_test_support.h"

#include <commctrl.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace setup_test;

constexpr const char kInstruments[] = "[Synth]\r\nControl=Synth CC\r\nRPN=\r\n"
                                      "[Alpha]\r\nControl=Synth CC\r\n";
constexpr const char kControllers[] = "[Synth CC]\r\n1=Mod\r\n7=Volume\r\n[Unused CC]\r\n3=x\r\n";

class InstrumentSetupTest : public SetupDialogTest {
protected:
    void SetUp() override {
        SetupDialogTest::SetUp();
        StartWith({{"Instruments.ini", kInstruments}, {"Controllers.ini", kControllers}});
    }
};

TEST_F(InstrumentSetupTest, TheCommandIsOfferedAndShowsTheInstrumentsAsATree) {
    HMENU tools = curvio::test::PopupWith(GetMenu(m_frame->m_hWnd), ID_INSTRUMENT_SETUP);
    ASSERT_NE(tools, nullptr);
    m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(tools), 0);
    EXPECT_EQ(GetMenuState(tools, ID_INSTRUMENT_SETUP, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED),
              0u);

    std::vector<std::string> lines;
    std::vector<std::pair<std::vector<std::string>, bool>> buttons;
    ASSERT_TRUE(Setup({[&](HWND dialog) {
        HWND tree = GetDlgItem(dialog, IDC_SETUP_TREE);
        for (const char* instrument : {"Alpha", "Synth"})
            TreeView_Expand(tree, Find(tree, {"Instruments", instrument}), TVE_EXPAND);
        lines = TreeLines(tree);
        const std::vector<std::vector<std::string>> items{{"Instruments"},
                                                          {"Instruments", "Synth"},
                                                          {"Instruments", "Synth", "Synth CC"},
                                                          {"Instruments", "Synth", "(None)"},
                                                          {"Instruments", "Synth", "Standard"}};
        for (const auto& item : items) {
            Select(dialog, item);
            buttons.emplace_back(item, ButtonEnabled(dialog, IDC_SETUP_EDIT) &&
                                           ButtonEnabled(dialog, IDC_SETUP_DELETE));
        }
        Select(dialog, {"Instruments", "Synth"});
        UpdateWindow(dialog);
        CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
        SaveScreenshot(dialog, std::string(CURVIO_TEST_OUTPUT) + "\\instrument_setup.bmp");
        Press(dialog, IDCANCEL);
    }}));
    EXPECT_EQ(lines, (std::vector<std::string>{"Instruments", "  Alpha", "    Synth CC",
                                               "    Standard", "    (None)", "  Synth",
                                               "    Synth CC", "    Standard", "    (None)"}));
    const std::vector<std::pair<std::vector<std::string>, bool>> expected{
        {{"Instruments"}, false},
        {{"Instruments", "Synth"}, true},
        {{"Instruments", "Synth", "Synth CC"}, true},
        {{"Instruments", "Synth", "(None)"}, false},
        {{"Instruments", "Synth", "Standard"}, true}};
    EXPECT_EQ(buttons, expected);
    // Cancel writes nothing, not even the default lists.
    EXPECT_EQ(File("Instruments.ini"), kInstruments);
    EXPECT_EQ(File("Controllers.ini"), kControllers);
    EXPECT_FALSE(fs::exists(m_folder / "RPNs.ini"));
}

TEST_F(InstrumentSetupTest, EditsReachTheFilesAfterOkOnly) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        std::vector<std::string> treeAfterEdit;
        ASSERT_TRUE(Setup({
            [](HWND setup) {
                Select(setup, {"Instruments", "Synth", "Synth CC"});
                Press(setup, IDC_SETUP_EDIT);
            },
            [](HWND names) {
                SetDlgItemTextA(names, IDC_NAME_LIST_NAME, "Lead CC");
                Press(names, IDC_NAME_LIST_ADD);
            },
            [](HWND entry) {
                SetDlgItemTextA(entry, IDC_NAME_ENTRY_NAME, "Pan");
                SetDlgItemTextA(entry, IDC_NAME_ENTRY_NUMBER, "7");
                Press(entry, IDOK);
            },
            // The number is taken: the entry dialog stays open behind the message.
            [](HWND message) { Press(message, IDOK); },
            [](HWND entry) {
                SetDlgItemTextA(entry, IDC_NAME_ENTRY_NUMBER, "10");
                Press(entry, IDOK);
            },
            [](HWND names) { Press(names, IDOK); },
            [&](HWND setup) {
                HWND tree = GetDlgItem(setup, IDC_SETUP_TREE);
                treeAfterEdit = TreeLines(tree);
                Select(setup, {"Instruments", "Alpha"});
                Press(setup, IDC_SETUP_EDIT);
            },
            [](HWND instrument) {
                SetDlgItemTextA(instrument, IDC_ENTRY_INSTRUMENT_NAME, "Synth");
                Press(instrument, IDOK);
            },
            // The name is taken: the instrument dialog stays open behind the message.
            [](HWND message) { Press(message, IDOK); },
            [](HWND instrument) {
                SetDlgItemTextA(instrument, IDC_ENTRY_INSTRUMENT_NAME, "Beta");
                Press(instrument, IDOK);
            },
            [ok](HWND setup) { Press(setup, ok ? IDOK : IDCANCEL); },
        }));
        EXPECT_NE(std::find(treeAfterEdit.begin(), treeAfterEdit.end(), "    Lead CC"),
                  treeAfterEdit.end());
        if (!ok) {
            EXPECT_EQ(File("Instruments.ini"), kInstruments);
            EXPECT_EQ(File("Controllers.ini"), kControllers);
            continue;
        }
        EXPECT_EQ(File("Instruments.ini"), "[Synth]\r\nControl=Lead CC\r\nRPN=\r\n"
                                           "[Beta]\r\nControl=Lead CC\r\nRPN=\r\nNRPN=\r\n");
        // The unused list goes; the default RPN list is written, the default controller list is
        // not, since no instrument uses it.
        EXPECT_EQ(File("Controllers.ini"), "[Lead CC]\r\n1=Mod\r\n7=Volume\r\n10=Pan\r\n");
        EXPECT_EQ(File("RPNs.ini").substr(0, 36), "[Standard]\r\n0=Pitch Bend Sensitivity");
    }
}

// The number column sorts by number, both ways; OK writes the list in the order shown.
TEST_F(InstrumentSetupTest, TheNameListSortsByNumberAndKeepsTheShownOrder) {
    Write("Controllers.ini", "[Synth CC]\r\n10=Pan\r\n2=Breath\r\n7=Volume\r\n");
    std::vector<std::string> once;
    ASSERT_TRUE(Setup({
        [](HWND setup) {
            Select(setup, {"Instruments", "Synth", "Synth CC"});
            Press(setup, IDC_SETUP_EDIT);
        },
        [&](HWND names) {
            HWND list = GetDlgItem(names, IDC_NAME_LIST);
            auto clickNumberHeader = [&] {
                NMLISTVIEW click{};
                click.hdr = {list, IDC_NAME_LIST, LVN_COLUMNCLICK};
                click.iSubItem = 1;
                SendMessageA(names, WM_NOTIFY, IDC_NAME_LIST, reinterpret_cast<LPARAM>(&click));
            };
            auto numbers = [&] {
                std::vector<std::string> shown;
                for (int row = 0; row < ListView_GetItemCount(list); ++row)
                    shown.push_back(ListViewText(list, row, 1));
                return shown;
            };
            clickNumberHeader();
            once = numbers();
            clickNumberHeader();
            Press(names, IDOK);
        },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_EQ(once, (std::vector<std::string>{"10", "7", "2"}));
    EXPECT_EQ(File("Controllers.ini"), "[Synth CC]\r\n2=Breath\r\n7=Volume\r\n10=Pan\r\n");
}

TEST_F(InstrumentSetupTest, TheNameListTakesADraggedRowToThePlaceItIsDroppedOn) {
    Write("Controllers.ini", "[Synth CC]\r\n10=Pan\r\n2=Breath\r\n7=Volume\r\n");
    ASSERT_TRUE(Setup({
        [](HWND setup) {
            Select(setup, {"Instruments", "Synth", "Synth CC"});
            Press(setup, IDC_SETUP_EDIT);
        },
        [&](HWND names) {
            HWND list = GetDlgItem(names, IDC_NAME_LIST);
            RECT last{};
            ListView_GetItemRect(list, 2, &last, LVIR_BOUNDS);
            const LPARAM at =
                MAKELPARAM((last.left + last.right) / 2, (last.top + last.bottom) / 2);
            // The mouse's way to the last row and the release there wait in the queue for the
            // drag's own loop.
            PostMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, at);
            PostMessageA(list, WM_LBUTTONUP, 0, at);
            NMLISTVIEW begin{};
            begin.hdr = {list, IDC_NAME_LIST, LVN_BEGINDRAG};
            begin.iItem = 0;
            SendMessageA(names, WM_NOTIFY, IDC_NAME_LIST, reinterpret_cast<LPARAM>(&begin));
            Press(names, IDOK);
        },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_EQ(File("Controllers.ini"), "[Synth CC]\r\n2=Breath\r\n7=Volume\r\n10=Pan\r\n");
}

// A label typed into the tree renames: an instrument refuses a name another one has (the old
// label stays), a list takes its new name into every instrument that uses it.
TEST_F(InstrumentSetupTest, TreeLabelsRenameAndAnInstrumentRefusesATakenName) {
    auto typeLabel = [](HWND setup, const std::vector<std::string>& item, const char* text) {
        HWND tree = GetDlgItem(setup, IDC_SETUP_TREE);
        HWND edit = TreeView_EditLabel(tree, Find(tree, item));
        ASSERT_NE(edit, nullptr);
        SetWindowTextA(edit, text);
        TreeView_EndEditLabelNow(tree, FALSE);
    };
    std::string refusal;
    std::vector<std::string> afterRefusal;
    ASSERT_TRUE(Setup({
        [&](HWND setup) {
            typeLabel(setup, {"Instruments", "Alpha"}, "Synth");
        },
        [&](HWND message) {
            refusal = test::ItemText(message, 0xFFFF);
            Press(message, IDOK);
        },
        [&](HWND setup) {
            // The refusal shows once: the next window is the setup again.
            ASSERT_NE(GetDlgItem(setup, IDC_SETUP_TREE), nullptr);
            afterRefusal = TreeLines(GetDlgItem(setup, IDC_SETUP_TREE));
            typeLabel(setup, {"Instruments", "Alpha"}, "Gamma");
            typeLabel(setup, {"Instruments", "Synth", "Synth CC"}, "Lead CC");
            Press(setup, IDOK);
        },
    }));
    EXPECT_NE(refusal.find("Synth"), std::string::npos) << refusal;
    EXPECT_EQ(afterRefusal.at(1), "  Alpha");
    EXPECT_EQ(File("Instruments.ini"), "[Synth]\r\nControl=Lead CC\r\nRPN=\r\n"
                                       "[Gamma]\r\nControl=Lead CC\r\n");
    EXPECT_EQ(File("Controllers.ini"), "[Lead CC]\r\n1=Mod\r\n7=Volume\r\n");
}

TEST_F(InstrumentSetupTest, DeletingASharedListAsksFirst) {
    ASSERT_TRUE(Setup({
        [](HWND setup) {
            Select(setup, {"Instruments", "Synth", "Synth CC"});
            Press(setup, IDC_SETUP_DELETE);
        },
        [](HWND question) { Press(question, IDYES); },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_EQ(File("Instruments.ini"), "[Synth]\r\nRPN=\r\n[Alpha]\r\n");
    EXPECT_EQ(File("Controllers.ini").substr(0, 18), "[Standard]\r\n0=Bank");
}

TEST_F(InstrumentSetupTest, AnInstrumentFileIsMergedAskingBeforeAListIsReplaced) {
    const fs::path ins = m_folder / "import.ins";
    std::ofstream(ins, std::ios::binary)
        << ".Controller Names\r\n[Synth CC]\r\n2=Breath\r\n[Keys CC]\r\n64=Sustain\r\n"
           ".Instrument Definitions\r\n[Keys]\r\nControl=Keys CC\r\n"
           "[Synth]\r\nControl=Synth CC\r\n[Keys]\r\nControl=Twice\r\n[Other]\r\n";
    std::vector<std::string> offered;
    std::string question;
    ASSERT_TRUE(Setup({
        [](HWND setup) { Press(setup, IDC_SETUP_IMPORT_INS); },
        [&](HWND files) {
            SetDlgItemTextA(files, 0x47C, ins.string().c_str());
            Press(files, IDOK);
        },
        [&](HWND import) {
            HWND list = GetDlgItem(import, IDC_INS_IMPORT_LIST);
            for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
                char text[64] = {};
                SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i),
                             reinterpret_cast<LPARAM>(text));
                offered.push_back(text);
            }
            EXPECT_FALSE(ButtonEnabled(import, IDOK));
            SendMessageA(list, LB_SETSEL, TRUE, 0);
            SendMessageA(list, LB_SETSEL, TRUE, 1);
            SendMessageA(import, WM_COMMAND, MAKEWPARAM(IDC_INS_IMPORT_LIST, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(list));
            Press(import, IDOK);
        },
        [&](HWND replace) {
            question = test::ItemText(replace, IDC_REPLACE_QUESTION_TEXT);
            Press(replace, IDYES);
        },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Keys", "Synth", "Other"}));
    EXPECT_NE(question.find("Synth CC"), std::string::npos) << question;
    EXPECT_EQ(File("Instruments.ini"), "[Alpha]\r\nControl=Synth CC\r\n"
                                       "[Keys]\r\nControl=Keys CC\r\nRPN=\r\nNRPN=\r\n"
                                       "[Synth]\r\nControl=Synth CC\r\nRPN=\r\nNRPN=\r\n");
    EXPECT_EQ(File("Controllers.ini"), "[Keys CC]\r\n64=Sustain\r\n[Synth CC]\r\n2=Breath\r\n");
}

TEST_F(InstrumentSetupTest, AFileWithoutInstrumentsIsReportedAndChangesNothing) {
    const fs::path ins = m_folder / "empty.ins";
    std::ofstream(ins, std::ios::binary) << ".Controller Names\r\n[Synth CC]\r\n2=Breath\r\n";
    std::string message;
    ASSERT_TRUE(Setup({
        [](HWND setup) { Press(setup, IDC_SETUP_IMPORT_INS); },
        [&](HWND files) {
            SetDlgItemTextA(files, 0x47C, ins.string().c_str());
            Press(files, IDOK);
        },
        [&](HWND box) {
            message = test::ItemText(box, 0xFFFF);
            Press(box, IDOK);
        },
        [](HWND setup) { Press(setup, IDOK); },
    }));
    EXPECT_EQ(message, "The file holds no instrument definitions.");
    EXPECT_EQ(File("Controllers.ini"), "[Synth CC]\r\n1=Mod\r\n7=Volume\r\n");
}

// A first start over the definition files the build puts beside the program: the shipped
// instrument is the current one, so the parameter names show at once.
class ShippedInstrumentsTest : public MainFrameTest {};

TEST_F(ShippedInstrumentsTest, NameTheParametersAtTheFirstStart) {
    UseOwnProgramFolder();
    for (const char* name : {"Instruments.ini", "Controllers.ini", "RPNs.ini"})
        fs::copy_file(fs::path(CURVIO_SHIPPED_FILES) / name, m_folder / name);
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HWND list = frame->Bars().m_instrument;
    EXPECT_TRUE(IsWindowEnabled(list));
    EXPECT_EQ(Text(list), LoadResString(IDS_DEFAULT_INSTRUMENT));
    const CInstrumentNames& names = frame->InstrumentNames();
    const auto& controllers = names.Table(curvio::ParameterKind::Controller).entries;
    ASSERT_EQ(controllers.size(), 36u);
    EXPECT_EQ(controllers[8], (curvio::ParameterName{10, "Pan"}));
    EXPECT_EQ(names.Table(curvio::ParameterKind::Rpn).entries.size(), 5u);
    EXPECT_TRUE(names.Table(curvio::ParameterKind::Nrpn).entries.empty());
    CloseFrame(frame);
}

} // namespace
