/*
 * Pins the byte layout of the drawing panel's settings record and the inputs its reader refuses.
 * Most tests write a record with writeDrawPanelSettings(), change or cut its bytes at a known
 * offset, and hand it to readDrawPanelSettings(), which gives back an empty result on refusal. The
 * fixed fields come first, then a font length with its font and a picture length with its bytes,
 * so a wrong length shifts what follows. Offsets such as 56 and 120 hold only while the font takes
 * 60 bytes.
 */
#include "form/draw_panel_record.h"

#include <gtest/gtest.h>

namespace punctavo {
namespace {

// Reads through RecordReader, so the tests share the record's own byte order. The offset must lie
// inside the bytes.
std::int32_t int32At(const Bytes& bytes, std::size_t offset) {
    std::int32_t value = 0;
    RecordReader reader(ByteView(bytes).subspan(offset));
    reader.readInt32(value);
    return value;
}

// Overwrites four bytes in place and leaves the size alone, so offset + 4 must not pass the end.
void putInt32(Bytes& bytes, std::size_t offset, std::int32_t value) {
    const Bytes field = RecordWriter().int32(value).take();
    std::copy(field.begin(), field.end(), bytes.begin() + offset);
}

TEST(DrawPanelSettings, TheDefaultsAreTheFormsRecord) {
    const Bytes bytes = writeDrawPanelSettings(DrawPanelSettings{});
    ASSERT_EQ(bytes.size(), 124u);
    // The values are unsigned so that colours such as 0xFF000000 compare without a sign. The
    // fifteenth, at offset 56, is the font's length: the font fills 60 to 119, the picture's
    // length 120 to 123, and the record ends at 124.
    const std::uint32_t expected[] = {1, 5, 0xFF000000, 1, 0, 0, 1, 12, 0, 0, 1, 0x00FFFFFF, 0, 0xFF000000, 60};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(static_cast<std::uint32_t>(int32At(bytes, 4 * i)), expected[i]) << "offset " << 4 * i;
    }
    EXPECT_EQ(int32At(bytes, 60), -14);        // font height
    EXPECT_EQ(int32At(bytes, 76), 400);        // weight
    // The font starts at 60, so this is its byte 23, and the face name starts at its byte 28.
    EXPECT_EQ(bytes[83], 134);                 // character set
    EXPECT_EQ(bytes[88], 0);                   // empty face name
    EXPECT_EQ(int32At(bytes, 120), 0);         // no picture
}

TEST(DrawPanelSettings, RoundTrip) {
    DrawPanelSettings settings;
    settings.version = 0;
    settings.borderStyle = 2;
    settings.background = 0x00123456;
    settings.penColour = 0x00ABCDEF;
    settings.textColour = 0x00000001;
    settings.font->height = -20;
    settings.font->setFaceName("Face");
    settings.picture = {1, 2, 3, 4, 5};
    const auto read = readDrawPanelSettings(writeDrawPanelSettings(settings));
    ASSERT_TRUE(read);
    // Comparing the rewritten bytes also covers the fields that have no check of their own here.
    EXPECT_EQ(writeDrawPanelSettings(*read), writeDrawPanelSettings(settings));
    EXPECT_EQ(read->font, settings.font);
    EXPECT_EQ(read->picture, settings.picture);
    EXPECT_EQ(read->background, 0x00123456u);
}

struct VersionCase {
    std::int32_t version;
    bool readable;
};

class Versions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(Versions, OnlyZeroAndOneAreRead) {
    Bytes bytes = writeDrawPanelSettings(DrawPanelSettings{});
    // The version is the record's first field; the rest stays valid, so a refusal can come from
    // the version alone.
    putInt32(bytes, 0, GetParam().version);
    const auto read = readDrawPanelSettings(bytes);
    EXPECT_EQ(read.has_value(), GetParam().readable);
    if (read) {
        // An accepted version is kept as read: a 0 is not raised to 1.
        EXPECT_EQ(read->version, GetParam().version);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, Versions,
                         ::testing::Values(VersionCase{0, true}, VersionCase{1, true}, VersionCase{2, false},
                                           VersionCase{-1, false}, VersionCase{INT32_MAX, false}));

TEST(DrawPanelSettings, EveryTruncationIsRefused) {
    DrawPanelSettings settings;
    settings.picture = {9, 9, 9};
    const Bytes bytes = writeDrawPanelSettings(settings);
    // The record is 127 bytes, 124 and three of picture, so this tries 0 to 126. Even a picture
    // lacking its last byte is refused.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(readDrawPanelSettings(ByteView(bytes).first(size))) << "size " << size;
    }
}

TEST(DrawPanelSettings, AnOddFontLengthMeansNoFontAndIsSkipped) {
    // The fourteen fields before the font length, 56 bytes in all.
    const Bytes head = RecordWriter()
                           .int32(1).int32(5).uint32(0xFF000000).int32(1).int32(0).int32(0).int32(1)
                           .int32(12).int32(0).uint32(0).int32(1).uint32(0x00FFFFFF).uint32(0).uint32(0xFF000000)
                           .take();
    // None of these is 60, the length of a real font. The reader has to step over exactly this
    // many bytes, or it would take filler for the picture's length and miss the 7 and 8.
    for (std::int32_t length : {0, 4, 59, 61}) {
        const Bytes bytes = RecordWriter()
                                .bytes(head)
                                .int32(length)
                                .bytes(Bytes(static_cast<std::size_t>(length), 0x41))
                                .int32(2)
                                .bytes(Bytes{7, 8})
                                .take();
        const auto read = readDrawPanelSettings(bytes);
        ASSERT_TRUE(read) << "font length " << length;
        EXPECT_FALSE(read->font) << "font length " << length;
        EXPECT_EQ(read->picture, (Bytes{7, 8})) << "font length " << length;
    }
}

struct BadLengthCase {
    std::size_t offset;
    std::int32_t length;
};

class BadLengths : public ::testing::TestWithParam<BadLengthCase> {};

TEST_P(BadLengths, AreRefused) {
    Bytes bytes = writeDrawPanelSettings(DrawPanelSettings{});
    putInt32(bytes, GetParam().offset, GetParam().length);
    EXPECT_FALSE(readDrawPanelSettings(bytes));
}

// After the font length 64 bytes remain, 60 of font and 4 of picture length, so 65 is the first
// length to run past the end. After the picture length nothing remains, so 1 is already too much.
INSTANTIATE_TEST_SUITE_P(FontAndPicture, BadLengths,
                         ::testing::Values(BadLengthCase{56, -1}, BadLengthCase{56, INT32_MIN},
                                           BadLengthCase{56, 65}, BadLengthCase{56, INT32_MAX},
                                           BadLengthCase{120, -60}, BadLengthCase{120, 1},
                                           BadLengthCase{120, INT32_MAX}));

}  // namespace
}  // namespace punctavo
