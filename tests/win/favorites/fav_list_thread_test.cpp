/*
 * Runs a CFavListThread against a real list box and checks what it lists and how a fill ends
 * early. A test writes documents, posts a fill for a folder and then waits on the shared events
 * listIdle and listCancel. The frame's window procedure runs in the test thread, so entries get
 * measured only while that thread handles messages, and `measured` needs no lock. That counter
 * also tells a test that a fill is under way before it disturbs it.
 */
#include "fav_documents.h"
#include "fav_list_frame.h"
#include "wait_until.h"

#include "favorites/fav_list_thread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using namespace test;

constexpr DWORD kWaitMs = 20000;

class FavListThreadTest : public ::testing::Test {
protected:
    // The frame's factor 0.4 matches the size 4 that FillAndWait posts, so row heights and
    // pictures agree. Start uses EXPECT because a constructor cannot hold a fatal ASSERT.
    FavListThreadTest() : m_thread(m_frame.List(), m_events, ThumbnailContext()) {
        m_frame.factor = 0.4;
        EXPECT_TRUE(m_thread.Start());
    }
    ~FavListThreadTest() override { m_thread.Stop(m_frame.Frame()); }

    // A timeout of 0 makes this a look at the event without waiting.
    static bool IsSet(HANDLE event) { return WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }

    // Fills `folder` at 40% and waits until that fill (and any before it) ended.
    void FillAndWait(const std::string& folder) {
        // The order matters: listIdle may still be set from an earlier fill, so it is reset before
        // anything else. Setting listCancel then cuts a running fill short, and the new request is
        // posted last.
        ResetEvent(m_events.listIdle);
        SetEvent(m_events.listCancel);
        m_thread.PostFill(folder, 4);
        // All three conditions must hold together. An idle event alone could come from the
        // cancelled fill, so the cancel event must also be cleared again and the list box enabled.
        ASSERT_TRUE(WaitUntil(kWaitMs, [&] {
            return IsSet(m_events.listIdle) && !IsSet(m_events.listCancel) &&
                   IsWindowEnabled(m_frame.List());
        }));
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> texts;
        for (int i = 0; i < m_frame.Count(); ++i) {
            texts.push_back(ListBoxText(m_frame.List(), i));
        }
        return texts;
    }

    std::string Selected() const {
        const LRESULT index = SendMessageA(m_frame.List(), LB_GETCURSEL, 0, 0);
        return index == LB_ERR ? "" : ListBoxText(m_frame.List(), static_cast<int>(index));
    }

    // The order of the members is the order of construction: events and list box exist before the
    // thread that is given them, and the thread object is destroyed before them.
    TempFolder m_folder;
    CFavSharedEventsOwner m_eventsOwner;
    const FavSharedEvents& m_events = m_eventsOwner.Get();
    FavListFrame m_frame;
    CFavListThread m_thread;
};

// Seven items go into the folder and four are listed. The damaged document, the text file and the
// folder with a document's name are left out, while the capital extension of C.CVD is accepted.
TEST_F(FavListThreadTest, AFillListsTheReadableDocumentsSortedByPathWithTheirThumbnails) {
    WriteDocument(m_folder, "b.cvd", SwingCurve(1));
    WriteDocument(m_folder, "a.cvd", SwingCurve(2));
    WriteDocument(m_folder, "C.CVD", SwingCurve(3));
    WriteDocument(m_folder, "\xC9t\xE9.cvd", SwingCurve(4)); // a name beyond ASCII
    m_folder.MakeFile("damaged.cvd", "not a document");
    m_folder.MakeFile("notes.txt", "text");
    m_folder.MakeFolder("folder.cvd");
    FillAndWait(m_folder.Path());

    // The order ignores case: by plain byte values C.CVD would come before a.cvd.
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{m_folder / "a.cvd", m_folder / "b.cvd", m_folder / "C.CVD",
                                        m_folder / "\xC9t\xE9.cvd"}));
    for (int i = 0; i < m_frame.Count(); ++i) {
        const auto* thumbnail = reinterpret_cast<const CFavThumbnail*>(
            SendMessageA(m_frame.List(), LB_GETITEMDATA, i, 0));
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_TRUE(thumbnail->HasPicture());
        EXPECT_DOUBLE_EQ(thumbnail->Scale(), 0.4);
        // At factor 0.4 a row is the caption height plus 51 pixels.
        EXPECT_EQ(SendMessageA(m_frame.List(), LB_GETITEMHEIGHT, i, 0),
                  m_frame.look.captionHeight + 51);
    }
    // Entry 0 is a.cvd, which was written with curve 2, so this shows that a thumbnail belongs to
    // its own entry even though b.cvd was created first.
    EXPECT_EQ(
        reinterpret_cast<const CFavThumbnail*>(SendMessageA(m_frame.List(), LB_GETITEMDATA, 0, 0))
            ->Summary()
            .nameText,
        "Curve 2");
    EXPECT_GE(SendMessageA(m_frame.List(), LB_GETHORIZONTALEXTENT, 0, 0),
              FirstHorizontalExtent(kCanvasWidth, 4));
}

