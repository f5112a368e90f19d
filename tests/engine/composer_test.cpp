/*
 * Runs the dot-matrix composer against recording doubles that share one log, so a test can check
 * both the text produced and the order of the calls behind it. A test sets input texts and pixels,
 * calls run(), and then looks at the sink's output, the call counters or the log. A run clears
 * surface and sink, draws the text, reads the row count, and then reads a column count for every
 * row before turning that row's pixels into symbols. The later suites call the symbol-writing
 * helpers directly and use a stopping monitor to show where a run can be cut short.
 */
#include "engine/composer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace punctavo {
namespace {

using ::testing::ElementsAre;

using Log = std::vector<std::string>;

// A small surface that starts white and logs every call but pixel reads, which it counts.
class RecordingSurface : public ComposerSurface {
public:
    RecordingSurface(Log& log, std::int32_t width = 8, std::int32_t height = 8)
        : log_(log), width_(width), height_(height) {}

    void set(std::int32_t x, std::int32_t y, Colour colour) { pixels_[{x, y}] = colour; }

    // Logs without erasing pixels_. The composer clears the surface at the start of a run, so
    // pixels that a test set beforehand would otherwise be gone before they are sampled. writeText
    // paints nothing for the same reason: set() alone decides where the ink is.
    void clear() override { log_.push_back("surface.clear"); }
    void writeText(std::int32_t x, std::int32_t y, const Text& text) override {
        log_.push_back("writeText(" + std::to_string(x) + "," + std::to_string(y) + "," + text + ")");
    }
    Colour readPixel(std::int32_t x, std::int32_t y) const override {
        // Reads outside the surface count too, so the total equals the number of sampled cells,
        // not the number of hits. The counter is mutable because reading is const in the
        // interface.
        ++reads;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return kOutsideColour;
        const auto it = pixels_.find({x, y});
        return it == pixels_.end() ? 0x00FFFFFF : it->second;
    }

    mutable int reads = 0;

private:
    Log& log_;
    std::int32_t width_, height_;
    // Holds just the pixels a test has set. A missing entry inside the bounds reads as white.
    std::map<std::pair<std::int32_t, std::int32_t>, Colour> pixels_;
};

// Inputs with fixed texts; `columns` walks through its list, repeating the last entry.
class RecordingInputs : public ComposerInputs {
public:
    explicit RecordingInputs(Log& log) : log_(log) {}

    Text textValue;
    Text rowsValue = "30";
    // Needs at least one entry, because columns() takes size() - 1 as the last index and that
    // would wrap around on an empty list.
    std::vector<Text> columnsValues{"50"};
    Text inkValue = "**";
    Text backgroundValue = "  ";
    int columnsCalls = 0, inkCalls = 0, backgroundCalls = 0;

    Text text() override { return logged("text", textValue); }
    Text rows() override { return logged("rows", rowsValue); }
    Text columns() override {
        // The index is the call number before the increment, capped at the last entry. With five
        // entries, calls 0 to 4 walk through the list, and call 5 gives min(5, 4) = 4, the last
        // entry again.
        const std::size_t index = std::min<std::size_t>(columnsCalls++, columnsValues.size() - 1);
        return logged("columns", columnsValues[index]);
    }
    Text ink() override {
        ++inkCalls;
        return logged("ink", inkValue);
    }
    Text background() override {
        ++backgroundCalls;
        return logged("background", backgroundValue);
    }

private:
    Text logged(const char* name, const Text& value) {
        log_.push_back(name);
        return value;
    }
    Log& log_;
};

class RecordingSink : public OutputSink {
public:
    explicit RecordingSink(Log& log) : log_(log) {}
    void clear() override {
        log_.push_back("sink.clear");
        output.clear();
    }
    // Expands the cells with the engine's own appendSymbols, so the log and the output hold real
    // symbol text. A long row can arrive in several calls; only endRow() marks where it is
    // complete.
    void appendCells(std::span<const bool> ink, const CellSymbols& symbols) override {
        Text cells;
        appendSymbols(cells, ink, symbols);
        log_.push_back("cells(" + cells + ")");
        output += cells;
    }
    void endRow() override {
        log_.push_back("endRow");
        output += "\r\n";
    }
    // Starts non-empty so that a run which failed to clear the sink would be noticed, even when it
    // has no rows to write.
    std::string output = "left over from an earlier run";

private:
    Log& log_;
};

class ComposerTest : public ::testing::Test {
protected:
    // Empties only the log. The call counters, the read count and the surface's pixels carry over,
    // so a test that checks totals should run the composer once. The whole composition has
    // finished when this returns.
    void run(ComposerMonitor* monitor = nullptr) {
        log.clear();
        DotMatrixComposer(surface, inputs, sink, monitor);
    }
    // Splits the output at each CR LF pair and leaves the pairs out. An output of "a\r\n\r\n"
    // gives "a" and "", and an empty output gives no lines. Text left after the last break fails
    // the expectation, since from then stops short of the end.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::size_t from = 0;
        for (std::size_t end; (end = sink.output.find("\r\n", from)) != std::string::npos; from = end + 2)
            result.push_back(sink.output.substr(from, end - from));
        EXPECT_EQ(from, sink.output.size()) << "output must end with a line break";
        return result;
    }

