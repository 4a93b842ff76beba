// The curve document behind the program's File menu: new, open and save commands sent to a
// main MDI frame with the program's document template and resources.
#include "core/document/cvd_file.h"
#include "document/canvas.h"
#include "document/curvio_doc.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/docview/view.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include "support/resource_fixture.h"
#include "services/program_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;
using curvio::test::ReadBytes;
using curvio::test::WriteBytes;

// Replaces the modal message box, which would halt the run until someone answered it. Text and
// help id are stored together, so equal indexes in the two lists belong to one message.
class RecordingApp : public CProgramApp {
public:
    int DoMessageBox(const char* text, UINT type, UINT helpId) override {
        m_messages.push_back(text);
        m_helpIds.push_back(helpId);
        (void)type;
        return IDOK;
    }
    std::vector<std::string> m_messages;
    std::vector<UINT> m_helpIds;
};

Bytes Fixture(const char* name) {
    return ReadBytes(fs::path(CURVIO_TEST_DATA) / name);
}

class CurvioDocTemplateTest : public curvio::test::ResourceModuleTest {
protected:
    // Leftovers of an aborted run are removed first, since one test counts the files in this
    // folder. The canvas is set before any document exists because the fixture bytes depend on its
    // band top.
    void SetUp() override {
        m_folder = fs::temp_directory_path() / curvio::test::PerTestName("CurvioDocTemplateTest");
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        curvio::CanvasGeometry canvas;
        canvas.bandTop = 136; // the canvas the fixtures were drawn on
        m_app.m_canvas = canvas;
        // Plain child window and view classes suffice here, as these tests exercise the document
        // and its commands rather than the panes.
        m_app.AddDocTemplate(MakeDocTemplate<CCurvioDoc, CMDIChildWnd, CView>(IDR_CURVETYPE));
        m_template = m_app.GetFirstDocTemplate();
        m_frame = new CMDIFrameWnd;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
        m_app.m_pMainWnd = m_frame;
    }

    void TearDown() override {
        // Clearing the modified flags keeps WM_CLOSE from stopping at a question about saving.
        for (const auto& document : m_template->Documents()) {
            document->SetModifiedFlag(false);
        }
        if (m_app.m_pMainWnd) {
            m_frame->SendMessage(WM_CLOSE);
        }
        // Runs after the windows are closed, so no document is still using a file in the folder.
        fs::remove_all(m_folder);
    }

    // Null when no document is active or the active one has another type.
    CCurvioDoc* Active() { return dynamic_cast<CCurvioDoc*>(m_frame->GetActiveDocument()); }

    RecordingApp m_app;
    CDocTemplate* m_template = nullptr;
    CMDIFrameWnd* m_frame = nullptr;
    fs::path m_folder;
};

TEST_F(CurvioDocTemplateTest, FileNewMakesACurveDocumentWithItsFirstPoint) {
    m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    CCurvioDoc* doc = Active();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "Curve1");
    EXPECT_EQ(doc->Data().m_points.m_count, 1);
    EXPECT_FALSE(doc->IsModified());
    // Compares the whole serialised document, so a changed default in any stored field fails here,
    // not just a wrong point count.
    EXPECT_EQ(WriteCurvioDocData(doc->Data()), Fixture("new.cvd"));
}

TEST_F(CurvioDocTemplateTest, FileSaveRewritesTheOpenFileInPlaceOfTheOld) {
    const fs::path path = m_folder / "curve.cvd";
    WriteBytes(path, Fixture("bezier.cvd"));
    auto* doc = dynamic_cast<CCurvioDoc*>(m_app.OpenDocumentFile(path.string().c_str()));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Active(), doc);

    doc->Data().m_channel = 4;
    doc->Checkpoint(true);
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_FALSE(doc->IsModified());
    // The expected file is the original with one byte replaced, so the save must carry over all
    // other bytes unchanged.
    Bytes expected = Fixture("bezier.cvd");
    expected[22] = 4; // the channel byte after the empty label
    EXPECT_EQ(ReadBytes(path), expected);
    // One entry in the folder means that the save left no temporary or backup file beside the
    // document.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(m_app.m_messages.empty());
}

TEST_F(CurvioDocTemplateTest, ADamagedFileOpensNothingAndSaysSoOnce) {
    const fs::path path = m_folder / "damaged.cvd";
    const Bytes line = Fixture("line.cvd");
    // Dropping just the last byte leaves everything before it valid, so the loader has to notice
    // the missing end.
    const Bytes damaged(line.begin(), line.end() - 1);
    WriteBytes(path, damaged);
    EXPECT_EQ(m_app.OpenDocumentFile(path.string().c_str()), nullptr);
    // Fatal on purpose: the next lines index the first message, which must exist. The exact count
    // also catches an error reported twice.
    ASSERT_EQ(m_app.m_messages.size(), 1u);
    EXPECT_EQ(m_app.m_messages[0], LoadResString(IDS_DOCUMENT_DAMAGED));
    EXPECT_EQ(m_app.m_helpIds[0], kHelpDocumentDamaged);
    EXPECT_TRUE(m_template->Documents().empty());
    // No child of the MDI client means that the failed open left no empty document window behind.
    EXPECT_EQ(GetWindow(m_frame->m_hWndMDIClient, GW_CHILD), nullptr);
    // A failed open must leave the damaged file on disk exactly as it was.
    EXPECT_EQ(ReadBytes(path), damaged);
}

} // namespace
