// A glyph bitmap's ink and the clearing of its pixels beyond a face's reach,
// which go a byte at a time, agree with reading every pixel on its own:
// widths on and off a byte's edge, padding bits set, bounds anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/text_renderer_parts.h"

namespace punctavo {
namespace {

// Compares bitmapInk and clearOutside with TestBitmap::pixel, a slow reader that looks up one
// pixel at a time. Each Shape from the suite at the end reaches the tests through GetParam, and
// TestBitmap turns it and a seed into a FreeType bitmap over memory of its own. The ink tests
// print both boxes with text and compare the strings, while the clearing test compares two bitmaps
// pixel by pixel and then their padding.
struct Shape {
    const char* name;
    unsigned char mode;
    unsigned width, rows;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// A bitmap of random pixels (padding bits included) that owns its buffer.
struct TestBitmap {
    // bitmap.buffer points into this vector, so it must not be resized after construction, and a
    // copy of the struct would still point at the original's bytes.
    std::vector<unsigned char> bytes;
    FT_Bitmap bitmap{};

    TestBitmap(const Shape& shape, unsigned seed) {
        bitmap.pixel_mode = shape.mode;
        bitmap.width = shape.width;
        bitmap.rows = shape.rows;
        bitmap.num_grays = shape.mode == FT_PIXEL_MODE_GRAY ? 256 : 0;
        // Each row has spare bytes past its pixels: a grey width of 11 gives a pitch of 14, a mono
        // width of 9 gives 2 + 1 = 3.
        bitmap.pitch = static_cast<int>(shape.mode == FT_PIXEL_MODE_GRAY ? shape.width + 3 : (shape.width + 7) / 8 + 1);
        bytes.resize(std::size_t(bitmap.pitch) * shape.rows);
        std::mt19937 random(seed);
        // Sparse enough that rows and bytes without ink occur too.
        for (auto& byte : bytes) byte = random() % 3 == 0 ? static_cast<unsigned char>(random()) : 0;
        bitmap.buffer = bytes.data();
    }