    // Declared ahead of the three doubles because each of them keeps a reference to it.
    Log log;
    RecordingSurface surface{log};
    RecordingInputs inputs{log};
    RecordingSink sink{log};
};

// Two rows of two cells make four pixel reads. The black pixel at (2,1) is the second cell of the
// first row, hence ".#" and then "..". The symbols are read once, after the row count, while the
// column count is read again for each row.
TEST_F(ComposerTest, CallsEverythingInOrderAndReadsTheSymbolsOnce) {
    inputs.textValue = "A";
    inputs.rowsValue = "2";
    inputs.columnsValues = {"2"};
    inputs.inkValue = "#";
    inputs.backgroundValue = ".";
    surface.set(2, 1, kBlack);
    run();
    EXPECT_THAT(log, ElementsAre("surface.clear", "sink.clear", "text", "writeText(3,1,A)", "rows", "ink",
                                 "background", "columns", "cells(.#)", "endRow", "columns", "cells(..)",
                                 "endRow"));
    EXPECT_EQ(surface.reads, 4);
}

// Each line holds 50 two-byte symbols and a two-byte break, so the size is 30 * (50 * 2 + 2) =
// 3060.
TEST_F(ComposerTest, FormDefaultsGiveThirtyLinesOfFiftyBackgroundSymbols) {
    run();
    EXPECT_EQ(sink.output.size(), 3060u);
    const auto rows = lines();
    ASSERT_EQ(rows.size(), 30u);
    for (const auto& row : rows) EXPECT_EQ(row, std::string(100, ' '));
    EXPECT_EQ(inputs.columnsCalls, 30);
    EXPECT_EQ(inputs.inkCalls, 1);
    EXPECT_EQ(inputs.backgroundCalls, 1);
}

class NoRows : public ComposerTest, public ::testing::WithParamInterface<Text> {};

// With no rows there is nothing to sample, so columns, symbols and pixels must not be read at all.
// The text is still drawn because that happens before the row count is read.
TEST_P(NoRows, LeaveTheOutputEmptyButStillDrawTheText) {
    inputs.textValue = "Hi";
    inputs.rowsValue = GetParam();
    run();
    EXPECT_EQ(sink.output, "");
    EXPECT_EQ(inputs.columnsCalls, 0);
    EXPECT_EQ(inputs.inkCalls + inputs.backgroundCalls, 0);
    EXPECT_EQ(surface.reads, 0);
    EXPECT_THAT(log, ::testing::Contains("writeText(3,1,Hi)"));
}

// Each text gives a count below one by a different path: "0.99" truncates to 0, "1e999" overflows
// to infinity and counts as 0, and "-4294967297" wraps around to -1.
INSTANTIATE_TEST_SUITE_P(RowTexts, NoRows, ::testing::Values("", "abc", "0", "-3", "0.99", "1e999", "-4294967297"));

struct GridCase {
    Text rows;
    Text columns;
    std::size_t lineCount;
    std::size_t symbolsPerLine;
};

void PrintTo(const GridCase& c, std::ostream* out) {
    *out << "rows " << ::testing::PrintToString(c.rows) << ", columns " << ::testing::PrintToString(c.columns);
}

class GridSize : public ComposerTest, public ::testing::WithParamInterface<GridCase> {};

// The surface stays blank, so every cell is the one-byte background symbol and the length of a
// line equals its column count.
TEST_P(GridSize, FollowsTheCounts) {
    inputs.rowsValue = GetParam().rows;
    inputs.columnsValues = {GetParam().columns};
    inputs.backgroundValue = "-";
    run();
    const auto rows = lines();
    ASSERT_EQ(rows.size(), GetParam().lineCount);
    for (const auto& row : rows) EXPECT_EQ(row, std::string(GetParam().symbolsPerLine, '-'));
}

