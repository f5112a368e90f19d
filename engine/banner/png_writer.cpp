#include <png.h>

#include <csetjmp>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/banner/art_too_large.h"
#include "engine/banner/art_writer.h"

namespace punctavo::banners {
namespace {

// The most pixels on either side of an image we write: libpng's default limit,
// far below the 2^31 - 1 of the format.
constexpr std::int64_t kMostPixels = PNG_USER_WIDTH_MAX;

void writeToSink(png_structp png, png_bytep data, png_size_t length) {
    static_cast<ByteSink*>(png_get_io_ptr(png))->write({reinterpret_cast<const char*>(data), length});
}

void flushNothing(png_structp) {}

// Fills a line of the image (4 bytes a pixel) with the pixels of one row of cells.
using LineFiller = std::function<void(std::size_t row, png_byte* line)>;

// Writes the image through libpng, each row of cells `scale` lines high; false
// when libpng reports an error. libpng reports it by a longjmp to the setjmp
// here, so this function holds nothing to destroy and catches nothing: a
// longjmp would skip the one, and WebAssembly's exceptions cannot share a
// function with setjmp.
bool encode(png_structp png, png_infop info, ByteSink& out, png_uint_32 width, std::size_t rows, std::int32_t scale,
            const LineFiller& fill, png_byte* line) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, writeToSink, flushNothing);
    png_set_IHDR(png, info, width, static_cast<png_uint_32>(rows * static_cast<std::size_t>(scale)), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (std::size_t row = 0; row < rows; ++row) {
        fill(row, line);
        for (std::int32_t copy = 0; copy < scale; ++copy) png_write_row(png, line);
    }
    png_write_end(png, nullptr);
    return true;
}

// Checked as the image grows: art that cannot be written stops the drawing as soon as it is known.
void checkSide(std::int64_t pixels, const char* side) {
    if (pixels > kMostPixels)
        throw ArtTooLarge("the image would be more than " + std::to_string(kMostPixels) + " pixels " + side +
                          ", Punctavo's limit for a PNG");
}

}  // namespace

PngWriter::PngWriter(ByteSink& out, std::optional<Rgb> background, std::int32_t scale)
    : out_(out), background_(background), scale_(scale) {}

void PngWriter::space(std::int32_t columns) {
    checkSide((static_cast<std::int64_t>(row_.size()) + columns) * scale_, "wide");
    row_.insert(row_.end(), static_cast<std::size_t>(columns), {});
}

void PngWriter::cells(const Canvas& canvas, std::int32_t y) {
    checkSide((static_cast<std::int64_t>(row_.size()) + canvas.width) * scale_, "wide");
    forEachLook(canvas, y, [&](std::size_t first, std::size_t end) {
        // Without a colour of its own the ink is black.
        const auto colour = canvas.ink(first) ? std::optional(canvas.inkColour(first).value_or(Rgb{})) : std::nullopt;
        row_.insert(row_.end(), end - first, colour);
    });
}

void PngWriter::endRow() {
    checkSide((static_cast<std::int64_t>(rows_.size()) + 1) * scale_, "high");
    width_ = std::max(width_, static_cast<std::int64_t>(row_.size()));
    rows_.push_back(std::move(row_));
    row_.clear();
}

void PngWriter::finish() {
    // libpng writes no image of 0 pixels: art without any is one pixel of the background.
    if (width_ == 0 || rows_.empty()) {
        rows_.assign(1, Row{});
        width_ = 1;
        scale_ = 1;
    }
    const std::int64_t width = width_ * scale_;
    // Red, green, blue and alpha; without a background colour the background is transparent.
    const Rgb paper = background_.value_or(Rgb{0xFF, 0xFF, 0xFF});
    const png_byte paperAlpha = background_ ? 0xFF : 0x00;
    std::vector<png_byte> line(static_cast<std::size_t>(width) * 4);

    const LineFiller fill = [&](std::size_t rowIndex, png_byte* pixels) {
        const Row& row = rows_[rowIndex];
        for (std::int64_t x = 0; x < width; ++x) {
            const auto cell = static_cast<std::size_t>(x / scale_);
            const bool ink = cell < row.size() && row[cell];
            const Rgb colour = ink ? *row[cell] : paper;
            png_byte* pixel = &pixels[static_cast<std::size_t>(x) * 4];
            pixel[0] = colour.red, pixel[1] = colour.green, pixel[2] = colour.blue;
            pixel[3] = ink ? 0xFF : paperAlpha;
        }
    };

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written =
        info && encode(png, info, out_, static_cast<png_uint_32>(width), rows_.size(), scale_, fill, line.data());
    png_destroy_write_struct(&png, &info);
    if (!written) throw std::runtime_error("the image could not be encoded");
}

}  // namespace punctavo::banners
