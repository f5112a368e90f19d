/*
 * Checks conversion between UTF-8, code page 936 bytes and code points in both directions, with
 * most weight on damaged input. Decoding marks what it cannot read with U+FFFD and goes on, while
 * encoding to code page 936 writes a question mark instead. The expected strings also fix how many
 * marks a broken sequence gives.
 */
#include "engine/cp936.h"

#include <gtest/gtest.h>

#include "engine/panel_font.h"

namespace punctavo {
namespace {

constexpr char32_t kFFFD = kReplacementCharacter;

TEST(Cp936, RoundTripsMixedText) {
    const std::string utf8 = "点阵 Ab";
    const Cp936Text cp936 = utf8ToCp936(utf8);
    // Each Chinese character becomes a lead and a trail byte, and ASCII stays one byte.
    EXPECT_EQ(cp936.bytes, "\xB5\xE3\xD5\xF3 Ab");
    EXPECT_EQ(cp936ToUtf8(cp936), utf8);
    EXPECT_EQ(decodeCp936(cp936), U"点阵 Ab");
    EXPECT_EQ(cp936ToUtf8(kDefaultSongFaceName), "宋体");
}

struct DecodeCase {
    Cp936Text bytes;
    std::u32string decoded;
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.bytes.bytes); }

class Cp936Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Cp936Decoding, MarksBadBytesAndGoesOn) { EXPECT_EQ(decodeCp936(GetParam().bytes), GetParam().decoded); }

// A space cannot be a trail byte, so after 0x81 only the lead byte is marked and the space is
// decoded by itself. Literals such as "A\xFF" "B" are split because a hex escape would otherwise
// swallow the B.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Cp936Decoding,
    ::testing::Values(DecodeCase{{""}, U""}, DecodeCase{{"A\xFF" "B"}, U"A\uFFFDB"},
                      DecodeCase{{"\x81\x20x"}, std::u32string{kFFFD} + U" x"},  // a lead byte before a space
                      DecodeCase{{"ab\xB5"}, std::u32string{U'a', U'b', kFFFD}},  // cut off after a lead byte
                      DecodeCase{{"\xFF\xFF\xB5\xE3"}, std::u32string{kFFFD, kFFFD, U'点'}},
                      DecodeCase{{"\t\r\n\x01"}, U"\t\r\n\x01"}, DecodeCase{{"\xA3\xB5"}, U"５"}));

TEST(Cp936, UnencodableCharactersAndInvalidUtf8BecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp936("a😀b").bytes, "a?b");
    EXPECT_EQ(utf8ToCp936("\xC3(\xFF").bytes, "?(?");
    // A sequence cut off after two of its three bytes gives one question mark per byte.
    EXPECT_EQ(utf8ToCp936("x\xE7\x82").bytes, "x??");
    EXPECT_EQ(utf8ToCp936("\xEF\xBF\xBD").bytes, "?");  // U+FFFD itself
}

TEST(Utf8, InvalidSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), (std::u32string{kFFFD, kFFFD}));        // overlong
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), (std::u32string{kFFFD, kFFFD, kFFFD}));  // surrogate
    // The first code point past U+10FFFF: each of its four bytes is marked, and decoding resumes
    // at the z.
    EXPECT_EQ(decodeUtf8("\xF4\x90\x80\x80z"), (std::u32string{kFFFD, kFFFD, kFFFD, kFFFD, U'z'}));
    EXPECT_EQ(decodeUtf8("é😀"), U"é😀");
}

TEST(Utf8, EncodesEveryLengthAndReplacesNonCharacters) {
    EXPECT_EQ(encodeUtf8(U"a\u00E9\u70B9\U0001F600"), "a\xC3\xA9\xE7\x82\xB9\xF0\x9F\x98\x80");
    // A lone surrogate and a value above U+10FFFF have no UTF-8 form, so each becomes U+FFFD.
    EXPECT_EQ(encodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace punctavo