// Zero or negative columns still give lines, but empty ones. "12.9" truncates to 12, full-width
// digits count like ASCII ones, a leading ideographic space is skipped, and "3abc" stops at the
// first letter.
INSTANTIATE_TEST_SUITE_P(Counts, GridSize,
                         ::testing::Values(GridCase{"3", "0", 3, 0}, GridCase{"2", "-3", 2, 0},
                                           GridCase{"12.9", "1", 12, 1}, GridCase{"1", "５０", 1, 50},
                                           GridCase{"\u3000" "2", "3abc", 2, 3},
                                           // rows longer than the piece of cells the composer reads at once
                                           GridCase{"2", "10000", 2, 10000}));

TEST_F(ComposerTest, EmptySymbolsAddNothingButTheLineBreaksRemain) {
    inputs.rowsValue = "2";
    inputs.columnsValues = {"3"};
    inputs.inkValue = "";
    inputs.backgroundValue = "";
    // One ink cell makes the first row use both symbols, so both empty texts are exercised.
    surface.set(1, 1, kBlack);
    run();
    EXPECT_EQ(sink.output, "\r\n\r\n");
}

// Pixels in column 0 and row 0 are decoys that must not show up. Cell 1 of row 1 is pixel (1,1),
// and pixel (3,2) is the third cell of the second row.
TEST_F(ComposerTest, SamplingStartsAtPixelOneOne) {
    surface.set(0, 0, kBlack);
    surface.set(0, 1, kBlack);
    surface.set(1, 0, kBlack);
    surface.set(1, 1, kBlack);
    surface.set(3, 2, kBlack);
    inputs.rowsValue = "2";
    inputs.columnsValues = {"3"};
    inputs.inkValue = "#";
    inputs.backgroundValue = ".";
    run();
    EXPECT_THAT(lines(), ElementsAre("#..", "..#"));
}

// Six rows meet five entries. "abc" counts as 0 and leaves the fourth line empty without ending
// the run, and the last entry serves rows five and six.
TEST_F(ComposerTest, EachRowUsesTheColumnCountReadAtItsStart) {
    inputs.rowsValue = "6";
    inputs.columnsValues = {"1", "3", "3", "abc", "2"};
    inputs.backgroundValue = "o";
    run();
    EXPECT_THAT(lines(), ElementsAre("o", "ooo", "ooo", "", "oo", "oo"));
    EXPECT_EQ(inputs.columnsCalls, 6);
}

TEST_F(ComposerTest, OnlyExactlyZeroIsInk) {
    // 0x01000000 has zero in its three low bytes yet must count as background, so the comparison
    // has to cover the whole value and not just the colour channels.
    const Colour nearBlack[] = {0x000001, 0x000100, 0x010000, 0x808080, 0x01000000, kButtonFaceColour};
    std::int32_t x = 1;
    for (Colour colour : nearBlack) surface.set(x++, 1, colour);
    // x has reached 7 after the six colours, so the one true ink pixel is the seventh and last
    // cell.
    surface.set(x, 1, kBlack);
    inputs.rowsValue = "1";
    inputs.columnsValues = {"7"};
    inputs.inkValue = "#";
    inputs.backgroundValue = ".";
    run();
    EXPECT_THAT(lines(), ElementsAre("......#"));
}

// A 3 by 3 surface has coordinates 0 to 2, while four cells sample coordinates 1 to 4. Only
// samples at 1 and 2 can land inside; the rest read kOutsideColour, which must not be taken for
// ink.
TEST_F(ComposerTest, PointsOutsideTheSurfaceAreBackground) {
    RecordingSurface small(log, 3, 3);
    small.set(2, 2, kBlack);
    inputs.rowsValue = "4";
    inputs.columnsValues = {"4"};
    inputs.inkValue = "#";
    inputs.backgroundValue = ".";
    // Called directly because run() would use the fixture's larger surface. The log is not emptied
    // here, and this test does not look at it.
    DotMatrixComposer(small, inputs, sink);
    EXPECT_THAT(lines(), ElementsAre("....", ".#..", "....", "...."));
}

struct SymbolCase {
    const char* name;
    CellSymbols symbols;
    Text expected;  // of the cells ink, background, background, ink
};

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }

class AppendSymbols : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(AppendSymbols, WritesEachCellsSymbolAfterWhatTheTextHeld) {
    const bool ink[] = {true, false, false, true};
    Text out = "<";
    // The "<" already in the text must survive, and symbolBytes has to report just the bytes of
    // the cells, without that prefix.
    appendSymbols(out, ink, GetParam().symbols);
    EXPECT_EQ(out, "<" + GetParam().expected);
    EXPECT_EQ(symbolBytes(ink, GetParam().symbols), GetParam().expected.size());
}

