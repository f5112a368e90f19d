// The terminal writer's colour codes: the ink's colour on ink cells, and
// with a background colour the background of every cell of the block, so
// half, quadrant and braille symbols sit on it rather than on the terminal's.
#include <gtest/gtest.h>

#include "engine/banner/art_writer.h"
#include "tests/support/byte_sink_double.h"
#include "tests/support/canvas_row.h"

namespace punctavo::banners {
namespace {

const std::string kRedInk = "38;2;255;0;0", kBlueBackground = "48;2;0;0;255";

std::string sgr(const std::string& codes) { return "\x1b[" + codes + "m"; }

struct WriterCase {
    const char* name;
    std::optional<InkColour> ink;
    std::optional<Rgb> background;
    std::string expected;  // for: two columns of indent, "▀" ink, " " blank, "⣿" ink, the row's end
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

class TerminalWriterColours : public ::testing::TestWithParam<WriterCase> {};

TEST_P(TerminalWriterColours, WriteTheCodes) {
    KeptBytes sink;
    TerminalWriter writer(sink, "\n", ColourDepth::TrueColour, true);
    writer.space(2);
    writer.cells(canvasRow({{"▀", true}, {" ", false}, {"⣿", true}},
                           {.ink = GetParam().ink, .background = GetParam().background}),
                 0);
    writer.endRow();
    EXPECT_EQ(sink.bytes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TerminalWriterColours,
    ::testing::Values(WriterCase{"NoColours", std::nullopt, std::nullopt, "  ▀ ⣿\n"},
                      WriterCase{"InkAlone", InkColour::named("red"), std::nullopt,
                                 "  " + sgr(kRedInk) + "▀" + sgr("0") + " " + sgr(kRedInk) + "⣿" + sgr("0") + "\n"},
                      WriterCase{"BackgroundAlone", std::nullopt, Rgb{0, 0, 255},
                                 "  " + sgr(kBlueBackground) + "▀ ⣿" + sgr("0") + "\n"},
                      WriterCase{"InkOnBackground", InkColour::named("red"), Rgb{0, 0, 255},
                                 "  " + sgr(kRedInk + ";" + kBlueBackground) + "▀" + sgr("0;" + kBlueBackground) + " " +
                                     sgr(kRedInk + ";" + kBlueBackground) + "⣿" + sgr("0") + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two neighbouring ink cells of a gradient: a code is written where what the
// terminal shows changes, not where the colour asked for does.
struct DepthCase {
    const char* name;
    const char* ink;
    ColourDepth depth;
    std::string expected;  // for: "▀" ink, "⣿" ink, the row's end
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class TerminalWriterDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(TerminalWriterDepths, WriteACodeWhereTheShownColourChanges) {
    KeptBytes sink;
    TerminalWriter writer(sink, "\n", GetParam().depth, true);
    writer.cells(canvasRow({{"▀", true}, {"⣿", true}}, {.ink = InkColour::named(GetParam().ink)}), 0);
    writer.endRow();
    EXPECT_EQ(sink.bytes, GetParam().expected);
}

// #fe0000 is red's palette entry at 256 colours (196) and at 16 (bright red, 91).
INSTANTIATE_TEST_SUITE_P(
    Table, TerminalWriterDepths,
    ::testing::Values(
        DepthCase{"TrueColourTellsThemApart", "red:#fe0000", ColourDepth::TrueColour,
                  sgr(kRedInk) + "▀" + sgr("38;2;254;0;0") + "⣿" + sgr("0") + "\n"},
        DepthCase{"OneEntryOf256", "red:#fe0000", ColourDepth::Palette256, sgr("38;5;196") + "▀⣿" + sgr("0") + "\n"},
        DepthCase{"TwoEntriesOf256", "red:blue", ColourDepth::Palette256,
                  sgr("38;5;196") + "▀" + sgr("38;5;21") + "⣿" + sgr("0") + "\n"},
        DepthCase{"OneEntryOf16", "red:#fe0000", ColourDepth::Palette16, sgr("91") + "▀⣿" + sgr("0") + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer keeps the shown colour as its pen and writes that colour's code.
TEST(TerminalWriterDepths, AShownColourHasTheColoursCode) {
    for (const ColourDepth depth : {ColourDepth::Palette256, ColourDepth::Palette16})
        for (int red = 0; red < 256; red += 15)
            for (int green = 0; green < 256; green += 15)
                for (int blue = 0; blue < 256; blue += 15) {
                    const Rgb rgb{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
                    ASSERT_EQ(sgrColour(shownColour(rgb, depth), depth, false), sgrColour(rgb, depth, false))
                        << red << ',' << green << ',' << blue;
                }
}

// Cells are handed on by the row's end, and a row cut short by finish() is not lost.
TEST(TerminalWriterPieces, RowsReachTheSinkByTheirEndAndARowCutShortByFinish) {
    KeptBytes sink;
    TerminalWriter writer(sink, "\n", ColourDepth::TrueColour, false);
    writer.cells(canvasRow({{"#", true}, {" ", false}}), 0);
    writer.endRow();
    EXPECT_EQ(sink.bytes, "# \n");
    writer.cells(canvasRow({{"#", true}}), 0);
    writer.finish();
    EXPECT_EQ(sink.bytes, "# \n#");
}

// A row of very many cells is not held whole before it reaches the sink.
TEST(TerminalWriterPieces, ALongRowIsHandedOnAsItGrows) {
    KeptBytes sink;
    TerminalWriter writer(sink, "\n", ColourDepth::TrueColour, false);
    const Canvas cell = canvasRow({{"#", true}});
    for (int i = 0; i < 100000; ++i) writer.cells(cell, 0);
    EXPECT_GE(sink.bytes.size(), 90000u);
    writer.endRow();
    EXPECT_EQ(sink.bytes, std::string(100000, '#') + "\n");
}

}  // namespace
}  // namespace punctavo::banners
