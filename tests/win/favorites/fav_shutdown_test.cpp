// Shutting the favorites browser down while the list fills a large folder and the watcher has a
// rescan waiting for that fill: the list thread is stopped first (its fill still talks to the
// list box, so this thread keeps its messages moving), then the watcher; both end.
#include "fav_documents.h"
#include "fav_list_frame.h"
#include "wait_until.h"

#include "favorites/fav_list_thread.h"
#include "favorites/fav_watch.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

using namespace test;

TEST(FavoritesShutdown, EndsTheListThreadAndTheWatcherWhileAFillRuns) {
    TempFolder program;
    program.MakeFolder("favorite");
    for (int i = 0; i < 200; ++i) {
        WriteDocument(program, "favorite\\doc" + std::to_string(i) + ".cvd", SwingCurve(i));
    }
    FavListFrame frame;
    CFavoritesWatch watch;
    ASSERT_TRUE(watch.Start(frame.Frame(), program / "favorite"));
    CFavListThread list(frame.List(), watch.Events(), ThumbnailContext());
    ASSERT_TRUE(list.Start());
    list.PostFill(program / "favorite", 10);
    ASSERT_TRUE(WaitUntil(20000, [&] { return frame.measured > 0; }));
    watch.Watcher()->RequestRescan();
    ASSERT_TRUE(WaitUntil(20000, [&] {
        return WaitForSingleObject(watch.Events().listCancel, 0) == WAIT_OBJECT_0;
    })) << "the rescan waits for the fill";

    HANDLE watcher = nullptr;
    DuplicateHandle(GetCurrentProcess(), watch.Watcher()->ThreadHandle(), GetCurrentProcess(),
                    &watcher, 0, FALSE, DUPLICATE_SAME_ACCESS);
    list.Stop(frame.Frame());
    watch.Stop();
    EXPECT_EQ(WaitForSingleObject(list.ThreadHandle(), 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(watcher, 0), WAIT_OBJECT_0);
    EXPECT_LT(frame.Count(), 200) << "the fill was cut short";
    CloseHandle(watcher);
}

} // namespace
} // namespace curvio