// The longest case takes 4 * 8 = 32 bytes and fills the buffer exactly, so its size must stay 32
// whatever the symbols are. The empty buffer starts with no room and must still give the full
// result.
TEST_P(AppendSymbols, WritesTheSameIntoTheStartOfAKeptBuffer) {
    const bool ink[] = {true, false, false, true};
    Text buffer(32, '=');
    EXPECT_EQ(writeSymbolsInto(buffer, ink, GetParam().symbols), GetParam().expected);
    EXPECT_EQ(buffer.size(), 32u);
    Text empty;
    EXPECT_EQ(writeSymbolsInto(empty, ink, GetParam().symbols), GetParam().expected);
}

// The cases vary the symbol length in bytes, not in characters: "点" is three bytes of UTF-8. They
// also mix unequal lengths and empty symbols. The generator at the end gives each test a readable
// name, and GoogleTest needs those names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Symbols, AppendSymbols,
    ::testing::Values(SymbolCase{"OneByteEach", {"#", "."}, "#..#"},
                      SymbolCase{"TwoBytesEach", {"**", "  "}, "**    **"},
                      SymbolCase{"ThreeBytesEach", {"点", "阵"}, "点阵阵点"},
                      SymbolCase{"FourBytesEach", {"abcd", "wxyz"}, "abcdwxyzwxyzabcd"},
                      SymbolCase{"FiveBytesEach", {"abcde", "vwxyz"}, "abcdevwxyzvwxyzabcde"},
                      SymbolCase{"EightBytesEach", {"点阵**", "  阵点"}, "点阵**  阵点  阵点点阵**"},
                      SymbolCase{"LengthsDiffer", {"点", " "}, "点  点"},
                      SymbolCase{"EmptyInk", {"", "-"}, "--"}, SymbolCase{"BothEmpty", {"", ""}, ""}),
    [](const ::testing::TestParamInfo<SymbolCase>& info) { return std::string(info.param.name); });

// Stops at a chosen poll and records the rows it was told about.
class StoppingMonitor : public ComposerMonitor {
public:
    // Polls are counted from 1, so 1 stops at the very first poll and 0 never matches.
    explicit StoppingMonitor(int stopAtPoll) : stopAtPoll_(stopAtPoll) {}
    void rowFinished(std::int32_t row, std::int32_t rowCount) override { finished.emplace_back(row, rowCount); }
    // True for one poll only. A composer that ignored that answer and polled again would be told
    // to go on, so the first true has to end the run.
    bool shouldStop() override { return ++polls == stopAtPoll_; }

    int polls = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> finished;

private:
    int stopAtPoll_;
};

// Rows are reported from 1 together with the total, once each and in order.
TEST_F(ComposerTest, MonitorHearsEveryRowAndNeverStopsARunItLetsGo) {
    StoppingMonitor monitor(0);
    inputs.rowsValue = "3";
    inputs.columnsValues = {"2"};
    run(&monitor);
    EXPECT_EQ(lines().size(), 3u);
    using Row = std::pair<std::int32_t, std::int32_t>;
    EXPECT_THAT(monitor.finished, ElementsAre(Row{1, 3}, Row{2, 3}, Row{3, 3}));
}

TEST_F(ComposerTest, StoppingAtARowStartKeepsTheFinishedRows) {
    StoppingMonitor monitor(3);  // polls at the starts of rows 1, 2 and 3
    // A row count this large makes it plain that the stop ends the run, rather than the rows
    // running out.
    inputs.rowsValue = "2147483647";
    inputs.columnsValues = {"2"};
    inputs.backgroundValue = "-";
    run(&monitor);
    EXPECT_EQ(sink.output, "--\r\n--\r\n");
    EXPECT_EQ(monitor.finished.size(), 2u);
    // The third poll comes before the third row's column count is read, so only two reads have
    // taken place.
    EXPECT_EQ(inputs.columnsCalls, 2);
}

TEST_F(ComposerTest, ALongRowIsPolledWithinItself) {
    StoppingMonitor monitor(2);  // the row start, then the first poll inside the row
    inputs.rowsValue = "1";
    inputs.columnsValues = {"2147483647"};
    inputs.backgroundValue = "-";
    run(&monitor);
    EXPECT_TRUE(monitor.finished.empty());
    EXPECT_GT(sink.output.size(), 0u);
    // The background symbol is one byte, so the output size is the number of cells written. Some
    // cells must be there, but no more than one poll interval's worth.
    EXPECT_LE(sink.output.size(), static_cast<std::size_t>(ComposerMonitor::kPollInterval));
    // A row stopped midway gets no line break, so lines() cannot be used on this output.
    EXPECT_EQ(sink.output.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace punctavo
