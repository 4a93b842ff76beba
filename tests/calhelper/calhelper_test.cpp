// crvcal.dll against a real list box owned by another process.
#include <windows.h>

#include "windows_path.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr LONG kEnd = 2147483647;

using GetLongFn = LONG(WINAPI*)(LONG);
using GetCalListWndFn = LONG(WINAPI*)();

// FARPROC has no parameters; going through void(*)() states that the real type is known.
template <typename Fn> Fn Export(HMODULE library, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

using curvio::test::WindowsPath;

class CalHelper : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = LoadLibraryA(WindowsPath(CRVCAL_DLL).c_str());
        ASSERT_NE(library_, nullptr) << "LoadLibrary failed: " << GetLastError();
        getLong_ = Export<GetLongFn>(library_, "GetLong");
        getCalListWnd_ = Export<GetCalListWndFn>(library_, "GetCalListWnd");
        ASSERT_NE(getLong_, nullptr);
        ASSERT_NE(getCalListWnd_, nullptr);
    }

    void TearDown() override {
        StopOwner();
        if (library_)
            FreeLibrary(library_);
    }

    // Starts the list owner with these numbers queued and waits until its list is full.
    void StartOwner(const std::vector<LONG>& numbers) {
        const std::string eventName = "crvcal_test_ready_" + std::to_string(GetCurrentProcessId());
        const HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
        ASSERT_NE(ready, nullptr);
        std::string cmd = "\"";
        cmd += WindowsPath(LIST_OWNER_EXE);
        cmd += "\" ";
        cmd += eventName;
        for (LONG n : numbers)
            cmd.append(" ").append(std::to_string(n));
        STARTUPINFOA si{};
        si.cb = sizeof si;
        const BOOL started = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0,
                                            nullptr, nullptr, &si, &owner_);
        ASSERT_TRUE(started) << "CreateProcess failed: " << GetLastError();
        CloseHandle(owner_.hThread);
        owner_.hThread = nullptr;
        const HANDLE waits[] = {ready, owner_.hProcess};
        const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, 20000);
        CloseHandle(ready);
        ASSERT_EQ(woke, WAIT_OBJECT_0) << "the list owner did not get ready";
    }

    // Closes the owner's main window and waits until the process has ended.
    void StopOwner() {
        if (!owner_.hProcess)
            return;
        const HWND main = FindWindowA("CurvioWindowClass", nullptr);
        if (main)
            PostMessageA(main, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(owner_.hProcess, 20000) != WAIT_OBJECT_0)
            TerminateProcess(owner_.hProcess, 1);
        CloseHandle(owner_.hProcess);
        owner_ = {};
    }

    HMODULE library_ = nullptr;
    GetLongFn getLong_ = nullptr;
    GetCalListWndFn getCalListWnd_ = nullptr;
    PROCESS_INFORMATION owner_{};
};

TEST_F(CalHelper, ExportsAreReachableByNameAndByOrdinal) {
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(library_, MAKEINTRESOURCEA(1))),
              reinterpret_cast<void*>(getLong_));
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(library_, MAKEINTRESOURCEA(2))),
              reinterpret_cast<void*>(getCalListWnd_));
    EXPECT_EQ(GetProcAddress(library_, MAKEINTRESOURCEA(3)), nullptr);
    EXPECT_EQ(GetProcAddress(library_, "GetLong@4"), nullptr);
}

TEST_F(CalHelper, WithoutTheMainWindowNothingIsFoundAndReadsEnd) {
    ASSERT_EQ(FindWindowA("CurvioWindowClass", nullptr), nullptr);
    EXPECT_EQ(getCalListWnd_(), 0);
    EXPECT_EQ(getLong_(0), kEnd);
}

TEST_F(CalHelper, ReadsTheQueueFirstInFirstOutWithExactValues) {
    // A queued 2147483647 reads exactly like the end of the list; the reader cannot tell.
    const std::vector<LONG> numbers = {0,        1,         -1,         -5,    120,
                                       -8192,    8191,      16383,      65535, 65536,
                                       LONG_MIN, 123456789, -123456789, kEnd,  7};
    ASSERT_NO_FATAL_FAILURE(StartOwner(numbers));
    const LONG handle = getCalListWnd_();
    ASSERT_NE(handle, 0);
    const HWND list = static_cast<HWND>(LongToHandle(handle));
    char text[32] = {};
    GetWindowTextA(list, text, sizeof text);
    EXPECT_STREQ(text, "CrvCalListWnd");
    EXPECT_EQ(GetDlgCtrlID(list), 126);

    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(getLong_(handle), numbers[i]) << "item " << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(getLong_(handle), kEnd);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(CalHelper, EmptyListReadsEndEveryTimeAndThenTheWindowGoes) {
    ASSERT_NO_FATAL_FAILURE(StartOwner({}));
    const LONG handle = getCalListWnd_();
    ASSERT_NE(handle, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(getLong_(handle), kEnd);

    StopOwner();
    EXPECT_EQ(getCalListWnd_(), 0);
    EXPECT_EQ(getLong_(handle), kEnd);
    EXPECT_EQ(getLong_(0), kEnd);
}

TEST_F(CalHelper, AWindowThatIsNoListBoxIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(StartOwner({42}));
    const HWND main = FindWindowA("CurvioWindowClass", nullptr);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(getLong_(HandleToLong(main)), kEnd);
    // The queue itself is untouched.
    EXPECT_EQ(getLong_(getCalListWnd_()), 42);
}

} // namespace
