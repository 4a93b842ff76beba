/*
 * Checks that the bytes of a saved curve document load into what a thumbnail needs, and that other
 * bytes load into nothing. A small controller curve is built in memory and written with
 * WriteCurvioDocData, and the bytes go to LoadThumbnailDocument, so no file is involved. The
 * loader also takes the top of the canvas band, because screen points depend on where the curve is
 * drawn.
 */
#include "core/favorites/fav_thumbnail_doc.h"

#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

constexpr int kBandTop = 100;

CCurvioDocData ControllerCurve() {
    CCurvioDocData doc;
    doc.m_eventKind = EventKind::ControlChange;
    doc.m_paramLabel = "7 Volume";
    doc.m_tpqn = 480;
    doc.m_step = 0.02;
    // The start point has to be there first, since the line added next runs on from it.
    AppendPoint(doc, {0, kBandTop + 64}, PF_FIRST, MK_START, kBandTop);
    AddLinePoint(doc, {240, kBandTop + 10}, kBandTop);
    return doc;
}

TEST(LoadThumbnailDocument, ReadsADocumentWithItsGeometryForTheCanvas) {
    const CCurvioDocData doc = ControllerCurve();
    const std::vector<std::uint8_t> bytes = WriteCurvioDocData(doc);
    // Another canvas: the stored screen points are rebuilt for its band.
    const std::optional<CCurvioDocData> loaded = LoadThumbnailDocument(bytes, kBandTop + 40);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, LoadCurvioDocData(bytes, kBandTop + 40));
    // The point was built at y = 100 + 10. With the band top at 140 it must come out at 150, so
    // the offset of 10 within the band is kept.
    EXPECT_EQ(loaded->m_points.m_screen[1], (ScreenPoint{240, kBandTop + 40 + 10}));
    EXPECT_EQ(SummaryOf(*loaded), (ThumbnailSummary{EventKind::ControlChange, "7 Volume", 480}));
}

TEST(LoadThumbnailDocument, BytesThatAreNoDocumentGiveNothing) {
    std::vector<std::uint8_t> valid = WriteCurvioDocData(ControllerCurve());
    std::vector<std::uint8_t> cut(valid.begin(), valid.begin() + valid.size() / 2);
    std::vector<std::uint8_t> otherClass = valid;
    // This flips one bit and leaves the length alone, so the copy differs from the valid bytes in
    // nothing but that letter.
    otherClass[8] ^= 0x20; // a letter of the class name
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, text, cut, otherClass}) {
        EXPECT_FALSE(LoadThumbnailDocument(bytes, kBandTop)) << bytes.size();
    }
}

TEST(KindNamesParameter, ControllersRpnsAndNrpnsNameTheirParameter) {
    EXPECT_FALSE(KindNamesParameter(EventKind::PitchWheel));
    EXPECT_FALSE(KindNamesParameter(EventKind::ChannelPressure));
    EXPECT_TRUE(KindNamesParameter(EventKind::ControlChange));
    EXPECT_TRUE(KindNamesParameter(EventKind::Rpn));
    EXPECT_TRUE(KindNamesParameter(EventKind::Nrpn));
    EXPECT_FALSE(KindNamesParameter(static_cast<EventKind>(9)));
}

} // namespace
} // namespace curvio
