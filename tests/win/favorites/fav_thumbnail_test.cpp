/*
 * Compares CFavThumbnail pictures byte for byte with what RenderThumbnail draws for the same
 * document. Thumbnails are built from a file, which reports success through a flag, or from
 * document data in memory. Files that cannot be read as a document must leave the thumbnail
 * without a picture.
 */
#include "fav_documents.h"

#include "core/raster/thumbnail_render.h"

#include <gtest/gtest.h>

#include <string>

namespace curvio {
namespace {

using namespace test;

// The picture in the DIB section equals the core's rendering of the same document.
void ExpectPictureOf(const CFavThumbnail& thumbnail, const CCurvioDocData& doc, double scale) {
    const ThumbnailSize size = ThumbnailSizeFor(scale, kCanvasWidth);
    // These checks come before the bytes are compared: with a wrong size the comparison below
    // could read past the end of a picture. A failed ASSERT leaves just this helper, not the
    // calling test.
    ASSERT_TRUE(thumbnail.HasPicture());
    ASSERT_EQ(thumbnail.Width(), size.width);
    ASSERT_EQ(thumbnail.Height(), size.height);
    PictureBuffer expected(size.width, size.height);
    RenderThumbnail(expected.Get(), doc, scale, kCanvasWidth, kBandTop);
    BITMAP bitmap{};
    // GetObjectA fills in bmBits for a DIB section only; for other bitmaps it is null, hence the
    // check before reading.
    GetObjectA(GetCurrentObject(thumbnail.Dc(), OBJ_BITMAP), sizeof bitmap, &bitmap);
    ASSERT_EQ(bitmap.bmBitsPixel, 4);
    ASSERT_NE(bitmap.bmBits, nullptr);
    const auto* bits = static_cast<const std::uint8_t*>(bitmap.bmBits);
    EXPECT_TRUE(std::equal(bits, bits + expected.Get().SizeBytes(), expected.Get().Bits()));
}

TEST(FavThumbnail, AFileGivesThePictureAndSummaryOfItsDocument) {
    TempFolder folder;
    const CCurvioDocData doc = SwingCurve(2);
    WriteDocument(folder, "swing.cvd", doc);
    for (const double scale : {0.4, 1.0}) {
        // Starts with the opposite of the expected value, so a constructor that leaves the flag
        // untouched is noticed.
        bool loaded = false;
        const CFavThumbnail thumbnail(folder / "swing.cvd", scale, ThumbnailContext(), loaded);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(thumbnail.Summary(),
                  (ThumbnailSummary{EventKind::ControlChange, "Curve 2", 288}));
        // The expected picture uses the document after a round trip through writing and loading,
        // since the file's content took the same way.
        ExpectPictureOf(thumbnail, LoadCurvioDocData(WriteCurvioDocData(doc), kBandTop), scale);
    }
}

TEST(FavThumbnail, DocumentDataIsDrawnFromACopy) {
    const CCurvioDocData doc = SwingCurve(3);
    const CCurvioDocData before = doc;
    const CFavThumbnail thumbnail(doc, 0.4, ThumbnailContext());
    // Drawing may prepare the data for itself, but the caller's document must remain as it was.
    EXPECT_EQ(doc, before);
    EXPECT_EQ(thumbnail.Summary().nameText, "Curve 3");
    ExpectPictureOf(thumbnail, doc, 0.4);
}

TEST(FavThumbnail, AFileThatIsNoReadableDocumentGivesNoPicture) {
    TempFolder folder;
    const std::vector<std::uint8_t> bytes = WriteCurvioDocData(SwingCurve(1));
    folder.MakeFile("empty.cvd", "");
    folder.MakeFile("text.cvd", "just some notes");
    // The first half of a valid document: it begins correctly and then breaks off, which a check
    // of its start alone would miss.
    folder.MakeFile("cut.cvd", std::string(bytes.begin(), bytes.begin() + bytes.size() / 2));
    folder.MakeFolder("folder.cvd");
    for (const char* name : {"missing.cvd", "empty.cvd", "text.cvd", "cut.cvd", "folder.cvd"}) {
        bool loaded = true;
        const CFavThumbnail thumbnail(folder / name, 0.4, ThumbnailContext(), loaded);
        EXPECT_FALSE(loaded) << name;
        EXPECT_FALSE(thumbnail.HasPicture()) << name;
    }
}

} // namespace
} // namespace curvio
