// The curve document in-process: new, open, save and undo as the program does them, against
// real files in a folder of its own and the real resource module.
#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "document/canvas.h"
#include "document/curvio_doc.h"
#include "framework/system/registry_key.h"
#include "framework/system/registry_profile.h"
#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "settings/settings_store.h"
#include "resources/resource_ids.h"

#include "support/resource_fixture.h"
#include "services/program_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;
using curvio::test::ReadBytes;
using curvio::test::WriteBytes;

// Rows and values run opposite ways: row kBandTop + 128 = 264 stands for value 0 and each row
// above it adds 128, so y 150 gives (264 - 150) * 128 = 14592.
constexpr int kBandTop = 136; // the canvas the fixtures were drawn on

struct MessageRecord {
    std::string text;
    UINT type;
    UINT helpId;
};

// Records the message boxes instead of showing them.
class RecordingApp : public CProgramApp {
public:
    // Answers IDOK at once, so a failing open or save runs to its end with no user present. The
    // text is copied into the record, which therefore stays valid whatever the caller does with
    // its buffer.
    int DoMessageBox(const char* text, UINT type, UINT helpId) override {
        m_messages.push_back({text, type, helpId});
        return IDOK;
    }
    std::vector<MessageRecord> m_messages;
};

Bytes Fixture(const char* name) {
    return ReadBytes(fs::path(CURVIO_TEST_DATA) / name);
}

// The documents in these tests are never handed the app, yet they take the canvas, the stored
// defaults and the message box from m_app. A setting made on m_app therefore has to come before
// the document call that is to see it.
class CurvioDocTest : public curvio::test::ResourceModuleTest {
protected:
    void SetUp() override {
        // The same name serves for the folder and the registry key, so TearDown can remove both.
        m_name = curvio::test::PerTestName("CurvioDocTest");
        m_folder = fs::temp_directory_path() / m_name;
        // A run that was broken off never reached TearDown. Its leftovers would spoil the checks
        // on the folder's contents; remove_all accepts a folder that is not there.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        curvio::CanvasGeometry canvas;
        canvas.height = 400;
        canvas.bandTop = kBandTop;
        m_app.m_canvas = canvas;
        m_app.SetRegistryKey(m_name);
    }

    void TearDown() override {
        fs::remove_all(m_folder);
        curvio::test::DeleteCompanyKey(m_name);
    }

    std::string PathOf(const char* file) const { return (m_folder / file).string(); }

