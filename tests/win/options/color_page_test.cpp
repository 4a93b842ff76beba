// The colour page of the options sheet, driven through the main frame's sheet: the slots and
// their colour choices, the custom colour through the system colour dialog, restoring the
// defaults, and OK that recolours the canvas and shows the picture behind the documents, which
// the next start shows again; a file that is no picture is reported and leaves none.
#include "core/settings/colors.h"
#include "main_frame_fixture.h"
#include "support/dialog_driver.h"
#include "support/answered_boxes.h"
#include "win_test_support.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// Counted from zero, as PropSheet_SetCurSel takes it: the fifth page of the sheet.
constexpr int kColorPage = 4;
// The same index serves the slot list, the stored and resolved colours and the canvas palette.
constexpr int kCurveSlot = 5;

// A 24-bit picture of `width` x `height` whose pixel (x, y), counted from the top, is
// RGB(x * 10, y * 10, 200).
std::vector<std::uint8_t> TestBmp(int width, int height) {
    // Rows of a BMP file are padded to a multiple of 4 bytes: 16 pixels take 48 bytes and need no
    // padding, 5 pixels take 15 and are stored as 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    // The 14-byte file header and the 40-byte info header come before the pixels. Fields not set
    // below stay zero, which for the compression field means plain RGB.
    std::vector<std::uint8_t> b(54 + static_cast<size_t>(stride * height), 0);
    // Writes the value low byte first, as the format wants it, one byte at a time because some
    // fields are not aligned to 4 bytes.
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < height; ++y) {
        // A positive height means that the bottom row is stored first. With 8 rows of 48 bytes,
        // the top row (y = 0) is therefore at 54 + 7 * 48 = 390.
        const size_t row = 54 + static_cast<size_t>((height - 1 - y) * stride);
        for (int x = 0; x < width; ++x) {
            b[row + static_cast<size_t>(x) * 3] = 200;                                   // blue
            // The product must fit a byte, so coordinates up to 25 give distinct values; 26 would
            // wrap round to 4.
            b[row + static_cast<size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(y * 10); // green
            b[row + static_cast<size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(x * 10); // red
        }
    }
    return b;
}

void ChooseItem(HWND page, int list, int index) {
    HWND box = GetDlgItem(page, list);
    SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // LB_SETCURSEL does not notify the parent, so the page would not learn of the new choice
    // without this message.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

int Selected(HWND page, int list) {
    return static_cast<int>(SendDlgItemMessageA(page, list, LB_GETCURSEL, 0, 0));
}

class ColorPageTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        UseOwnProgramFolder();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        // Null when no frame could be made, in SetUp or by a test that restarts it.
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }
    // Opens the sheet on the colour page, runs `step` on it, then closes the sheet with OK or
    // Cancel.
    void OnPage(const std::function<void(HWND)>& step, bool ok) {
        bool ran = false;
        // Set up before the command is sent, because the step has to run while the sheet is open
        // inside that SendMessage call. The flag makes the test fail if no sheet appeared, as the
        // checks in the step would then be skipped silently.
        test::WhenDialogShows([&](HWND sheet) {
            ran = true;
            // The page has to be the current one before its window is asked for on the next line.
            PropSheet_SetCurSel(sheet, nullptr, kColorPage);
            step(PropSheet_GetCurrentPageHwnd(sheet));
            PropSheet_PressButton(sheet, ok ? PSBTN_OK : PSBTN_CANCEL);
        });
        m_frame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
        EXPECT_TRUE(ran);
    }
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = m_folder / name;
        // The stream is a temporary, so the file is closed at the end of this statement, before
        // the path is handed out.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    // The colour the main frame's canvas palette gives a slot.
    COLORREF PaletteColor(int slot) const {
        const auto& info = m_frame->CanvasBitmapInfo();
        // The palette follows the 40-byte header with 4 bytes a colour, stored blue, green, red.
        // Slot 5 starts at 40 + 20 = 60, and the bytes are put back in RGB order.
        const size_t at = 40 + static_cast<size_t>(slot) * 4;
        return RGB(info[at + 2], info[at + 1], info[at]);
    }

    CTestMainFrame* m_frame = nullptr;
};

