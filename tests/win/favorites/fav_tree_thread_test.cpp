#include "fav_test_support.h"
#include "wait_until.h"

#include "favorites/disk_listing.h"
#include "favorites/fav_change_timer.h"
#include "favorites/fav_tree_thread.h"
#include "favorites/fav_watch.h"
#include "resources/window_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace curvio {
namespace {

using test::MessageCounter;
using test::TempFolder;
using test::WaitUntil;

constexpr DWORD kWaitMs = 10000;

// The model as indented lines: a folder as "name/", a document as its name.
void Describe(const CFavNode& node, const std::string& indent, std::vector<std::string>& out) {
    for (const auto& child : node.m_children) {
        out.push_back(indent + child->m_strName + (child->m_bFolder ? "/" : ""));
        Describe(*child, indent + "  ", out);
    }
}

// A program folder of its own with the watcher over it, the main frame's three events, a
// stand-in main frame that coalesces changes as the real one does, and a favorites frame.
class FavTreeThreadTest : public ::testing::Test {
protected:
    FavTreeThreadTest() : m_root(m_program / "favorite") {}

    ~FavTreeThreadTest() override { StopWatcher(); }

    CFavTreeThread& Start(const std::string& programFolder) {
        m_watcher = std::make_unique<CFavTreeThread>(m_mainFrame.Window(), m_events, programFolder);
        m_mainFrame.onMessage = [this](UINT message, WPARAM wParam) {
            if (message == WM_FAV_FOLDERCHANGED) {
                RestartFavChangeTimer(m_mainFrame.Window());
            } else if (message == WM_TIMER && m_watcher) {
                HandleFavChangeTimer(m_mainFrame.Window(), wParam, *m_watcher);
            }
        };
        EXPECT_TRUE(m_watcher->CreateSuspended());
        return *m_watcher;
    }

    // The main frame's shutdown order: the timer first, then the thread. Messages the thread
    // posted before it ended are delivered and then forgotten.
    void StopWatcher() {
        KillTimer(m_mainFrame.Window(), kFavChangeTimerId);
        m_watcher.reset();
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
        m_mainFrame.Reset();
        m_favoritesFrame.Reset();
    }

    std::vector<std::string> Model() {
        std::vector<std::string> lines;
        m_watcher->ReadModel([&](const CFavNode& root) { Describe(root, "", lines); });
        return lines;
    }

