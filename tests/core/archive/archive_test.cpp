#include "core/archive/archive_reader.h"
#include "core/archive/archive_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Prefix(const Bytes& image, std::size_t n) {
    return Bytes(image.begin(), image.begin() + n);
}

TEST(Archive, StringsUseTheShortestLengthPrefix) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}, // 0xFFFE would mean Unicode
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        ArchiveWriter w;
        w.WriteString(text);
        ASSERT_EQ(w.Bytes().size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Prefix(w.Bytes(), c.prefix.size()), c.prefix) << c.length;
        ArchiveReader r(w.Bytes());
        EXPECT_EQ(r.ReadString(), text);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

TEST(Archive, UnicodeStringsBecomeAnsi) {
    struct Case {
        Bytes image;
        std::string text;
    };
    const Case cases[] = {
        {{0xFF, 0xFE, 0xFF, 0x02, 'O', 0, 'K', 0}, "OK"},
        // Latin-1, a code page 1252 extra (euro sign) and a character outside the code page
        {{0xFF, 0xFE, 0xFF, 0x03, 0xE9, 0x00, 0xAC, 0x20, 0x30, 0x04}, "\xE9\x80?"},
        // a surrogate pair is one character
        {{0xFF, 0xFE, 0xFF, 0x03, 0x3D, 0xD8, 0xB5, 0xDC, 'a', 0}, "?a"},
        // the length after the Unicode marker in its 16-bit form
        {{0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 'z', 0}, "z"},
        {{0xFF, 0xFE, 0xFF, 0x00}, ""},
    };
    for (const Case& c : cases) {
        ArchiveReader r(c.image);
        EXPECT_EQ(r.ReadString(), c.text);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

TEST(Archive, DamagedStringsAndCountsAreRefused) {
    const Bytes cases[] = {
        {0x05, 'a', 'b'},                           // shorter than its length
        {0xFF, 0x10},                               // length cut off
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 64-bit form is not a stored form
        {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'},      // odd number of Unicode bytes
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}, // Unicode marker twice
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // huge Unicode length
    };
    for (const Bytes& image : cases) {
        ArchiveReader r(image);
        EXPECT_THROW(r.ReadString(), CoreError);
    }
}

TEST(Archive, CountsEscapeTo32BitsAndAreCheckedBeforeUse) {
    struct Case {
        std::size_t count;
        Bytes image;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        ArchiveWriter w;
        w.WriteCount(c.count);
        EXPECT_EQ(w.Bytes(), c.image);
        ArchiveReader r(c.image);
        EXPECT_EQ(r.ReadCount(), c.count);
    }
    // A count whose elements cannot fit in the rest of the archive fails before any allocation.
    const Bytes huge = {0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
    ArchiveReader r(huge);
    EXPECT_THROW(r.ReadArrayCount(8), CoreError);
    const Bytes exact = {0x01, 0x00, 1, 2, 3, 4, 5, 6, 7, 8};
    ArchiveReader ok(exact);
    EXPECT_EQ(ok.ReadArrayCount(8), 1u);
    const Bytes cut = {0x02, 0x00, 1, 2, 3, 4, 5, 6, 7, 8};
    ArchiveReader short_(cut);
    EXPECT_THROW(short_.ReadArrayCount(8), CoreError);
}

TEST(Archive, NumbersAreLittleEndian) {
    ArchiveWriter w;
    w.WriteU8(0xAB);
    w.WriteU16(0x1234);
    w.WriteI32(-2);
    w.WriteDouble(-1.5);
    const Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF8, 0xBF};
    EXPECT_EQ(w.Bytes(), expected);
    ArchiveReader r(w.Bytes());
    EXPECT_EQ(r.ReadU8(), 0xAB);
    EXPECT_EQ(r.ReadU16(), 0x1234);
    EXPECT_EQ(r.ReadI32(), -2);
    EXPECT_EQ(r.ReadDouble(), -1.5);
    EXPECT_THROW(r.ReadU8(), CoreError);
}

TEST(Archive, ClassRecordNamesTheClass) {
    ArchiveWriter w;
    w.WriteNewClassRecord("CThing", 7);
    const Bytes expected = {0xFF, 0xFF, 7, 0, 6, 0, 'C', 'T', 'h', 'i', 'n', 'g'};
    EXPECT_EQ(w.Bytes(), expected);
    EXPECT_EQ(ArchiveReader(w.Bytes()).ReadNewClassRecord("CThing"), 7);
    EXPECT_THROW(ArchiveReader(w.Bytes()).ReadNewClassRecord("CThinG"), ArchiveClassError);
    EXPECT_THROW(ArchiveReader(w.Bytes()).ReadNewClassRecord("CThings"), ArchiveClassError);
    const Bytes oldClassTag = {0x01, 0x80, 7, 0, 6, 0, 'C', 'T', 'h', 'i', 'n', 'g'};
    EXPECT_THROW(ArchiveReader(oldClassTag).ReadNewClassRecord("CThing"), ArchiveClassError);
}

} // namespace
} // namespace curvio