    bool pixel(std::int64_t r, std::int64_t c) const {
        const unsigned char* row = bitmap.buffer + r * bitmap.pitch;
        // Grey counts as ink from 128 up: 127 doubles to 254 and fails, 128 to 256 and passes.
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return 2 * row[c] >= 256;
        // The leftmost pixel is the highest bit: column 10 is byte 1, mask 0x80 >> 2 = 0x20.
        return (row[c >> 3] & (0x80u >> (c & 7))) != 0;
    }
};

// Right and bottom are exclusive, so a lone pixel in column 2, row 3 gives 2,3 to 3,4.
PixelBounds inkOfEveryPixel(const TestBitmap& image) {
    PixelBounds ink;
    for (std::int64_t r = 0; r < image.bitmap.rows; ++r)
        for (std::int64_t c = 0; c < image.bitmap.width; ++c)
            if (image.pixel(r, c)) ink = ink | PixelBounds{c, r, c + 1, r + 1};
    return ink;
}

// All empty bounds give the same word, so two empty results match even if their coordinates
// differ.
std::string text(const PixelBounds& b) {
    return b.empty() ? "empty" : std::to_string(b.left) + "," + std::to_string(b.top) + " to " +
                                     std::to_string(b.right) + "," + std::to_string(b.bottom);
}

class GlyphBitmap : public testing::TestWithParam<Shape> {};

TEST_P(GlyphBitmap, InkIsTheBoxAroundEveryInkedPixel) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        const TestBitmap image(GetParam(), seed);
        EXPECT_EQ(text(bitmapInk(image.bitmap)), text(inkOfEveryPixel(image))) << "seed " << seed;
    }
}

TEST_P(GlyphBitmap, InkOfRowsStoredBottomUpIsTheSame) {
    TestBitmap image(GetParam(), 7);
    const PixelBounds topDown = bitmapInk(image.bitmap);
    // The same rows in reverse order, read through a negative pitch from the last of them.
    std::vector<unsigned char> reversed(image.bytes.size());
    const std::size_t pitch = std::size_t(image.bitmap.pitch);
    // Row r lands in place rows - 1 - r. With five rows of pitch 2, row 0 starts at byte 8 and the
    // last row at byte 0, where the buffer pointer is set.
    for (std::size_t r = 0; r < image.bitmap.rows; ++r)
        std::copy_n(image.bytes.begin() + std::ptrdiff_t(r * pitch), pitch,
                    reversed.end() - std::ptrdiff_t((r + 1) * pitch));
    FT_Bitmap bottomUp = image.bitmap;
    bottomUp.pitch = -image.bitmap.pitch;
    bottomUp.buffer = reversed.data();
    EXPECT_EQ(text(bitmapInk(bottomUp)), text(topDown));
}

TEST_P(GlyphBitmap, ClearingOutsideKeepsExactlyTheKeptPixels) {
    const Shape shape = GetParam();
    const std::int64_t w = shape.width, h = shape.rows;
    // The boxes cover the whole bitmap, reach past it, miss it, or have no area, some with left
    // beyond right. Columns 7 to 17 cut into bytes 0 and 2 around a whole byte 1, while 8 to 16
    // falls on byte edges.
    const PixelBounds keeps[] = {
        {0, 0, w, h},           {-5, -5, w + 5, h + 5}, {1, 1, w - 1, h - 1}, {3, 2, 4, 3},
        {w / 2, 0, w / 2 + 9, h}, {-100, -100, -50, -50}, {w, h, w + 10, h + 10}, {5, 5, 2, 2},
        {0, h / 2, w, h / 2},   {7, 0, 17, h},          {8, 1, 16, h},         {-3, -3, 1, 1},
    };
    for (unsigned seed = 0; seed < 10; ++seed) {
        for (const PixelBounds& kept : keeps) {
            // The same shape and seed give the same bytes, so this one keeps the state before
            // clearing.
            const TestBitmap before(shape, seed);
            TestBitmap after(shape, seed);
            clearOutside(after.bitmap, kept);
            for (std::int64_t r = 0; r < h; ++r)
                for (std::int64_t c = 0; c < w; ++c) {
                    // An inverted box such as 5,5 to 2,2 holds no pixel, so everything must be
                    // cleared.
                    const bool inside = c >= kept.left && c < kept.right && r >= kept.top && r < kept.bottom;
                    ASSERT_EQ(after.pixel(r, c), inside && before.pixel(r, c))
                        << "pixel " << c << "," << r << " keeping " << text(kept) << ", seed " << seed;
                }
            // Padding bytes and bits past the last column are the bitmap's own and stay as they were.
            const std::int64_t used = shape.mode == FT_PIXEL_MODE_GRAY ? w : (w + 7) / 8;
            for (std::int64_t r = 0; r < h; ++r) {
                const std::int64_t row = r * after.bitmap.pitch;
                for (std::int64_t i = used; i < after.bitmap.pitch; ++i)
                    ASSERT_EQ(after.bytes[row + i], before.bytes[row + i]);
                // At a multiple of 8 there are no padding bits, and the mask would be 0xFF,
                // covering pixels that may rightly have been cleared.
                if (shape.mode == FT_PIXEL_MODE_MONO && w % 8 != 0) {
                    // For width 9 the mask is 0xFF >> 1 = 0x7F: the last used byte holds one pixel
                    // and seven padding bits.
                    const unsigned padding = 0xFFu >> (w % 8);
                    ASSERT_EQ(after.bytes[row + used - 1] & padding, before.bytes[row + used - 1] & padding);
                }
            }
        }
    }
}

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, GlyphBitmap,
                         testing::Values(Shape{"MonoOneColumn", FT_PIXEL_MODE_MONO, 1, 5},
                                         Shape{"MonoSevenColumns", FT_PIXEL_MODE_MONO, 7, 6},
                                         Shape{"MonoOneByte", FT_PIXEL_MODE_MONO, 8, 4},
                                         Shape{"MonoNineColumns", FT_PIXEL_MODE_MONO, 9, 7},
                                         Shape{"MonoTwoBytes", FT_PIXEL_MODE_MONO, 16, 3},
                                         Shape{"MonoThirtyThreeColumns", FT_PIXEL_MODE_MONO, 33, 9},
                                         Shape{"GreyOneColumn", FT_PIXEL_MODE_GRAY, 1, 4},
                                         Shape{"GreyElevenColumns", FT_PIXEL_MODE_GRAY, 11, 6}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace punctavo
