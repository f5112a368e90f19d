// The font record's 60 bytes in the layout of a LOGFONT record.
#include "form/record_fields.h"

#include <gtest/gtest.h>

namespace punctavo {
namespace {

// Escapement and orientation differ, as do the character set and the four bytes after it, so
// swapping any of these in the layout changes an expected byte.
PanelFont sampleFont() {
    PanelFont font;
    font.height = -0x01020304;
    font.width = 7;
    font.escapement = 900;
    font.orientation = 450;
    font.weight = 700;
    font.italic = 1;
    font.underline = 1;
    font.strikeout = 0;
    font.charSet = 134;
    font.outPrecision = 3;
    font.clipPrecision = 2;
    font.quality = 5;
    font.pitchAndFamily = 0x31;
    font.setFaceName("Face");
    return font;
}

TEST(PanelFont, BytesFollowTheLogfontLayout) {
    const auto bytes = writePanelFont(sampleFont());
    // The height is 0xFEFDFCFC in two's complement, stored as FC FC FD FE, so indexes 0 and 3 tell
    // the two ends apart.
    EXPECT_EQ(bytes[0], 0xFC);  // -0x01020304, little-endian
    EXPECT_EQ(bytes[3], 0xFE);
    EXPECT_EQ(bytes[4], 7);
    EXPECT_EQ(bytes[8], 0x84);  // 900
    EXPECT_EQ(bytes[9], 0x03);
    EXPECT_EQ(bytes[12], 0xC2);  // 450
    EXPECT_EQ(bytes[16], 0xBC);  // 700
    EXPECT_EQ(bytes[20], 1);
    EXPECT_EQ(bytes[21], 1);
    EXPECT_EQ(bytes[22], 0);
    EXPECT_EQ(bytes[23], 134);
    EXPECT_EQ(bytes[24], 3);
    EXPECT_EQ(bytes[25], 2);
    EXPECT_EQ(bytes[26], 5);
    EXPECT_EQ(bytes[27], 0x31);
    EXPECT_EQ(bytes[28], 'F');
    EXPECT_EQ(bytes[31], 'e');
    EXPECT_EQ(bytes[32], 0);
}

TEST(PanelFont, RoundTripsThroughItsBytes) {
    const auto bytes = writePanelFont(sampleFont());
    EXPECT_EQ(readPanelFont(bytes), sampleFont());
}

TEST(PanelFont, OnlySixtyBytesMakeAFont) {
    // The buffer is one byte longer than a record, so a view that is too long can be tried as well
    // as the short ones.
    const Bytes bytes(61, 0);
    for (std::size_t size : {0u, 1u, 59u, 61u}) {
        EXPECT_FALSE(readPanelFont(ByteView(bytes).first(size))) << size;
    }
    EXPECT_TRUE(readPanelFont(ByteView(bytes).first(60)));
}

TEST(PanelFont, FaceNameEndsAtTheFirstNulAndHoldsAtMost31Bytes) {
    auto bytes = writePanelFont(PanelFont{});
    const char leftover[] = "SimSun\0garbage";
    // The count leaves out the literal's own terminator: six letters, a NUL and seven letters make
    // 14 bytes, at indexes 28 to 41.
    std::copy(leftover, leftover + sizeof leftover - 1, bytes.begin() + 28);
    EXPECT_EQ(readPanelFont(bytes)->faceNameText(), "SimSun");

    // This fills all 32 bytes of the field and leaves no NUL, so the length limit alone has to end
    // the name.
    std::fill(bytes.begin() + 28, bytes.end(), 'x');
    EXPECT_EQ(readPanelFont(bytes)->faceNameText(), Text(31, 'x'));
}

}  // namespace
}  // namespace punctavo