TEST_F(FavListThreadTest, RefillingTheSameFolderKeepsTheSelectionAnotherFolderDropsIt) {
    m_folder.MakeFolder("one");
    m_folder.MakeFolder("two");
    for (const char* name : {"one\\x.cvd", "one\\y.cvd", "two\\x.cvd"}) {
        WriteDocument(m_folder, name, SwingCurve(1));
    }
    FillAndWait(m_folder / "one");
    // Index 1 is y.cvd, as x.cvd sorts before it. An entry other than the first is chosen so that
    // a kept selection differs from a reset to the top.
    SendMessageA(m_frame.List(), LB_SETCURSEL, 1, 0);
    FillAndWait(m_folder / "one");
    EXPECT_EQ(Selected(), m_folder / "one\\y.cvd");
    FillAndWait(m_folder / "two");
    EXPECT_EQ(Selected(), "");
    FillAndWait(m_folder / "missing");
    EXPECT_EQ(m_frame.Count(), 0) << "a folder that is gone leaves the list empty";
}

// A large folder is cut short at the next document when another folder is chosen; the list
// ends up showing the other folder.
TEST_F(FavListThreadTest, ANewFolderCancelsARunningFill) {
    m_folder.MakeFolder("big");
    m_folder.MakeFolder("small");
    constexpr int kBig = 300;
    for (int i = 0; i < kBig; ++i) {
        WriteDocument(m_folder, "big\\doc" + std::to_string(i) + ".cvd", SwingCurve(i));
    }
    WriteDocument(m_folder, "small\\only.cvd", SwingCurve(1));
    m_thread.PostFill(m_folder / "big", 4);
    // Waits for the first entry, so that the next request meets a running fill and not one that
    // has yet to begin.
    ASSERT_TRUE(WaitUntil(kWaitMs, [&] { return m_frame.measured > 0; }));
    FillAndWait(m_folder / "small");
    EXPECT_EQ(Entries(), (std::vector<std::string>{m_folder / "small\\only.cvd"}));
    // `measured` counts over both fills. Had the big folder been listed completely, it would be
    // 300 + 1 = 301; anything lower shows that documents were skipped.
    EXPECT_LT(m_frame.measured, kBig + 1) << "the big folder's fill stopped early";
}

TEST_F(FavListThreadTest, AFolderRemovedDuringAFillEndsTheFillWithoutHarm) {
    m_folder.MakeFolder("going");
    for (int i = 0; i < 200; ++i) {
        WriteDocument(m_folder, "going\\doc" + std::to_string(i) + ".cvd", SwingCurve(i));
    }
    m_thread.PostFill(m_folder / "going", 10);
    ASSERT_TRUE(WaitUntil(kWaitMs, [&] { return m_frame.measured > 0; }));
    // The folder disappears while documents are still to be read. The fill must nevertheless end
    // and set listIdle, with fewer than 200 entries listed.
    test::RemoveTree(m_folder / "going");
    EXPECT_TRUE(WaitUntil(kWaitMs, [&] { return IsSet(m_events.listIdle); }));
    EXPECT_LT(m_frame.Count(), 200);
    FillAndWait(m_folder / "going");
    EXPECT_EQ(m_frame.Count(), 0);
}

TEST_F(FavListThreadTest, StoppingWhileAFillRunsEndsTheThread) {
    for (int i = 0; i < 200; ++i) {
        WriteDocument(m_folder, "doc" + std::to_string(i) + ".cvd", SwingCurve(i));
    }
    m_thread.PostFill(m_folder.Path(), 10);
    ASSERT_TRUE(WaitUntil(kWaitMs, [&] { return m_frame.measured > 0; }));
    // The fixture's destructor calls Stop again, so Stop has to bear a second call on a thread
    // that has already ended.
    m_thread.Stop(m_frame.Frame());
    EXPECT_EQ(WaitForSingleObject(m_thread.ThreadHandle(), 0), WAIT_OBJECT_0);
    EXPECT_TRUE(IsSet(m_events.listIdle));
    // Stop is given the frame, and the frame must be usable again once it returns.
    EXPECT_TRUE(IsWindowEnabled(m_frame.Frame()));
    EXPECT_LT(m_frame.Count(), 200);
}

} // namespace
} // namespace curvio
