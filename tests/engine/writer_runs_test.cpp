// A row handed to a writer in pieces, each a canvas placed in its row as the
// panel job hands them, writes the same bytes as the whole row at once, in
// every format, with symbols of any length and colours that vary along the
// row or not.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/banner/art_writer.h"
#include "engine/banner/formats.h"
#include "engine/filters/filters.h"
#include "tests/support/byte_sink_double.h"
#include "tests/support/canvas_row.h"

namespace punctavo::banners {
namespace {

struct FormatCase {
    const char* name;
    Format format;
    std::optional<InkColour> ink;
    std::optional<Rgb> background;
    // Comes last and has a default, so entries that need no vertical gradient leave it out.
    Gradient gradient = Gradient::Horizontal;
};

struct SymbolCase {
    const char* name;
    // The text drawn in a true cell and in a false one; it may be several bytes long or empty.
    Text ink, background;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }

constexpr Rgb kNavy{0x00, 0x00, 0x80};

const FormatCase kFormats[] = {
    {"text", Format::Text, std::nullopt, std::nullopt},
    {"ansi_red_on_navy", Format::Ansi, InkColour::named("red"), kNavy},
    {"ansi_red", Format::Ansi, InkColour::named("red"), std::nullopt},
    {"ansi_navy_background", Format::Ansi, std::nullopt, kNavy},
    {"ansi_rainbow", Format::Ansi, InkColour::named("rainbow"), std::nullopt},
    {"ansi_vertical_gradient", Format::Ansi, InkColour::named("red:blue"), kNavy, Gradient::Vertical},
    {"irc_red_on_navy", Format::Irc, InkColour::named("red"), kNavy},
    {"irc_gradient", Format::Irc, InkColour::named("red:blue"), std::nullopt},
    {"irc_vertical_gradient", Format::Irc, InkColour::named("red:blue"), std::nullopt, Gradient::Vertical},
    {"html_red", Format::Html, InkColour::named("red"), kNavy},
    {"html_rainbow", Format::Html, InkColour::named("rainbow"), std::nullopt},
    {"svg_black", Format::Svg, std::nullopt, std::nullopt},
    {"svg_rainbow", Format::Svg, InkColour::named("rainbow"), kNavy},
    {"svg_vertical_gradient", Format::Svg, InkColour::named("red:blue"), std::nullopt, Gradient::Vertical},
    {"png_red", Format::Png, InkColour::named("red"), kNavy},
    {"png_gradient", Format::Png, InkColour::named("red:blue"), std::nullopt},
};

// Each entry tries a different kind of cell text: two characters, one symbol of three UTF-8 bytes,
// no bytes at all, the comma that also separates the two numbers of an IRC colour code, and
// characters that have a meaning of their own in HTML and SVG.
const SymbolCase kSymbols[] = {
    {"stars", "**", "  "},
    {"wide_ink_narrow_background", "点", "."},
    {"empty_background", "#", ""},
    {"comma_ink", ",", "."},
    {"markup", "<&>", "\"'"},
};

// Runs of one cell and of many, a row all ink and a row all background.
const std::vector<std::vector<bool>> kRows = {
    {false, true, true, true, false, false, true, false, true, true, true},
    std::vector<bool>(11, true),
    std::vector<bool>(11, false),
};

std::unique_ptr<ArtWriter> writerFor(const FormatCase& format, ByteSink& sink) {
    WriterSettings settings;
    settings.colours.ink = format.ink;
    settings.colours.background = format.background;
    settings.scale = 1;
    return makeWriter(format.format, sink, settings);
}

// Every row as pieces of `piece` cells (0 for the whole row at once).
std::string written(const FormatCase& format, const SymbolCase& symbols, std::size_t piece) {
    KeptBytes sink;
    const auto writer = writerFor(format, sink);
    // The same ink and background that writerFor() gave the writer; canvas and writer must agree
    // on them.
    const FilterSettings colours{.ink = format.ink, .gradient = format.gradient, .background = format.background};
    const auto rows = static_cast<std::int32_t>(kRows.size());
    for (std::int32_t y = 0; y < rows; ++y) {
        const auto& row = kRows[static_cast<std::size_t>(y)];
        writer->space(2);
        // Zero cannot be the loop's step, as first would never advance, so it stands for the whole
        // row, 11 cells here.
        const std::size_t size = piece == 0 ? row.size() : piece;
        for (std::size_t first = 0; first < row.size(); first += size) {
            std::vector<std::pair<Text, bool>> cells;
            // The last piece may be short: pieces of 4 start at 0, 4 and 8, and the last stops at
            // min(12, 11), which leaves it 3 cells.
            for (std::size_t x = first; x < std::min(first + size, row.size()); ++x)
                cells.emplace_back(row[x] ? symbols.ink : symbols.background, row[x]);
            // The piece's place and the size of the whole block go in, not the piece's own size,
            // so a gradient runs on from piece to piece instead of starting again in each.
            writer->cells(canvasRow(cells, colours, static_cast<std::int32_t>(first),
                                    static_cast<std::int32_t>(row.size()), y, rows),
                          0);
        }
        // Called once for a row, after its last piece; a call after each piece would break the row
        // up.
        writer->endRow();
    }
    writer->finish();
    return sink.bytes;
}

class WriterRuns : public ::testing::TestWithParam<std::tuple<FormatCase, SymbolCase>> {};

TEST_P(WriterRuns, PiecesWriteWhatTheWholeRowWrites) {
    const auto& [format, symbols] = GetParam();
    // The expected bytes are the writer's own for whole rows, so the test compares two ways of
    // feeding it and holds no fixed output.
    const std::string expected = written(format, symbols, 0);
    // Size 1 puts a seam between any two cells; the others do not divide 11, so each also ends a
    // row with a short piece.
    for (const std::size_t piece : {1, 2, 3, 4, 7})
        EXPECT_EQ(written(format, symbols, piece), expected) << "pieces of " << piece << " cells";
}

INSTANTIATE_TEST_SUITE_P(Table, WriterRuns, ::testing::Combine(::testing::ValuesIn(kFormats),
                                                               ::testing::ValuesIn(kSymbols)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace punctavo::banners
