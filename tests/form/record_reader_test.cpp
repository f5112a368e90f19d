/*
 * Checks that a reader takes fields from the front of a buffer, moving on after a successful read
 * and staying put after a failed one. Hand-written bytes pin the byte order, while buffers built
 * by RecordWriter pin that writer and reader agree on how a text is stored.
 */
#include "form/record_reader.h"

#include <gtest/gtest.h>

namespace punctavo {
namespace {

TEST(RecordReader, ReadsLittleEndianFields) {
    const Bytes bytes{0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF};
    RecordReader reader(bytes);
    std::int32_t first = 0, second = 0;
    std::uint32_t third = 0;
    ASSERT_TRUE(reader.readInt32(first));
    ASSERT_TRUE(reader.readInt32(second));
    ASSERT_TRUE(reader.readUint32(third));
    EXPECT_EQ(first, 0x12345678);
    EXPECT_EQ(second, -2);
    EXPECT_EQ(third, 0xFF000000u);
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(RecordReader, AShortReadFailsAndConsumesNothing) {
    // Three bytes are one short of a 32-bit field, and reading all three at the end shows that the
    // failed reads used none up.
    const Bytes bytes{1, 2, 3};
    RecordReader reader(bytes);
    std::int32_t value = 7;
    std::uint32_t unsignedValue = 7;
    ByteView view;
    EXPECT_FALSE(reader.readInt32(value));
    EXPECT_FALSE(reader.readUint32(unsignedValue));
    EXPECT_FALSE(reader.readBytes(4, view));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(reader.remaining(), 3u);
    ASSERT_TRUE(reader.readBytes(3, view));
    EXPECT_EQ(view[2], 3);
}

class TextCounts : public ::testing::TestWithParam<std::uint32_t> {};

// The count itself can be read, so a failure has to give its four bytes back too: all 7 remain.
TEST_P(TextCounts, BeyondTheEndFailCleanly) {
    const Bytes bytes = RecordWriter().uint32(GetParam()).bytes(Bytes{'a', 'b', 'c'}).take();
    RecordReader reader(bytes);
    Text text = "unchanged";
    EXPECT_FALSE(reader.readText(text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(reader.remaining(), bytes.size());
}

// 4 is one more than the bytes present; the others are the largest, smallest and -1 values if
// taken as signed.
INSTANTIATE_TEST_SUITE_P(Counts, TextCounts, ::testing::Values(4u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu));

TEST(RecordReader, TextsRoundTripThroughTheWriter) {
    const Bytes bytes = RecordWriter().text("\xBB\xAD\xB0\xE5").text("").int32(-5).take();
    // Count and bytes of the first text, the bare count of the empty one, then the integer.
    ASSERT_EQ(bytes.size(), 4u + 4u + 4u + 4u);
    RecordReader reader(bytes);
    Text first, second;
    std::int32_t last = 0;
    ASSERT_TRUE(reader.readText(first));
    ASSERT_TRUE(reader.readText(second));
    ASSERT_TRUE(reader.readInt32(last));
    EXPECT_EQ(first, "\xBB\xAD\xB0\xE5");
    EXPECT_EQ(second, "");
    EXPECT_EQ(last, -5);
}

}  // namespace
}  // namespace punctavo
