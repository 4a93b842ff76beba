// The hidden list box as the helper library sees it: found under the main window's class, read
// back first in first out, with exactly the numbers that were queued.
#include "host/cal_list_box.h"

#include "windows_path.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using curvio::test::WindowsPath;

// The step through void (*)() is the generic function pointer type that GCC accepts in such casts
// without a -Wcast-function-type warning.
template <typename Fn> Fn Export(HMODULE library, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

TEST(CalListBox, HelperLibraryReadsTheQueuedNumbersInOrder) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "CurvioWindowClass";
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND main = CreateWindowExA(0, wc.lpszClassName, "Curvio", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(main, nullptr);
    HMODULE resources =
        LoadLibraryExA(WindowsPath(CRVRES_DLL).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // Loaded as code, unlike the resource module, because its exports are called below.
    HMODULE helper = LoadLibraryA(WindowsPath(CRVCAL_DLL).c_str());
    ASSERT_NE(resources, nullptr);
    ASSERT_NE(helper, nullptr);

    HWND list = EnsureCalListBox(main, resources);
    ASSERT_NE(list, nullptr);
    // A second call must hand back the existing list box, not make another.
    EXPECT_EQ(EnsureCalListBox(main, resources), list);
    // Bits 8 to 15 are masked out of the window's style, so kCalListBoxStyle can match only while
    // it has none of them set.
    EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & 0xFFFF00FF, LONG(kCalListBoxStyle));
    EXPECT_EQ(GetDlgCtrlID(list), IDC_CAL_LIST);
    EXPECT_FALSE(IsWindowVisible(list));

    const auto getCalListWnd = Export<LONG(WINAPI*)()>(helper, "GetCalListWnd");
    const auto getLong = Export<LONG(WINAPI*)(LONG)>(helper, "GetLong");
    // The export takes no argument and returns the handle as a LONG; window handles have 32
    // significant bits even in 64-bit processes, so LongToHandle restores it.
    ASSERT_EQ(LongToHandle(getCalListWnd()), list);

    QueueCalNumbers(list, {99, 98});
    // The largest value here is 2147483646, because 2147483647 is what a read from the emptied
    // list returns.
    const std::vector<std::int32_t> numbers = {0, -1, 480, -8192, INT_MIN, 2147483646, 16383};
    QueueCalNumbers(list, numbers); // replaces what was queued before
    for (const std::int32_t number : numbers)
        EXPECT_EQ(getLong(getCalListWnd()), number);
    // Each read takes its number off the list, so after seven reads nothing is left.
    EXPECT_EQ(getLong(getCalListWnd()), 2147483647);

    FreeLibrary(helper);
    FreeLibrary(resources);
    DestroyWindow(main);
    // Windows refuses to unregister a class while a window of it exists, so the window is
    // destroyed first.
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

} // namespace