TEST_F(ColorPageTest, ASlotShowsItsChoiceAndAChosenSystemColourRecoloursTheCanvas) {
    OnPage(
        [&](HWND page) {
            EXPECT_EQ(SendDlgItemMessageA(page, IDC_COLORS_SLOTS, LB_GETCOUNT, 0, 0), 10);
            EXPECT_EQ(SendDlgItemMessageA(page, IDC_COLORS_CHOICES, LB_GETCOUNT, 0, 0), 26);
            // Slot 0 is the system window colour (5): item 6.
            EXPECT_EQ(Selected(page, IDC_COLORS_SLOTS), 0);
            EXPECT_EQ(Selected(page, IDC_COLORS_CHOICES), COLOR_WINDOW + 1);
            // Slot 1 is a plain colour: the custom item.
            ChooseItem(page, IDC_COLORS_SLOTS, 1);
            EXPECT_EQ(Selected(page, IDC_COLORS_CHOICES), 0);
            ChooseItem(page, IDC_COLORS_SLOTS, kCurveSlot);
            // Item 0 is the custom colour, so a system colour is one item below its index:
            // COLOR_HIGHLIGHT is 13 and its item 14.
            ChooseItem(page, IDC_COLORS_CHOICES, COLOR_HIGHLIGHT + 1);
            HWND sheet = GetParent(page);
            UpdateWindow(sheet);
            CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
            EXPECT_TRUE(
                SaveScreenshot(sheet, std::string(CURVIO_TEST_OUTPUT) + "\\colour_page.bmp"));
        },
        true);
    // The setting holds a reference to the system colour, not its RGB value; the resolved colours
    // and the palette hold the real one.
    EXPECT_EQ(m_frame->m_settings.m_colors.m_Colors[kCurveSlot],
              curvio::kSysColorRefFirst + COLOR_HIGHLIGHT);
    EXPECT_EQ(m_frame->m_settings.m_ResolvedColors[kCurveSlot], GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PaletteColor(kCurveSlot), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(ColorPageTest, TheCustomColourStartsTheColourDialogAndCancelKeepsIt) {
    bool dialogShown = false;
    OnPage(
        [&](HWND page) {
            ChooseItem(page, IDC_COLORS_SLOTS, 1); // a plain colour, 0x00808000
            // Has to be in place before item 0 is chosen, since that choice opens the colour
            // dialog.
            test::WhenDialogShows([&](HWND colours) {
                dialogShown = colours != GetParent(page);
                // Posted, not sent, so that the dialog handles it in its own message loop.
                PostMessageA(colours, WM_COMMAND, IDCANCEL, 0);
            });
            ChooseItem(page, IDC_COLORS_CHOICES, 0);
            // A change to another slot shows that OK does save, while slot 1 keeps its colour.
            ChooseItem(page, IDC_COLORS_SLOTS, 0);
            ChooseItem(page, IDC_COLORS_CHOICES, COLOR_BTNFACE + 1);
        },
        true);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(m_frame->m_settings.m_colors.m_Colors[1], 0x00808000u);
    EXPECT_EQ(m_frame->m_settings.m_colors.m_Colors[0], curvio::kSysColorRefFirst + COLOR_BTNFACE);
}

TEST_F(ColorPageTest, RestoreDefaultsGivesTheBuiltInSlotsAndNoPicture) {
    // Every slot and the picture get values that differ from the defaults, so that a reset that
    // misses one is noticed.
    m_frame->m_settings.m_colors.m_Colors.fill(0x00123456);
    m_frame->m_settings.m_strBackgroundPicture = "C:\\pictures\\old.bmp";
    OnPage([&](HWND page) { SendDlgItemMessageA(page, IDC_OPT_RESTORE_DEFAULTS, BM_CLICK, 0, 0); },
           true);
    EXPECT_EQ(m_frame->m_settings.m_colors, curvio::Colors{});
    EXPECT_EQ(m_frame->m_settings.m_strBackgroundPicture, "");
    EXPECT_FALSE(m_frame->BackgroundPicture().HasPicture());
}

TEST_F(ColorPageTest, ThePictureIsTiledBehindTheDocumentsAndComesBackAtTheNextStart) {
    const std::string path = WriteFile("tile.bmp", TestBmp(16, 8));
    OnPage([&](HWND page) { SetDlgItemTextA(page, IDC_COLORS_PICTURE, path.c_str()); }, true);
    const CBackgroundPicture& picture = m_frame->BackgroundPicture();
    ASSERT_TRUE(picture.HasPicture());
    EXPECT_GE(picture.TiledSize().cx, GetSystemMetrics(SM_CXSCREEN));
    // Anchored at the top left and repeated in both directions.
    EXPECT_EQ(picture.PixelAt(0, 0), RGB(0, 0, 200));
    EXPECT_EQ(picture.PixelAt(3, 2), RGB(30, 20, 200));
    // Column 19 is 3 in the second 16-pixel tile and row 42 is 2 in the sixth 8-pixel tile, so the
    // colour equals that of (3, 2).
    EXPECT_EQ(picture.PixelAt(16 + 3, 8 * 5 + 2), RGB(30, 20, 200));

    // The documents area shows it.
    HWND client = m_frame->m_hWndMDIClient;
    ShowWindow(m_frame->m_hWnd, SW_SHOW);
    // Erases and paints at once, since GetPixel reads what the window shows at that moment.
    RedrawWindow(client, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = GetDC(client);
    const COLORREF shown = GetPixel(dc, 3, 2);
    ReleaseDC(client, dc);
    EXPECT_EQ(shown, RGB(30, 20, 200));
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    EXPECT_TRUE(SaveScreenshot(m_frame->m_hWnd,
                               std::string(CURVIO_TEST_OUTPUT) + "\\background_picture.bmp"));

    // The picture reference above belongs to this frame and must not be used once it is closed.
    CloseFrame(m_frame);
    m_frame = MakeFrame();
    ASSERT_NE(m_frame, nullptr);
    EXPECT_EQ(m_frame->m_settings.m_strBackgroundPicture, path);
    EXPECT_TRUE(m_frame->BackgroundPicture().HasPicture());
}

TEST_F(ColorPageTest, AFileThatIsNoPictureIsReportedAndLeavesThePlainArea) {
    // The signature is right, but five bytes are too few for even the headers.
    const std::string path = WriteFile("damaged.bmp", {'B', 'M', 1, 2, 3});
    std::vector<std::string> texts;
    OnPage(
        [&](HWND page) {
            SetDlgItemTextA(page, IDC_COLORS_PICTURE, path.c_str());
            const curvio::test::CAnsweredBoxes answered;
            // Apply stores the choice while the sheet stays open, so the Cancel that closes it
            // afterwards does not take the path back.
            PropSheet_PressButton(GetParent(page), PSBTN_APPLYNOW);
            Pump();
            texts = answered.Texts();
        },
        false);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts.front().find(path), std::string::npos) << texts.front();
    EXPECT_FALSE(m_frame->BackgroundPicture().HasPicture());
    // The setting keeps the path, as the user gave it.
    EXPECT_EQ(m_frame->m_settings.m_strBackgroundPicture, path);
}

} // namespace
