// Cells handed to a writer in pieces of a row write the same bytes as the
// same cells handed one at a time, in every format, with symbols of any
// length and colours that vary along the row or not.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/banner/art_writer.h"
#include "tests/support/byte_sink_double.h"

namespace punctavo::banners {
namespace {

// One output format with its colours. An empty ink or background leaves that colour unset, and the
// default gradient lets most rows of the table leave out the last field.
struct FormatCase {
    const char* name;
    Format format;
    std::optional<InkColour> ink;
    std::optional<Rgb> background;
    Gradient gradient = Gradient::Horizontal;
};

// The text written for an ink cell and for a background cell. The two may differ in byte length,
// and either may be longer than one character.
struct SymbolCase {
    const char* name;
    Text ink, background;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }

constexpr Rgb kNavy{0x00, 0x00, 0x80};

// Plain colours let neighbouring cells share one colour code, while a horizontal gradient or
// rainbow can change colour inside a piece. Both kinds are listed so that joining cells is tested
// where it can and where it cannot span a run.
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

// "点" is three bytes in UTF-8 beside a one-byte background, and the empty background adds no text
// at all. A comma also separates the two numbers of an IRC colour code, and the markup characters
// need escaping in HTML and SVG.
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

// The writer is given the sink by reference, so the caller declares the sink first and lets it
// outlive the writer.
std::unique_ptr<ArtWriter> writerFor(const FormatCase& format, ByteSink& sink) {
    WriterSettings settings;
    settings.colours.ink = format.ink;
    settings.colours.background = format.background;
    settings.gradient = format.gradient;
    settings.scale = 1;
    return makeWriter(format.format, sink, settings);
}

// Every row as pieces of `piece` cells (0 for the whole row at once), or one cell() per cell.
std::string written(const FormatCase& format, const SymbolCase& symbols, std::size_t piece, bool cellByCell) {
    KeptBytes sink;
    const auto writer = writerFor(format, sink);
    // The block's width is taken from the first row, so all rows in kRows must have the same
    // length, here 11 cells. The indent written by space() is not counted in it.
    writer->startBlock(static_cast<std::int32_t>(kRows.size()), static_cast<std::int32_t>(kRows[0].size()));
    const CellSymbols cellSymbols{symbols.ink, symbols.background};
    for (const auto& row : kRows) {
        writer->space(2);
        // std::vector<bool> packs its values into bits and has no array of bool to point at, so
        // the row is copied into one that a span can view.
        const std::unique_ptr<bool[]> flags(new bool[row.size()]);
        std::copy(row.begin(), row.end(), flags.get());
        const std::span<const bool> ink(flags.get(), row.size());
        if (cellByCell) {
            for (const bool cell : ink) writer->cell(cell ? symbols.ink : symbols.background, cell);
        } else {
            // Zero stands for the whole row, and has to be replaced because a step of zero would
            // never end the loop below.
            const std::size_t size = piece == 0 ? ink.size() : piece;
            // The last piece is cut to what is left of the row: 11 cells in pieces of 4 go out as
            // 4, 4 and 3.
            for (std::size_t first = 0; first < ink.size(); first += size)
                writer->cells(ink.subspan(first, std::min(size, ink.size() - first)), cellSymbols);
        }
        writer->endRow();
    }
    // The bytes are compared after finish(), since a writer may still hold cells until then.
    writer->finish();
    return sink.bytes;
}

class WriterRuns : public ::testing::TestWithParam<std::tuple<FormatCase, SymbolCase>> {};

TEST_P(WriterRuns, PiecesWriteWhatSingleCellsWrite) {
    const auto& [format, symbols] = GetParam();
    // The reference goes through cell() for the whole row; the piece size has no effect on that
    // path.
    const std::string expected = written(format, symbols, 0, true);
    // Except for 1, none of the nonzero sizes divides 11, so those rows end in a shorter piece.
    for (const std::size_t piece : {0, 1, 2, 3, 4, 7})
        EXPECT_EQ(written(format, symbols, piece, false), expected) << "pieces of " << piece << " cells";
}

// Each of the 16 formats is paired with each of the 5 symbol sets, which makes 80 tests with names
// such as "text_stars".
INSTANTIATE_TEST_SUITE_P(Table, WriterRuns, ::testing::Combine(::testing::ValuesIn(kFormats),
                                                               ::testing::ValuesIn(kSymbols)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace punctavo::banners
