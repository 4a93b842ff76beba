// Undo and redo in a curve document bring the main frame's toolbar controls along, whether or
// not the step changes the document's modified state.
#include "main_frame_fixture.h"

#include "document/curvio_doc.h"

namespace {

TEST_F(MainFrameTest, UndoAndRedoShowTheRestoredFieldsInTheControls) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    frame->m_pDocument = &doc;
    frame->SyncBarsToDocument(frame->ActiveToolbarDocument());
    CMainBars& bars = frame->Bars();
    ASSERT_EQ(Selection(bars.m_channel), 0);

    doc.Data().m_channel = 9;
    doc.Checkpoint(true);
    doc.Data().m_tpqn = 960;
    doc.Checkpoint(true);

    doc.Undo(); // still modified
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Text(bars.m_tpqn), "120");
    EXPECT_EQ(Selection(bars.m_channel), 9);
    doc.Undo(); // back at the state of the new document
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Selection(bars.m_channel), 0);
    doc.Redo();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Selection(bars.m_channel), 9);
    doc.Redo();
    EXPECT_EQ(Text(bars.m_tpqn), "960");

    frame->m_pDocument = nullptr;
    CloseFrame(frame);
}

} // namespace
