// The terminal writer's colour codes: the ink's colour on ink cells, and
// with a background colour the background of every cell of the block, so
// half, quadrant and braille symbols sit on it rather than on the terminal's.
#include <gtest/gtest.h>

#include "engine/banner/art_writer.h"
#include "tests/support/byte_sink_double.h"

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
    TerminalWriter writer(sink, "\n", {GetParam().ink, GetParam().background, ColourDepth::TrueColour});
    writer.startBlock(1, 3);
    writer.space(2);
    writer.cell("▀", true);
    writer.cell(" ", false);
    writer.cell("⣿", true);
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

// Cells are handed on by the row's end, and a row cut short by finish() is not lost.
TEST(TerminalWriterPieces, RowsReachTheSinkByTheirEndAndARowCutShortByFinish) {
    KeptBytes sink;
    TerminalWriter writer(sink, "\n", {});
    writer.startBlock(2, 2);
    writer.cell("#", true);
    writer.cell(" ", false);
    writer.endRow();
    EXPECT_EQ(sink.bytes, "# \n");
    writer.cell("#", true);
    writer.finish();
    EXPECT_EQ(sink.bytes, "# \n#");
}

// A row of very many cells is not held whole before it reaches the sink.
TEST(TerminalWriterPieces, ALongRowIsHandedOnAsItGrows) {
    KeptBytes sink;
    TerminalWriter writer(sink, "\n", {});
    writer.startBlock(1, 100000);
    for (int i = 0; i < 100000; ++i) writer.cell("#", true);
    EXPECT_GE(sink.bytes.size(), 90000u);
    writer.endRow();
    EXPECT_EQ(sink.bytes, std::string(100000, '#') + "\n");
}

}  // namespace
}  // namespace punctavo::banners