    bool ModelHas(const std::string& line) {
        const std::vector<std::string> lines = Model();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static bool IsSet(HANDLE event) { return WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }

    TempFolder m_program;
    CFavSharedEventsOwner m_eventsOwner;
    const FavSharedEvents& m_events = m_eventsOwner.Get();
    std::string m_root;
    MessageCounter m_mainFrame;
    MessageCounter m_favoritesFrame;
    std::unique_ptr<CFavTreeThread> m_watcher;
};

TEST_F(FavTreeThreadTest, InitialiseCreatesAMissingRootAndBuildsTheModelInModelOrder) {
    CFavTreeThread& watcher = Start(m_program.Path());
    ASSERT_TRUE(watcher.Initialise(m_root));
    EXPECT_TRUE(IsExistingDirectory(m_root));
    EXPECT_EQ(watcher.GetRootPath(), m_root);
    EXPECT_TRUE(Model().empty());

    m_program.MakeFolder("favorite\\strings");
    m_program.MakeFolder("favorite\\Bass");
    m_program.MakeFile("favorite\\strings\\Violin.cvd");
    m_program.MakeFile("favorite\\zeta.cvd");
    m_program.MakeFile("favorite\\Alpha.CVD");
    m_program.MakeFile("favorite\\notes.txt");
    m_program.MakeFile("favorite\\old.cvd.bak");
    watcher.RequestRescan();
    watcher.Resume();
    ASSERT_TRUE(WaitUntil(kWaitMs, [&] { return ModelHas("zeta.cvd"); }));
    EXPECT_EQ(Model(), (std::vector<std::string>{"Bass/", "strings/", "  Violin.cvd", "Alpha.CVD",
                                                 "zeta.cvd"}));
}

// Ten files copied in one go are gathered into one rescan after the folder has been quiet.
TEST_F(FavTreeThreadTest, ABurstOfChangesOnDiskLeadsToOneNewModel) {
    CFavTreeThread& watcher = Start(m_program.Path());
    ASSERT_TRUE(watcher.Initialise(m_root));
    watcher.SetFavoritesFrame(m_favoritesFrame.Window());
    watcher.Resume();
    for (int i = 0; i < 10; ++i) {
        // Built up piece by piece: the i686 compiler warns of an overlap in the one-expression
        // form that is not there.
        std::string name = "favorite\\doc";
        name += std::to_string(i);
        name += ".cvd";
        m_program.MakeFile(name);
    }
    ASSERT_TRUE(WaitUntil(kWaitMs, [&] {
        return m_favoritesFrame.Count(WM_FAV_MODELREADY) >= 1 && Model().size() == 10;
    }));
    EXPECT_EQ(m_favoritesFrame.Count(WM_FAV_MODELREADY), 1);
    EXPECT_GE(m_mainFrame.Count(WM_FAV_FOLDERCHANGED), 1);
    EXPECT_TRUE(IsSet(m_events.listCancel)) << "a rescan asks a running list fill to stop";
}

TEST_F(FavTreeThreadTest, ARootFolderDeletedWhileRunningComesBackEmpty) {
    CFavTreeThread& watcher = Start(m_program.Path());
    m_program.MakeFolder("favorite");
    m_program.MakeFolder("favorite\\Bass");
    m_program.MakeFile("favorite\\Bass\\slap.cvd");
    ASSERT_TRUE(watcher.Initialise(m_root));
    ASSERT_EQ(Model().size(), 2u);
    watcher.SetFavoritesFrame(m_favoritesFrame.Window());
    watcher.Resume();

    test::RemoveTree(m_root);
    ASSERT_TRUE(WaitUntil(kWaitMs, [&] {
        return IsExistingDirectory(m_root) && Model().empty() &&
               m_favoritesFrame.Count(WM_FAV_MODELREADY) >= 1;
    }));
    m_program.MakeFile("favorite\\again.cvd");
    EXPECT_TRUE(WaitUntil(kWaitMs, [&] { return ModelHas("again.cvd"); }))
        << "the folder made again is watched";
}

// A rescan reads the disk only after the list fill and the menu build have ended: a folder
// made while the rescan waits is in the model it builds.
TEST_F(FavTreeThreadTest, ARescanWaitsForTheListFillAndTheMenuBuild) {
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu build" : "list fill");
        CFavTreeThread& watcher = Start(m_program.Path());
        ASSERT_TRUE(watcher.Initialise(m_root));
        watcher.SetFavoritesFrame(m_favoritesFrame.Window());
        watcher.Resume();
        const HANDLE busy = menu ? m_events.favMenuIdle : m_events.listIdle;
        ResetEvent(busy);
        ResetEvent(m_events.listCancel);
        watcher.RequestRescan();
        ASSERT_TRUE(WaitUntil(kWaitMs, [&] { return IsSet(m_events.listCancel); }));
        const std::string late = menu ? "after menu" : "after fill";
        m_program.MakeFolder("favorite\\" + late);
        EXPECT_EQ(m_favoritesFrame.Count(WM_FAV_MODELREADY), 0);
        SetEvent(busy);
        EXPECT_TRUE(WaitUntil(kWaitMs, [&] { return ModelHas(late + "/"); }));
        StopWatcher();
    }
}

TEST_F(FavTreeThreadTest, StopEndsTheThreadWhetherItRanOrNot) {
    for (const bool resumed : {false, true}) {
        CFavTreeThread& watcher = Start(m_program.Path());
        ASSERT_TRUE(watcher.Initialise(m_root));
        if (resumed) {
            watcher.Resume();
        }
        watcher.Stop();
        EXPECT_EQ(WaitForSingleObject(watcher.ThreadHandle(), 0), WAIT_OBJECT_0) << resumed;
        StopWatcher();
    }
}

// A root that cannot be made (a file of that name is in the way) leaves an empty model; a
// program folder that cannot be watched still leaves rescans and stopping working.
TEST_F(FavTreeThreadTest, WithoutARootOrAWatchableFolderTheThreadStillServesItsEvents) {
    m_program.MakeFile("favorite", "not a folder");
    CFavTreeThread& watcher = Start(m_program / "missing");
    EXPECT_FALSE(watcher.Initialise(m_root));
    EXPECT_TRUE(Model().empty());
    EXPECT_EQ(watcher.GetRootPath(), "");
    watcher.SetFavoritesFrame(m_favoritesFrame.Window());
    watcher.Resume();
    watcher.RequestRescan();
    EXPECT_TRUE(WaitUntil(kWaitMs, [&] { return m_favoritesFrame.Count(WM_FAV_MODELREADY) == 1; }));
    watcher.Stop();
    EXPECT_EQ(WaitForSingleObject(watcher.ThreadHandle(), 0), WAIT_OBJECT_0);
}

// The main frame's part as the main frame uses it: start-up makes the root folder, a change on
// disk becomes a rescan once the folder is quiet, and shutdown ends the watcher.
TEST(CFavoritesWatch, KeepsTheModelInStepFromStartToStop) {
    TempFolder program;
    MessageCounter mainFrame;
    CFavoritesWatch watch;
    mainFrame.onMessage = [&](UINT message, WPARAM wParam) {
        if (message == WM_FAV_FOLDERCHANGED) {
            watch.OnFolderChanged();
        } else if (message == WM_TIMER) {
            EXPECT_TRUE(watch.OnTimer(wParam));
        }
    };
    ASSERT_TRUE(watch.Start(mainFrame.Window(), program / "favorite"));
    EXPECT_TRUE(IsExistingDirectory(program / "favorite"));
    CFavTreeThread* watcher = watch.Watcher();
    ASSERT_NE(watcher, nullptr);
    EXPECT_FALSE(watch.OnTimer(kFavChangeTimerId + 1));

    program.MakeFile("favorite\\new.cvd");
    EXPECT_TRUE(WaitUntil(kWaitMs, [&] {
        bool found = false;
        watcher->ReadModel([&](const CFavNode& root) {
            found = root.m_children.size() == 1 && root.m_children[0]->m_strName == "new.cvd";
        });
        return found;
    }));
    HANDLE thread = nullptr;
    DuplicateHandle(GetCurrentProcess(), watcher->ThreadHandle(), GetCurrentProcess(), &thread, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    watch.Stop();
    EXPECT_EQ(watch.Watcher(), nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    CloseHandle(thread);
}

} // namespace
} // namespace curvio