    // The files in the test's folder.
    std::vector<std::string> FolderContents() const {
        // directory_iterator promises no order, so comparing the result with a fixed list is
        // reliable only while one name is expected.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    RecordingApp m_app;
    std::string m_name;
    fs::path m_folder;
};

TEST_F(CurvioDocTest, NewDocumentTakesTheDefaultsEachTimeAndStartsWithOnePoint) {
    // Nothing is stored under the test's key yet, so this document shows the built-in values. The
    // second one is created after the write and must show the stored values.
    CCurvioDoc builtIn;
    ASSERT_TRUE(builtIn.OnNewDocument());
    curvio::CCurvioDocData expected;
    curvio::AddFirstPoint(expected, kBandTop);
    EXPECT_EQ(builtIn.Data(), expected);
    EXPECT_FALSE(builtIn.IsModified());
    EXPECT_FALSE(builtIn.CanUndo());
    // The new document itself is the first snapshot, which is why the size is 1 while there is
    // nothing to undo.
    EXPECT_EQ(builtIn.History().Size(), 1u);

    curvio::NewDocumentDefaults defaults;
    defaults.m_eventKind = curvio::EventKind::Nrpn;
    defaults.m_channel = 5;
    defaults.m_step = 0.2;
    defaults.m_zoom = 0.7;
    defaults.m_beatsPerMeasure = 6;
    defaults.m_beatUnit = 8;
    defaults.m_tpqn = 960;
    CSettings(m_app.Profile()).WriteNewDocumentDefaults(defaults);
    CCurvioDoc stored;
    ASSERT_TRUE(stored.OnNewDocument());
    const curvio::CCurvioDocData& d = stored.Data();
    EXPECT_EQ(d.m_eventKind, curvio::EventKind::Nrpn);
    EXPECT_EQ(d.m_channel, 5);
    // Compared exactly: 0.2 must come back from the profile as the same double, with no digits
    // lost on the way.
    EXPECT_EQ(d.m_step, 0.2);
    EXPECT_EQ(d.m_zoom, 0.7);
    EXPECT_EQ(d.m_beatsPerMeasure, 6);
    EXPECT_EQ(d.m_beatUnit, 8);
    EXPECT_EQ(d.m_tpqn, 960);
    ASSERT_EQ(d.m_points.m_count, 1);
    EXPECT_EQ(d.m_times[0], (curvio::PointTime{0, 0}));
    EXPECT_TRUE(m_app.m_messages.empty());
}

TEST_F(CurvioDocTest, SavedDocumentReopensAndSavesAgainByteForByte) {
    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.Data().m_paramLabel = "Breath";
    curvio::AddLinePoint(doc.Data(), {120, 150}, kBandTop);
    curvio::AddBezierSegment(doc.Data(), {200, 140}, {260, 250}, {300, 200}, kBandTop);
    // The two calls above work on the bare data and know no history. Checkpoint records their
    // result, 1 + 1 + 3 = 5 points, as a single undo step.
    doc.Checkpoint(true);
    ASSERT_TRUE(doc.IsModified());

    const std::string first = PathOf("first.cvd");
    ASSERT_TRUE(doc.OnSaveDocument(first.c_str()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadBytes(first), curvio::WriteCurvioDocData(doc.Data()));

    CCurvioDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(first.c_str()));
    EXPECT_EQ(reopened.Data(), doc.Data());
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_FALSE(reopened.CanUndo());
    // A second path keeps first.cvd as it was for the comparison.
    const std::string second = PathOf("second.cvd");
    ASSERT_TRUE(reopened.OnSaveDocument(second.c_str()));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
    EXPECT_TRUE(m_app.m_messages.empty());
}

TEST_F(CurvioDocTest, HandBuiltFilesOpenAndSaveUnchanged) {
    for (const char* name : {"new.cvd", "bezier.cvd", "label255.cvd"}) {
        const std::string path = PathOf(name);
        // The document is saved over the file it was opened from, so the test works on a copy and
        // compares with the fixture, which stays unchanged.
        WriteBytes(path, Fixture(name));
        CCurvioDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path.c_str())) << name;
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str())) << name;
        EXPECT_EQ(ReadBytes(path), Fixture(name)) << name;
    }
    EXPECT_TRUE(m_app.m_messages.empty());
}

TEST_F(CurvioDocTest, AUnicodeLabelOpensInTheSystemCodePage) {
    ASSERT_EQ(GetACP(), 1252u) << "the expected bytes below are those of code page 1252";
    const std::string path = PathOf("unicode.cvd");
    WriteBytes(path, Fixture("unicode.cvd"));
    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    // In code page 1252, E9 is e with an acute accent and 80 is the euro sign. Another code page
    // would give other bytes, hence the check of GetACP first.
    EXPECT_EQ(doc.Data().m_paramLabel, "Vibrato \xE9\x80");
    EXPECT_EQ(doc.Data().m_eventKind, curvio::EventKind::Nrpn);
}

TEST_F(CurvioDocTest, OpeningClampsTheStepAndRebuildsTheCanvasPoints) {
    curvio::CCurvioDocData stored = curvio::ReadCurvioDocData(Fixture("bezier.cvd"));
    stored.m_step = 7.5;
    stored.m_points.m_screen[3] = {1, 1}; // stale screen point
    const std::string path = PathOf("odd.cvd");
    WriteBytes(path, curvio::WriteCurvioDocData(stored));
    // The band lies 50 rows lower than on the canvas of the fixtures. Point 3 is therefore
    // expected at y 230 instead of 180, and the first point at 136 + 50 + 128 = 314, which shows
    // that screen points are computed on opening and not taken from the file.
    curvio::CanvasGeometry taller;
    taller.bandTop = kBandTop + 50;
    m_app.m_canvas = taller;
    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    EXPECT_EQ(doc.Data().m_step, 1.0);
    EXPECT_EQ(doc.Data().m_points.m_screen[3], (curvio::ScreenPoint{200, 230}));
    EXPECT_EQ(doc.Data().m_points.m_screen[0], (curvio::ScreenPoint{0, kBandTop + 50 + 128}));
    // Correcting the step from 7.5 to 1.0 does not count as an edit.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CurvioDocTest, DamagedFilesShowTheDamagedMessageAndStayOnDisk) {
    // Three of the four images come from a whole file with one change each, so a failure can be
    // put down to the cut, the schema or the count alone.
    const Bytes line = Fixture("line.cvd");
    Bytes schema = line;
    schema[2] = 2;
    Bytes count = line;
    count[175] = 5; // point count above the arrays
    const struct {
        const char* what;
        Bytes image;
    } cases[] = {
        {"cut", Bytes(line.begin(), line.begin() + 100)},
        {"empty", Bytes{}},
        {"schema", schema},
        {"count", count},
    };
    for (const auto& c : cases) {
        m_app.m_messages.clear();
        const std::string path = PathOf("damaged.cvd");
        WriteBytes(path, c.image);
        // A fresh document for each case: after a refused file it must still equal
        // default-constructed data.
        CCurvioDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(path.c_str())) << c.what;
        ASSERT_EQ(m_app.m_messages.size(), 1u) << c.what;
        EXPECT_EQ(m_app.m_messages[0].text, LoadResString(IDS_DOCUMENT_DAMAGED));
        EXPECT_EQ(m_app.m_messages[0].type, static_cast<UINT>(MB_ICONERROR | MB_HELP));
        EXPECT_EQ(m_app.m_messages[0].helpId, kHelpDocumentDamaged);
        EXPECT_EQ(doc.Data(), curvio::CCurvioDocData{}) << c.what; // nothing half-loaded
        EXPECT_EQ(ReadBytes(path), c.image) << c.what;
    }
}

TEST_F(CurvioDocTest, AnotherClassGetsTheFrameworkOpenFailure) {
    Bytes image = Fixture("new.cvd");
    // The class name has 14 characters and ends at byte 19. Only its last letter changes; its
    // length and all other bytes stay valid.
    image[19] = 'X'; // "CCurvioDocDatX"
    const std::string path = PathOf("other.cvd");
    WriteBytes(path, image);
    CCurvioDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
    ASSERT_EQ(m_app.m_messages.size(), 1u);
    EXPECT_EQ(m_app.m_messages[0].text,
              FormatResString(IDS_FW_OPEN_FAILED, path.c_str(),
                              LoadResString(IDS_FW_INVALID_DOCUMENT).c_str()));
    EXPECT_EQ(ReadBytes(path), image);
}

TEST_F(CurvioDocTest, FailedSaveKeepsThePreviousFileAndLeavesNoTemporaryFile) {
    const std::string path = PathOf("kept.cvd");
    const Bytes previous = Fixture("line.cvd");
    WriteBytes(path, previous);

    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // The new document already has its first point, so 65535 additions make 65536, one above the
    // 16-bit maximum. The remainder keeps x between 0 and 999.
    for (int i = 1; i <= 0xFFFF; ++i) { // one point more than the file can count
        curvio::AddLinePoint(doc.Data(), {i % 1000, 200}, kBandTop);
    }
    doc.Checkpoint(true);
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
    ASSERT_EQ(m_app.m_messages.size(), 1u);
    EXPECT_NE(m_app.m_messages[0].text.find(LoadResString(IDS_DOCUMENT_TOO_MANY_POINTS)),
              std::string::npos);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadBytes(path), previous);
    // The exact list would also show a temporary file under any other name.
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"kept.cvd"});

    // A folder that does not exist: the system's reason, and nothing appears anywhere.
    m_app.m_messages.clear();
    // With one point only, the point limit cannot be what makes this save fail.
    CCurvioDoc small;
    ASSERT_TRUE(small.OnNewDocument());
    const std::string missing = PathOf("no such folder\\doc.cvd");
    EXPECT_FALSE(small.OnSaveDocument(missing.c_str()));
    EXPECT_EQ(m_app.m_messages.size(), 1u);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"kept.cvd"});
}

TEST_F(CurvioDocTest, UndoAfterSaveMarksModifiedAndRedoClearsItWithoutTouchingTheZoom) {
    CCurvioDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // At the new document's zoom of 0.4, x 100 is tick 250.
    curvio::AddLinePoint(doc.Data(), {100, 150}, kBandTop);
    doc.Checkpoint(true);
    const std::string path = PathOf("undo.cvd");
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_FALSE(doc.IsModified());

    // No checkpoint follows, so no snapshot holds zoom 0.9. It has to survive the undo and the
    // redo while the points come from the history.
    doc.Data().m_zoom = 0.9;
    curvio::RebuildGeometry(doc.Data(), kBandTop);
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Data().m_points.m_count, 1);
    EXPECT_EQ(doc.Data().m_zoom, 0.9);
    doc.Redo();
    // The save tied the unmodified state to a place in the history: undo leaves that place and
    // redo returns to it.
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(doc.Data().m_points.m_count, 2);
    // Redo rebuilt the canvas point for the zoom in force: tick 250 at zoom 0.9.
    EXPECT_EQ(doc.Data().m_points.m_screen[1].x, 225);
    EXPECT_FALSE(doc.CanRedo());
}

} // namespace
