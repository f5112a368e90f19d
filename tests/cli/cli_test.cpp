// punctavo-cli run in-process: the window's job and its number rules, the
// banner's width and packing, standard input and usage errors. The art of
// each option is pinned by the golden table.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <iterator>
#include <set>
#include <sstream>

#include <punctavo/punctavo.hpp>

#include "tests/cli/cli_run.h"
#include "engine/cp936.h"
#include "engine/banner/terminal_columns.h"

namespace punctavo::cli {
namespace {

// Splits at each '\n', so a final line end adds no empty entry ("a\nb\n" gives two lines), text
// after the last '\n' still counts, and a '\r' stays on its line. Empty text gives an empty
// vector: a caller must know there is a line before it takes front().
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

// Zero or fewer times gives the empty string.
std::string repeat(const std::string& piece, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += piece;
    return result;
}

// The input is the empty string, so no cell holds ink. A blank cell is two spaces, as the grid
// cases below show (50 columns make 100 bytes), so 100 spaces are 50 blank cells. Blanks at the
// end of a row are kept, not trimmed.
TEST(CliPanel, EmptyTextGivesThirtyLinesOfHundredSpaces) {
    const Result r = run({"--panel"}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, repeat(std::string(100, ' ') + "\n", 30));
    EXPECT_TRUE(r.err.empty());
}

// The empty argument is the text itself, so standard input plays no part. The size is the sum of
// 30 rows of 100 spaces and a two-byte line end: 30 x 102 = 3060. The last row has its line end
// too.
TEST(CliPanel, CrlfGivesTheWindowsBytes) {
    const Result r = run({"--panel", "--crlf", ""});
    EXPECT_EQ(r.out, repeat(std::string(100, ' ') + "\r\n", 30));
    EXPECT_EQ(r.out.size(), 3060u);
}

TEST(CliPanel, StandardInputLosesOneTrailingNewline) {
    // Each pair gives the same text once through standard input and once as an argument, which is
    // taken as typed. The lone "\n" must become the empty text, and "\r\n" must go as one line
    // end, or a '\r' would stay behind in the text.
    EXPECT_EQ(run({"--panel"}, "\n").out, run({"--panel", ""}).out);
    EXPECT_EQ(run({"--panel"}, "A\n").out, run({"--panel", "A"}).out);
    EXPECT_EQ(run({"--panel"}, "A\r\n").out, run({"--panel", "A"}).out);
}

// "--name=" is the empty value, as in GNU tools: it never takes the next argument.
TEST(CliOptions, EqualsSignWithNothingAfterItIsTheEmptyValue) {
    // Two cells of an empty background leave just the line end. That it is "\r\n" shows --crlf was
    // still read as an option; had "--background=" taken it as its value, the row would hold the
    // symbol and end in "\n".
    EXPECT_EQ(run({"--background=", "--crlf", "-r", "1", "-c", "2", "x"}).out, "\r\n");
    // After "--" the word "--crlf" is the text, so the line ends in a plain "\n". The four spaces
    // are two blank cells in the default background of two spaces.
    EXPECT_EQ(run({"--ink=", "-r", "1", "-c", "2", "--", "--crlf"}).out, "    \n");
    // Without an equals sign the option does take the next argument, even one that starts with
    // dashes: the ink becomes "--background=" and the background keeps its two spaces. Read as an
    // option, it would have emptied the background and the row.
    EXPECT_EQ(run({"--ink", "--background=", "-r", "1", "-c", "1", "x"}).out, "  \n");
}

// A stream that fails as reading a folder does: its buffer throws on the first read, the system's reason in errno.
class FailingInput : public std::streambuf {
    // errno must be set before the throw, since the expected message's "Is a directory" is the
    // system's text for EISDIR and the exception itself does not carry it.
    int_type underflow() override {
        errno = EISDIR;
        throw std::ios_base::failure("read error");
    }
};

// Standard input that gives some lines and then fails: a job that reads it to the end fails on it.
class LinesThenFailure : public std::streambuf {
public:
    // The get area points into the lines_ member, not the parameter, so the bytes live as long as
    // the buffer does. The member is filled in the initialiser list, before setg takes its
    // addresses. An object of this class must stay where it was made, as a copy would still read
    // from the first one's string.
    explicit LinesThenFailure(std::string lines) : lines_(std::move(lines)) {
        setg(lines_.data(), lines_.data(), lines_.data() + lines_.size());
    }

private:
    // Called once the lines given to the constructor are used up, so a reader that stops earlier
    // never meets the failure. errno is left alone, and the test that uses this class expects a
    // message that has nothing to do with reading.
    int_type underflow() override { throw std::ios_base::failure("read error"); }
    std::string lines_;
};

// No image of ours is more than a million pixels high, though a PNG could be:
// the picture is refused with that reason as soon as it grows past it, not
// after the rest is drawn (with --max-pixels at its highest, the PNG's own limit is met first).
const std::string kMostPixels = "--max-pixels=1000000000000000";

// At 1024 image pixels for one of the art, 977 rows of art are enough to pass 1000000 (977 x 1024
// = 1000448), which a part of the 300 banners reaches. Both a read failure and the refusal would
// give status 1, so it is the message that shows the refusal came before the input's end.
TEST(CliPicture, PngTooHighIsRefusedAsItGrowsPastTheLimit) {
    LinesThenFailure input(repeat("H\n", 300));
    std::istream in(&input);
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"--format", "png", "--scale", "1024", kMostPixels}, in, out, err, kNoLimit), 1);
    EXPECT_EQ(err.str(),
              "punctavo-cli: the image would be more than 1000000 pixels high, Punctavo's limit for a PNG\n");
}

// With no width limit the 200 letters stay on one line, and 977 art pixels across are already past
// the limit at this scale. The pixel limit has to be raised as well, or the total number of pixels
// would be refused first, with a different message.
TEST(CliPicture, PngTooWideSaysSo) {
    const Result r = run({"--format", "png", "--scale", "1024", kMostPixels, repeat("W", 200)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "punctavo-cli: the image would be more than 1000000 pixels wide, Punctavo's limit for a PNG\n");
}

// Art past the limits of one result is refused before it is written: status
// 1 and one line naming the option that raises the limit.
struct TooLarge {
    // Shown in the trace of a failing case; it takes no part in the run.
    const char* name;
    std::vector<std::string> args;
    // The message without the program's name in front and the line end after it, both of which the
    // test adds.
    const char* err;
};

// The first case shows that the limit counts pixels after scaling: 923 x 729 pixels of art are
// 672,867, far below 25,000,000, but at a scale of 100 each becomes 10,000 and the total is over
// six billion. In the byte case the background is padded to the ink's width, so each cell costs
// 400,000 bytes and 168 cells pass the 67,108,864 allowed.
const std::vector<TooLarge> kTooLarge{
    {"a PNG of 92,300 x 72,900 pixels", {"--pixel-size", "1000", "--scale", "100", "--format", "png", "W"},
     "the art would be more than 25000000 pixels; --max-pixels raises the limit"},
    {"an SVG of 37 million pixels", {"--pixel-size", "2048", "--format", "svg", std::string(11, 'W')},
     "the art would be more than 25000000 pixels; --max-pixels raises the limit"},
    {"text of 400,000-byte ink symbols", {"--ink", std::string(400000, 'x'), "WWWWWWWWWWWWWWWWWWWW"},
     "the art would be more than 67108864 bytes; --max-bytes raises the limit"},
    {"a banner past a lowered pixel limit", {"--max-pixels", "100", "Hello"},
     "the art would be more than 100 pixels; --max-pixels raises the limit"},
    {"a banner past a lowered byte limit", {"--max-bytes", "10", "Hello"},
     "the art would be more than 10 bytes; --max-bytes raises the limit"},
};

TEST(CliLimits, ArtPastTheLimitsIsRefusedInOneLine) {
    // The trace adds the case's name to both checks, as a failed comparison alone would not say
    // which entry of the table it belongs to.
    for (const TooLarge& c : kTooLarge) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "punctavo-cli: " + std::string(c.err) + "\n");
    }
}

// Standard input is drawn line by line, each line's art written as it is
// made: the limits hold for each line, not for the whole stream. A format
// that holds the whole art until the end counts it whole.
TEST(CliLimits, BoundEachLineOfAStreamAlone) {
    // Fifty short lines, each below both limits by itself but well above them when added up.
    const std::string stream = repeat("Hi\n", 50);
    const Result text = run({"--max-pixels", "1000", "--max-bytes", "1000"}, stream);
    EXPECT_EQ(text.status, 0) << text.err;
    // The run with limits must give the very bytes of the run without them: a limit refuses art,
    // it never shortens it.
    EXPECT_EQ(text.out, run({}, stream).out);
    // The counterpart to the stream: twelve words in one line make one block of more than 1000
    // pixels, so the same limit that let fifty lines pass refuses this single one.
    EXPECT_EQ(run({"--max-pixels", "1000", "Hi Hi Hi Hi Hi Hi Hi Hi Hi Hi Hi Hi"}).status, 1);
    // A PBM states its height in its header, before the pixels, so the whole picture has to be
    // known first and its pixels are summed over the fifty lines. Scale 1 makes a pixel of the
    // image a pixel of the art, which keeps the sum comparable with the text run above.
    const Result image = run({"--max-pixels", "1000", "--format", "pbm", "--scale", "1"}, stream);
    EXPECT_EQ(image.status, 1);
    EXPECT_EQ(image.err, "punctavo-cli: the art would be more than 1000 pixels; --max-pixels raises the limit\n");
}

// The first run repeats the SVG of 37 million pixels from the table of refusals and raises the
// limit to 40 million. The second needs more than 67,108,864 / 100,000, or 671 cells, to be past
// the default, and gets room for 10,000.
TEST(CliLimits, RaisedLimitsDrawWhatTheDefaultsRefuse) {
    EXPECT_EQ(run({"--max-pixels", "40000000", "--pixel-size", "2048", "--format", "svg", std::string(11, 'W')}).status, 0);
    EXPECT_EQ(run({"--max-bytes", "1000000000", "--ink", std::string(100000, 'x'), "WWWWWWWWWWWW"}).status, 0);
}

// Standard output that notes its largest single write.
class LargestWrite : public std::stringbuf {
public:
    // In bytes; it stays 0 until the first write arrives through xsputn. Single characters put one
    // at a time can go into the buffer without passing through it.
    std::streamsize largest = 0;

private:
    // Takes note of the size and hands the bytes on to the base class, so str() still returns the
    // complete output for the test to look at.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        largest = std::max(largest, count);
        return std::stringbuf::xsputn(bytes, count);
    }
};

// An SVG of many lines of standard input reaches standard output in pieces, never held whole.
TEST(CliPicture, SvgOfStandardInputIsWrittenInPieces) {
    // Three thousand banners make a picture of more than 4 MiB, while no write may be larger than
    // 256 KiB. At least 17 writes are therefore needed, and a version that gathered the whole
    // picture and wrote it once would fail here.
    std::istringstream in(repeat("Hello\n", 3000));
    LargestWrite written;
    std::ostream out(&written);
    std::ostringstream err;
    ASSERT_EQ(runCli({"--format", "svg"}, in, out, err, kNoLimit), 0) << err.str();
    EXPECT_GT(written.str().size(), std::size_t{4} << 20);
    EXPECT_LE(written.largest, 256 * 1024);
    // The last 12 bytes are both closing tags with their line ends (5 + 7), so the document was
    // finished although it went out in parts.
    EXPECT_EQ(written.str().substr(written.str().size() - 12), "</g>\n</svg>\n");
}

// Standard output that counts the writes it is handed.
class CountedWrites : public std::stringbuf {
public:
    // Counts calls, not bytes: a long write adds as much as a short one.
    int writes = 0;

private:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        ++writes;
        return std::stringbuf::xsputn(bytes, count);
    }
};

// Lines that are all there to read at once (a file, a busy pipe) are gathered
// into large writes rather than one write per line.
TEST(CliBanner, WaitingLinesAreWrittenTogether) {
    // A string stream has all its lines ready from the start, which is the case of a file. The
    // bytes are first compared with those of an ordinary run, so that gathering them is known to
    // change nothing in what is written.
    std::istringstream in(repeat("Hello\n", 2000));
    CountedWrites written;
    std::ostream out(&written);
    std::ostringstream err;
    ASSERT_EQ(runCli({}, in, out, err, kNoLimit), 0) << err.str();
    EXPECT_EQ(written.str(), run({}, repeat("Hello\n", 2000)).out);
    // Allows one write for each full 16384 bytes of output and one for the rest: 100,000 bytes may
    // take 6 + 1 writes. One write for each of the 2000 lines would go far past that.
    EXPECT_LE(written.writes, static_cast<int>(written.str().size() / 16384) + 1);
}

// Standard input typed a line at a time: nothing more is there until the art
// of the line before it has been shown.
class TypedLines : public std::streambuf {
public:
    // Keeps a reference to the output's buffer, not a copy, because it has to see what has been
    // written by the time of each read. The buffer must therefore outlive this object.
    TypedLines(std::vector<std::string> lines, const std::stringbuf& shown)
        : lines_(std::move(lines)), shown_(shown) {}
    // One entry for each line handed out: the number of bytes of output there were at the moment
    // the reader asked for that line.
    std::vector<std::size_t> shownBeforeLine;

private:
    // Runs when the reader has used up the line before, so replacing line_ cannot pull bytes from
    // under it. showmanyc is not overridden, so between lines the buffer reports nothing as
    // waiting. Each line must hold at least one character, as the first one is returned;
    // to_int_type keeps a byte of 0xFF from looking like the end of input.
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        shownBeforeLine.push_back(shown_.str().size());
        line_ = lines_[next_++];
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }
    std::vector<std::string> lines_;
    const std::stringbuf& shown_;
    std::size_t next_ = 0;
    // The line being read. It is a member because the get area points into it after underflow has
    // returned.
    std::string line_;
};

// The same buffer is the program's output and what the input watches. Before the first line
// nothing is written, before the second the banner of "Hi" is complete, and before the third both
// banners and the blank row between them are. Output held back until the next read would make
// these sizes too small.
TEST(CliBanner, ATypedLineIsShownBeforeTheNextIsRead) {
    std::stringbuf shown;
    TypedLines typed({"Hi\n", "there\n", "you\n"}, shown);
    std::istream in(&typed);
    std::ostream out(&shown);
    std::ostringstream err;
    ASSERT_EQ(runCli({}, in, out, err, kNoLimit), 0) << err.str();
    ASSERT_EQ(typed.shownBeforeLine.size(), 3u);
    EXPECT_EQ(typed.shownBeforeLine[0], 0u);
    EXPECT_EQ(typed.shownBeforeLine[1], run({"Hi"}).out.size());
    EXPECT_EQ(typed.shownBeforeLine[2], run({}, "Hi\nthere\n").out.size());
}

// The parameter is the argument list of one job; neither list gives a text, so both jobs have to
// read standard input.
class CliInputFailure : public ::testing::TestWithParam<std::vector<std::string>> {};

// The input fails on the very first read. Both jobs must give the same single line, with the
// system's reason at its end, instead of taking the failure for an empty text and ending with
// status 0.
TEST_P(CliInputFailure, IsStatusOneWithOneLineNamingStandardInput) {
    FailingInput failing;
    std::istream in(&failing);
    std::ostringstream out, err;
    EXPECT_EQ(runCli(GetParam(), in, out, err, kNoLimit), 1);
    EXPECT_EQ(err.str(), "punctavo-cli: could not read standard input: Is a directory\n");
}

// The last argument names the cases. GoogleTest needs names that are unique and made of letters,
// digits and underscores, so a third argument list would also need a name of its own here.
INSTANTIATE_TEST_SUITE_P(Jobs, CliInputFailure,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--panel"}),
                         [](const auto& info) { return info.param.empty() ? "Banner" : "Panel"; });

// Two arguments are compared with one that holds the space itself, so the shell's splitting of a
// line into words makes no difference to the art.
TEST(CliBanner, WordsAreJoinedBySingleSpaces) {
    EXPECT_EQ(run({"Ab", "cd"}).out, run({"Ab cd"}).out);
}

struct GridCase {
    std::vector<std::string> args;
    std::size_t lineCount;
    // Bytes, not columns or cells: a cell of the default symbols counts as two, and the line end
    // is not included.
    std::size_t lineBytes;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// a failure would print the struct's raw bytes.
void PrintTo(const GridCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.args); }

class CliPanelGrid : public ::testing::TestWithParam<GridCase> {};

// The number of rows is asserted before their lengths are looked at. Where it is zero the loop has
// nothing to check, so lineBytes has no effect in that case.
TEST_P(CliPanelGrid, CountsFollowTheWindowsNumberRules) {
    const Result r = run(GetParam().args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), GetParam().lineCount);
    for (const auto& row : rows) EXPECT_EQ(row.size(), GetParam().lineBytes);
}

// A fraction is cut off, so 12.9 rows are 12; full-width digits count as digits, also in code page
// 936, where A3 B2 is a full-width 2; a negative count becomes 0, whether the value stands apart
// or is joined as in "-c-3". A repeated option keeps its last value. Each cell adds its own
// symbol's bytes: 4 columns of the two-byte default make 8, 3 of "." make 3, and 5 of an empty
// background make 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliPanelGrid,
    ::testing::Values(GridCase{{"-r", "3", "-c", "0", "x"}, 3, 0},
                      GridCase{{"--rows=12.9", "--columns", "4", "x"}, 12, 8},
                      GridCase{{"-r", "2", "-c", "５０", "x"}, 2, 100},
                      GridCase{{"-r", "-3", "x"}, 0, 0},
                      GridCase{{"-r2", "-c-3", "x"}, 2, 0},
                      GridCase{{"-r", "1", "-c", "3", "-i", "#", "-b", ".", ""}, 1, 3},
                      GridCase{{"-r", "1", "-c", "5", "-b", "", ""}, 1, 0},
                      GridCase{{"-r", "1", "-c", "3", "--", "-r"}, 1, 6},
                      GridCase{{"-r", "1", "-r", "2", "-c", "1", "x"}, 2, 2},
                      GridCase{{"--encoding=cp936", "-r", "\xA3\xB2", "-c", "1", "x"}, 2, 2}));

// The output is empty to the last byte: not even a line end is written, whether the blank text
// comes as an argument, with --fit, or as several lines of standard input.
TEST(CliBanner, TextWithoutInkGivesNothing) {
    EXPECT_EQ(run({"   "}).out, "");
    EXPECT_EQ(run({"--fit", "   "}).out, "");
    EXPECT_EQ(run({}, "\n \n").out, "");
}

// A blank line between two lines of text is one more blank row between their
// banners, so paragraphs stay apart; blank lines before the first banner or
// after the last print nothing.
TEST(CliBanner, BlankLinesBetweenBannersAreBlankRows) {
    struct BlankCase {
        std::string input;
        std::size_t blankRows;  // between the two banners
    };
    const std::string one = run({"Hi"}).out;
    // Adjacent lines get one blank row, and each blank line between them adds one: "Hi\n\nHi\n"
    // gives 1 + 1 = 2. In the last case the two leading line ends and the trailing one add
    // nothing, while the lines of a space and of a tab count as blank and give 1 + 2 = 3.
    for (const auto& [input, rows] : {BlankCase{"Hi\nHi\n", 1}, BlankCase{"Hi\n\nHi\n", 2},
                                      BlankCase{"\n\nHi\n \n\t\nHi\n\n", 3}})
        EXPECT_EQ(run({}, input).out, one + std::string(rows, '\n') + one) << input;
    // The rule holds for text given as an argument too, where the line ends are inside the
    // argument.
    EXPECT_EQ(run({"Hi\n\nHi"}).out, run({}, "Hi\n\nHi\n").out);
}

TEST(CliBanner, AlignmentShortcutsAndSpellings) {
    const std::vector<std::string> text{"-w", "60", "Hello world"};
    // Puts the alignment options in front of the shared width and text, so the runs differ in
    // nothing but the option's spelling.
    const auto with = [&text](std::vector<std::string> args) {
        args.insert(args.end(), text.begin(), text.end());
        return run(args).out;
    };
    EXPECT_EQ(with({"--center"}), with({"--align", "center"}));
    EXPECT_EQ(with({"--align=centre"}), with({"--align", "center"}));
    EXPECT_EQ(with({"--right"}), with({"--align", "right"}));
    // Keeps the equalities above from passing when alignment does nothing at all: at 60 columns
    // the text leaves room, and centred and right-aligned art must differ.
    EXPECT_NE(with({"--right"}), with({"--center"}));
}

// Flip reverses each row from left to right, and flop reverses the order of the rows. The symbols
// are one byte each, because std::reverse works on bytes and would tear a block symbol apart. A
// visible background lets the blank cells at the edges be compared as well.
TEST(CliBanner, FlipAndFlopMirrorTheArt) {
    const std::vector<std::string> symbols{"-i", "#", "-b", ".", "Hi"};
    const auto art = lines(run(symbols).out);
    auto flip = symbols, flop = symbols;
    flip.insert(flip.begin(), "--flip");
    flop.insert(flop.begin(), "--flop");
    auto mirrored = art;
    for (auto& line : mirrored) std::reverse(line.begin(), line.end());
    EXPECT_EQ(lines(run(flip).out), mirrored);
    EXPECT_EQ(lines(run(flop).out), std::vector<std::string>(art.rbegin(), art.rend()));
}

// --spacing N moves every character after the first N pixels further on.
TEST(CliBanner, SpacingWidensEveryGapBetweenCharacters) {
    // The width of the first row in bytes, which equals pixels because both symbols are one byte
    // and each stands for one pixel.
    const auto width = [](const std::string& spacing) {
        const Result r = run({"--font", "DejaVu Sans Mono", "-i", "#", "-b", ".", "--spacing", spacing, "abc"});
        return lines(r.out).front().size();
    };
    // Three characters have two gaps, so a spacing of 4 adds 2 x 4 = 8 pixels and one of -1 takes
    // 2 away. Nothing is added before the first character or after the last.
    EXPECT_EQ(width("4"), width("0") + 8);
    EXPECT_EQ(width("-1"), width("0") - 2);
    EXPECT_EQ(run({"--spacing", "0", "Hi"}).out, run({"Hi"}).out);
}

// Spacing that moves each character back past the one before draws them all,
// apart where the spacing is more than a character's width: as many ink pixels
// as the characters drawn one at a time.
struct SpacingCase {
    std::string text;
    // Passed on as typed, as the value of --spacing in pixels.
    std::string spacing;
    // Either "text", where ink is counted in symbols, or a format drawn in rectangles; inkPixels
    // and the test choose their way by it.
    std::string format;
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.text << " at " << c.spacing << " in " << c.format; }

// For text, counts the '#' symbols. Otherwise it adds up the width of each rectangle, so a run of
// 5 pixels counts 5; that is the number of pixels as long as a rectangle is one row high. The
// search starts at the first "<rect", which leaves out the width of the picture itself, and moves
// 7 characters past each `width="` to the digits. With no rectangle the sum is 0.
std::int64_t inkPixels(const std::string& art, const std::string& format) {
    if (format == "text") return std::count(art.begin(), art.end(), '#');
    std::int64_t pixels = 0;
    for (auto at = art.find("width=\"", art.find("<rect")); at != std::string::npos; at = art.find("width=\"", at))
        pixels += std::stoll(art.substr(at += 7));
    return pixels;
}

class CliSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(CliSpacing, NegativeSpacingDrawsEveryCharacter) {
    const SpacingCase& c = GetParam();
    // Draws a text with the case's spacing and counts its ink. Width 0 keeps the text on one line,
    // and scale 1 makes the widths in an SVG equal pixels of the art.
    const auto ink = [&](const std::string& text) {
        const Result r = c.format == "text"
                             ? run({"-w", "0", "-i", "#", "-b", ".", "--spacing", c.spacing, text})
                             : run({"-w", "0", "--scale", "1", "--format", c.format, "--spacing", c.spacing, text});
        EXPECT_EQ(r.status, 0) << r.err;
        return inkPixels(r.out, c.format);
    };
    // The letters are drawn one by one with the same options, and their ink is summed.
    std::int64_t alone = 0;
    for (const char letter : c.text) alone += ink(std::string(1, letter));
    // Without this, two empty drawings would agree at 0 and the comparison below would prove
    // nothing.
    EXPECT_GT(alone, 0);
    // The sums match when no two letters share a pixel and none is cut off at an edge: an overlap
    // would count a shared pixel once, and a lost letter would make the sum smaller.
    EXPECT_EQ(ink(c.text), alone);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliSpacing,
                         ::testing::Values(SpacingCase{"ABCDEFG", "-30", "text"}, SpacingCase{"Hill", "-20", "text"},
                                           SpacingCase{"ABCDEFG", "-30", "svg"}, SpacingCase{"Hill", "-20", "svg"}));

// The name follows the first byte of a PNG's signature, hence the comparison from position 1. It
// tells an image from text, not whether the pixels are right.
TEST(CliBanner, NegativeSpacingDrawsAPicture) {
    const Result r = run({"-w", "0", "--format", "png", "--spacing", "-30", "ABCDEFG"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(1, 3), "PNG");
}

// In paragraphs the lines of standard input are drawn as if typed on one
// line, an empty line ending a paragraph.
struct ParagraphCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string lines;
    std::string same;  // the same art without paragraphs
};

class CliParagraphs : public ::testing::TestWithParam<ParagraphCase> {};

// Both runs read standard input at the same width, and just the first has -p. The art can then
// differ only through how the lines are joined.
TEST_P(CliParagraphs, DrawLikeTheLinesJoined) {
    const Result r = run({"-p", "-w", "40"}, GetParam().lines);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run({"-w", "40"}, GetParam().same).out);
}

// The first empty line after text ends the paragraph, and each further one is a blank row:
// "ab\n\n\ncd\n" is drawn as "ab\n\ncd\n". A '\r' before the line end is neither text nor a reason
// to think an empty line has content. In the last case the width is reached in the middle of the
// joined text, so wrapping has to ignore where the input's lines ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliParagraphs,
    ::testing::Values(ParagraphCase{"LinesJoin", "Dot\nmatrix\nart\n", "Dot matrix art\n"},
                      ParagraphCase{"EmptyLineEndsOne", "ab\ncd\n\nef\n", "ab cd\nef\n"},
                      ParagraphCase{"FurtherEmptyLinesAreBlankRows", "ab\n\n\ncd\n", "ab\n\ncd\n"},
                      ParagraphCase{"LastLineWithoutItsEnd", "ab\ncd", "ab cd"},
                      ParagraphCase{"CrLfLines", "ab\r\ncd\r\n\r\nef", "ab cd\nef"},
                      ParagraphCase{"WordsWrapAcrossLines", "one two\nthree four five\n", "one two three four five"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a width limit no wrapping takes place, so the rows show just the effect of joining. This
// is the long spelling of -p on text from an argument.
TEST(CliBanner, ParagraphsOfTypedTextJoinItsLines) {
    EXPECT_EQ(run({"--paragraph", "-w", "0", "ab\ncd\n\nef"}).out, run({"-w", "0", "ab cd\nef"}).out);
}

// A vertical gradient runs down the rows of a block: one colour a row, from the first colour to the second.
TEST(CliBanner, VerticalGradientColoursEachRowOnce) {
    // The depth is given as 24 bits so that the end colours are written exactly, not as the
    // nearest entry of a palette.
    const Result r = run({"--color", "red:blue", "--gradient", "vertical", "--color-depth", "24", "-i", "#", "Hi"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    std::vector<std::string> colours;
    for (const auto& row : rows) {
        // Gathers the distinct foreground codes of one row, each cut off before its final 'm'. A
        // row may repeat its code, but two different ones would mean the colour runs across the
        // row.
        std::set<std::string> codes;
        for (auto at = row.find("\x1b[38;"); at != std::string::npos; at = row.find("\x1b[38;", at + 1))
            codes.insert(row.substr(at, row.find('m', at) - at));
        EXPECT_LE(codes.size(), 1u) << row;
        if (!codes.empty()) colours.push_back(*codes.begin());
    }
    // Rows without a code were left out of the list, so equal sizes mean each row has its colour.
    // Only then do the first and last entries belong to the top and bottom rows, which must be
    // exactly red and exactly blue.
    ASSERT_EQ(colours.size(), rows.size());
    EXPECT_EQ(colours.front(), "\x1b[38;2;255;0;0");
    EXPECT_EQ(colours.back(), "\x1b[38;2;0;0;255");
}

// Without colours an IRC message is the plain text.
TEST(CliBanner, IrcWithoutColoursIsText) { EXPECT_EQ(run({"--format", "irc", "Hi"}).out, run({"Hi"}).out); }

// The frame: box corners and lines round the block, a side on every row.
TEST(CliBanner, BorderFramesEachBlock) {
    const auto plain = lines(run({"Hi"}).out);
    const auto framed = lines(run({"--border", "Hi"}).out);
    ASSERT_EQ(framed.size(), plain.size() + 2);
    std::string line;
    // The lines are built for the number of columns, not bytes, since a block symbol takes three
    // bytes in UTF-8 but one column. The first row's width serves for all of them, as the rows of
    // a block are equally wide.
    for (std::int32_t i = 0; i < banners::terminalColumns(plain.front()); ++i) line += "─";
    EXPECT_EQ(framed.front(), "┌" + line + "┐");
    EXPECT_EQ(framed.back(), "└" + line + "┘");
    // Row 0 of the frame is its top line, so row n of the banner is framed row n + 1. Blank cells
    // before the right side are kept, or the side would not line up.
    for (std::size_t row = 0; row < plain.size(); ++row) EXPECT_EQ(framed[row + 1], "│" + plain[row] + "│");
}

TEST(CliBanner, BrailleIsAQuarterAsTallAsFullPixels) {
    const auto full = lines(run({"--pixels", "full", "Hello"}).out).size();
    // Braille puts four pixel rows into a line and half blocks two, and a line that is only partly
    // filled still counts. With 19 rows, braille takes (19 + 3) / 4 = 5 lines and half blocks (19
    // + 1) / 2 = 10.
    EXPECT_EQ(lines(run({"--pixels", "braille", "Hello"}).out).size(), (full + 3) / 4);
    EXPECT_EQ(lines(run({"--pixels", "half", "Hello"}).out).size(), (full + 1) / 2);
}

// The input has a Windows line end and a Unix one, and the argument has no line end after its last
// line. The art has to be the same in spite of both differences.
TEST(CliBanner, StandardInputLineByLineMatchesTheLinesAsArguments) {
    EXPECT_EQ(run({"--pixels", "quadrant"}, "Hi\r\nyou\n").out, run({"--pixels", "quadrant", "Hi\nyou"}).out);
}

TEST(CliBanner, TheTerminalsWidthIsTheDefaultLimit) {
    const std::string text = "Hello world again";
    // The terminal is 40 columns wide while $COLUMNS says 100, and the art is that of a width of
    // 40: a real terminal goes before the variable.
    EXPECT_EQ(run({text}, "", {40, "100", std::nullopt}).out, run({"-w", "40", text}).out);
    // These surroundings have $COLUMNS at 0, which like "-w 0" means no limit.
    EXPECT_EQ(run({"-w", "0", text}).out, run({text}).out);
}

// Without a terminal: $COLUMNS, else 80 columns; --width still decides. A
// $COLUMNS that cannot be used is said so on stderr, once, and 80 columns it is.
struct DefaultWidthCase {
    // No value stands for a variable that is not set, which is a different case from one set to
    // the empty string.
    std::optional<std::string> columns;
    std::string sameAs;   // the --width that gives the same art
    std::string warning = "";  // on stderr, where $COLUMNS is read
};

void PrintTo(const DefaultWidthCase& c, std::ostream* os) {
    *os << "COLUMNS=" << c.columns.value_or("(unset)");
}

class CliDefaultWidth : public ::testing::TestWithParam<DefaultWidthCase> {};

// The text is long enough to wrap at the smaller widths. The comparison run gets the width as an
// option, so a difference in the art means $COLUMNS led to another width.
TEST_P(CliDefaultWidth, WithoutATerminal) {
    const std::string text = "Hello world again and again";
    const Surroundings surroundings{std::nullopt, GetParam().columns, std::nullopt};
    const Result drawn = run({text}, "", surroundings);
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.out, run({"-w", GetParam().sameAs, text}).out);
    EXPECT_EQ(drawn.err, GetParam().warning);
    // Two lines of standard input make two banners but still a single warning, so it belongs to
    // the run and not to each line drawn.
    EXPECT_EQ(run({}, text + "\n" + text + "\n", surroundings).err, GetParam().warning);
    // Where the width comes from elsewhere, $COLUMNS is not read.
    for (const auto& args : {std::vector<std::string>{"-w", "30", text}, {"--panel", text}, {"--help"}})
        EXPECT_EQ(run(args, "", surroundings).err, "");
    // With a terminal of 40 columns an unusable $COLUMNS gives no warning, since its value is not
    // needed.
    EXPECT_EQ(run({text}, "", {40, GetParam().columns, std::nullopt}).err, "");
}

// These three pieces make up a warning: what is needed, the value in quotes, and what is used
// instead.
const std::string kNoNumber = "punctavo-cli: warning: $COLUMNS needs a number of columns, got ";
const std::string kOutOfRange = "punctavo-cli: warning: $COLUMNS needs 0 to 1000000 columns, got ";
const std::string kUsing80 = "; using 80 columns\n";

// An empty $COLUMNS counts as not set: 80 columns without a warning. A number must be the whole
// value, so "40x" is not read as 40. The line end in "4\n0" is shown as '?', which keeps the
// warning on one line. The value of twenty digits does not fit in 64 bits, and is still reported
// as out of range, not as something that is no number. 0 and 1000000 are the ends of the range and
// are taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliDefaultWidth,
    ::testing::Values(
        DefaultWidthCase{std::nullopt, "80"}, DefaultWidthCase{"50", "50"}, DefaultWidthCase{"0", "0"},
        DefaultWidthCase{"1000000", "1000000"}, DefaultWidthCase{"", "80"},
        DefaultWidthCase{"wide", "80", kNoNumber + "'wide'" + kUsing80},
        DefaultWidthCase{"40x", "80", kNoNumber + "'40x'" + kUsing80},
        DefaultWidthCase{"4\n0", "80", kNoNumber + "'4?0'" + kUsing80},
        DefaultWidthCase{"-3", "80", kOutOfRange + "'-3'" + kUsing80},
        DefaultWidthCase{"2000000", "80", kOutOfRange + "'2000000'" + kUsing80},
        DefaultWidthCase{"99999999999999999999", "80", kOutOfRange + "'99999999999999999999'" + kUsing80}));

// A line of any length is wrapped as it is drawn: no canvas ever holds it whole.
struct LongLineCase {
    std::vector<std::string> args;
    std::string line;
};

// Gives the line's size in place of its content, which may be more than a hundred thousand bytes.
void PrintTo(const LongLineCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << "'" << arg << "' ";
    *os << c.line.size() << " bytes";
}

class CliLongLine : public ::testing::TestWithParam<LongLineCase> {};

// The row count shows that the text was wrapped and drawn on, not cut off after the first block.
// Widths are taken in terminal columns because the art holds symbols of several bytes. The
// assertion ends the test at the first row that is too wide, where a mere expectation could print
// thousands.
TEST_P(CliLongLine, WrapsIntoBlocksThatFit) {
    auto args = GetParam().args;
    args.insert(args.end(), {"-w", "80", GetParam().line});
    const Result r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    EXPECT_GT(rows.size(), 100u);
    for (const auto& row : rows) ASSERT_LE(banners::terminalColumns(row), 80) << row;
}

// The first line is 12728 x 11 = 140,008 bytes. The second is turned by 100 tenths of a degree, so
// its blocks are not plain rows of upright text. The last has no spaces, which means breaks have
// to fall between characters.
INSTANTIATE_TEST_SUITE_P(Cases, CliLongLine,
                         ::testing::Values(LongLineCase{{}, repeat("dot matrix ", 12728)},
                                           LongLineCase{{"--angle", "100"}, repeat("dot matrix ", 55)},
                                           LongLineCase{{"-i", "#"}, repeat("点", 600)}));

// Standard input is read a part at a time; parts that cut a line, or a
// character in it, draw as the line given whole.
struct StreamCase {
    std::string encoding;
    std::string line;
};

// Prints the size alone; the line may hold bytes of code page 936, which are not valid UTF-8.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.encoding << ", " << c.line.size() << " bytes"; }

class CliLongInput : public ::testing::TestWithParam<StreamCase> {};

// The line is passed once through standard input and once as an argument with the same options.
// Full pixels show each pixel as a cell of its own, so a character damaged where two parts meet
// would be visible in the art.
TEST_P(CliLongInput, DrawsAsTheLineGivenWhole) {
    const std::vector<std::string> args{"--encoding=" + GetParam().encoding, "-w", "60", "--pixels", "full"};
    auto whole = args;
    whole.push_back(GetParam().line);
    const Result read = run(args, GetParam().line + "\n");
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, run(whole).out);
}

// The x in front shifts the characters behind it. In the last case the two-byte characters start
// at the odd offsets 1, 3, 5 and so on, so a part that ends after an even number of bytes, say
// 4096, cuts one of them in half. The cases with spaces have places to wrap; the others do not.
INSTANTIATE_TEST_SUITE_P(Cases, CliLongInput,
                         ::testing::Values(StreamCase{"utf-8", repeat("a点阵 ", 1200)},
                                           StreamCase{"utf-8", "x" + repeat("点", 2000)},
                                           StreamCase{"cp936", repeat("a\xB5\xE3\xD5\xF3 ", 1500)},
                                           StreamCase{"cp936", "x" + repeat("\xB5\xE3", 3000)}));

// Every line of a block as wide as the others, none wider than the limit,
// whatever the packing and however wide its symbols.
struct WidthCase {
    std::vector<std::string> args;
    // Passed as --width, and also the most columns a line may take when shown.
    std::int32_t width;
    std::int32_t ambiguousColumns = 1;  // as the terminal shows ▀ ▄ █
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << "'" << arg << "' ";
    *os << "in " << c.width;
}

// The columns a terminal shows the art's line in: only the East Asian
// ambiguous symbols among the art's own (the half blocks, the left half, the
// full block and the frame's box symbols) take `ambiguousColumns`.
std::int32_t shownColumns(const std::string& line, std::int32_t ambiguousColumns) {
    const std::u32string widened = U"▀▄▌█─│┌┐└┘";
    // Counts each ambiguous symbol as one column first; the loop then adds the difference for
    // those that the terminal widens. For "│█ │" and a width of 2 that is 4 columns and one more
    // for each of three symbols, 7 in all. With a width of 1 the loop adds nothing.
    std::int32_t columns = banners::terminalColumns(line, 1);
    for (const char32_t c : decodeUtf8(line))
        if (widened.find(c) != std::u32string::npos) columns += ambiguousColumns - 1;
    return columns;
}

class CliWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CliWidth, BlocksFitAndKeepOneWidth) {
    const WidthCase& c = GetParam();
    auto args = c.args;
    args.insert(args.end(), {"-w", std::to_string(c.width), "Dot matrix 点阵 banners wrap at spaces"});
    const Result r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // One entry for each block, where 0 means that its width is not known yet. An empty line
    // starts a new entry, the first line after it sets the width, and the lines that follow must
    // match it.
    std::vector<std::int32_t> blockWidths{0};
    for (const auto& line : lines(r.out)) {
        const std::int32_t columns = shownColumns(line, c.ambiguousColumns);
        EXPECT_LE(columns, c.width) << line;
        if (line.empty()) blockWidths.push_back(0);  // the blank row between blocks
        else if (blockWidths.back() == 0) blockWidths.back() = columns;
        else EXPECT_EQ(columns, blockWidths.back()) << line;
    }
    // A second entry is made by an empty line, so this shows the text was really wrapped into
    // several blocks at the case's width.
    EXPECT_GT(blockWidths.size(), 1u);
}

// Several widths are not a multiple of the cell, so the art has to stay below the limit: 41
// columns hold 20 cells of two columns, 40 in all. A frame takes its sides from the same limit,
// four columns where its symbols are two wide. The same braille arguments appear with both
// terminal widths, since braille symbols are not among the widened ones and must fit either way.
INSTANTIATE_TEST_SUITE_P(Cases, CliWidth,
                         ::testing::Values(WidthCase{{}, 40}, WidthCase{{}, 80}, WidthCase{{"--pixels", "braille"}, 12},
                                           WidthCase{{"--border"}, 40}, WidthCase{{"--border", "-i", "点"}, 31},
                                           WidthCase{{"--border", "--ambiguous-width", "2"}, 44, 2},
                                           WidthCase{{"--ambiguous-width", "2"}, 41, 2},
                                           WidthCase{{"--ambiguous-width", "2", "--pixels", "quadrant"}, 30, 2},
                                           WidthCase{{"--ambiguous-width", "2", "--pixels", "braille"}, 12, 2},
                                           WidthCase{{"--ambiguous-width", "2", "--pixels", "braille"}, 12, 1},
                                           WidthCase{{"--pixels", "quadrant"}, 20},
                                           WidthCase{{"-i", "点", "-b", "  "}, 50},
                                           WidthCase{{"-i", "#", "-b", "。"}, 31}));

// In a banner the narrower of the two symbols is padded with spaces to the
// wider, and the background defaults to spaces as wide as the ink: the
// columns line up. The window's grid keeps the symbols as typed.
struct SymbolCase {
    std::vector<std::string> typed;
    std::vector<std::string> same;  // the same art with the symbols padded by hand
};

void PrintTo(const SymbolCase& c, std::ostream* os) {
    for (const auto& arg : c.typed) *os << "'" << arg << "' ";
}

class CliSymbols : public ::testing::TestWithParam<SymbolCase> {};

// Both runs go through the same program, so the expected art is the one drawn when there is
// nothing left to pad.
TEST_P(CliSymbols, DrawLikeTheSymbolsPaddedByHand) {
    const Result typed = run(GetParam().typed);
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.out, run(GetParam().same).out);
}

// With "-b ." the ink stays the default "**", so the dot is padded to ". ". Width is measured in
// columns: "。" has three bytes but two columns, so "#" gets one space beside it. In the panel case
// the text is empty and just the background shows; the two inks differ in width, and equal output
// means the dot was not padded to match "##".
INSTANTIATE_TEST_SUITE_P(
    Cases, CliSymbols,
    ::testing::Values(SymbolCase{{"-i", "#", "Hello"}, {"-i", "#", "-b", " ", "Hello"}},
                      SymbolCase{{"-i", "点", "Hi"}, {"-i", "点", "-b", "  ", "Hi"}},
                      SymbolCase{{"-b", ".", "Hi"}, {"-i", "**", "-b", ". ", "Hi"}},
                      SymbolCase{{"-i", "#", "-b", "..", "Hi"}, {"-i", "# ", "-b", "..", "Hi"}},
                      SymbolCase{{"-i", "#", "-b", "。", "-w", "9", "Hi"}, {"-i", "# ", "-b", "。", "-w", "9", "Hi"}},
                      SymbolCase{{"--panel", "-r", "1", "-c", "3", "-i", "##", "-b", ".", ""},
                                 {"--panel", "-r", "1", "-c", "3", "-i", "#", "-b", ".", ""}}));

// Where the terminal shows the block symbols two columns wide, every cell
// takes two columns: a blank one is two spaces.
TEST(CliBanner, AmbiguousWidthTwoPadsEveryCellToTwoColumns) {
    const auto narrow = lines(run({"Hi"}).out);
    const auto wide = lines(run({"--ambiguous-width", "2", "Hi"}).out);
    ASSERT_EQ(wide.size(), narrow.size());
    for (std::size_t row = 0; row < wide.size(); ++row) {
        std::string padded;
        // Goes through the narrow art character by character. A block symbol is kept as it is,
        // because the terminal itself shows it in two columns, while a space is doubled, as it
        // would take one.
        for (const char32_t c : decodeUtf8(narrow[row])) padded += encodeUtf8(std::u32string(1, c)) + (c == U' ' ? " " : "");
        EXPECT_EQ(wide[row], padded);
    }
}

// A tab moves on to the next multiple of eight space widths; other control
// characters are left out. In a face whose letters are as wide as a space,
// that is where the spaces typed by hand end too.
struct ControlCase {
    std::string text;
    std::string same;
};

// Prints the text with its control characters escaped, so a failing case does not send a raw
// escape to the terminal.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class CliControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(CliControls, DrawLikeTheTextTypedByHand) {
    // In this monospaced face a letter is as wide as a space, so tab stops fall at every eighth
    // character. Width 0 keeps a long gap from being wrapped.
    const std::vector<std::string> face{"--font", "DejaVu Sans Mono", "-i", "#", "-w", "0"};
    auto typed = face, same = face;
    typed.push_back(GetParam().text);
    same.push_back(GetParam().same);
    const Result r = run(typed);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run(same).out);
}

// After "a" the next stop is column 8, so the tab equals 7 spaces. After eight letters the text is
// already at a stop, and the tab goes on to 16, 8 spaces further. Two tabs after "a" end at 16,
// which is 15 spaces. The last case holds the control characters U+0085 and U+009F, two bytes each
// in UTF-8, which must leave no trace either.
INSTANTIATE_TEST_SUITE_P(Cases, CliControls,
                         ::testing::Values(ControlCase{"a\tb", "a       b"}, ControlCase{"abcdefgh\tb", "abcdefgh        b"},
                                           ControlCase{"a\t\tb", "a               b"},
                                           ControlCase{"a\x01\x1b\vb\f\x7f", "ab"},
                                           ControlCase{"\xc2\x85x\xc2\x9f", "x"}));

// The rightmost `width` columns of the art, without the rows that have no ink.
std::vector<std::string> rightColumns(const std::string& art, std::size_t width) {
    std::vector<std::string> kept;
    for (const auto& line : lines(art)) {
        // std::min guards lines shorter than the width: without it the subtraction would wrap
        // round to a huge position and substr would throw. Positions are bytes, so the art has to
        // be drawn in symbols of one byte.
        const std::string right = line.substr(line.size() - std::min(width, line.size()));
        if (right.find('#') != std::string::npos) kept.push_back(right);
    }
    return kept;
}

// The x comes first and so stands on the left, with the Hebrew word at the right edge. Cutting off
// as many columns as the word takes alone must give the same picture. Letters in the wrong order,
// or a word put before the x, would change it.
TEST(CliBidi, RightToLeftWordBesideLatinIsDrawnAsAlone) {
    const std::vector<std::string> symbols{"--font", "DejaVu Sans", "-i", "#", "-b", "."};
    auto alone = symbols, mixed = symbols;
    alone.push_back("שם");
    mixed.push_back("x שם");
    const auto word = lines(run(alone).out);
    ASSERT_FALSE(word.empty());
    EXPECT_EQ(rightColumns(run(mixed).out, word.front().size()), word);
}

// Colour names in any case, the CSS keywords, #rgb; the terminal's depth
// from COLORTERM or --color-depth; NO_COLOR; gradients and backgrounds.
struct ColourCase {
    std::vector<std::string> args;
    Surroundings surroundings;
    // Each is what stands between the escape's "[" and its "m". An empty list means that no code
    // may be there: the output must then be that of a run without options.
    std::vector<std::string> codes;  // SGR sequences the output holds
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << "'" << arg << "' ";
    *os << "COLORTERM=" << c.surroundings.colourTerm.value_or("") << (c.surroundings.noColour ? " NO_COLOR=1" : "");
}

class CliColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CliColour, WritesTheCodes) {
    auto args = GetParam().args;
    args.push_back("Hi");
    const Result r = run(args, "", GetParam().surroundings);
    ASSERT_EQ(r.status, 0) << r.err;
    // Looks for each code anywhere in the output; further codes do not make the test fail.
    for (const auto& code : GetParam().codes) EXPECT_NE(r.out.find("\x1b[" + code + "m"), std::string::npos) << code;
    if (GetParam().codes.empty()) {
        // Comparing the whole output is stricter than looking for escapes, as it also catches a
        // change of the art itself.
        EXPECT_EQ(r.out, run({"Hi"}).out);
    }
}

const Surroundings kTrueColour{std::nullopt, "0", "truecolor"};
// The last member is the one set for NO_COLOR. COLORTERM promises full colour at the same time, so
// a case with these surroundings shows which of the two wins.
const Surroundings kNoColour{std::nullopt, "0", "truecolor", true};

// Without COLORTERM the colour is one of 256, numbered 16 + 36 x red + 6 x green + blue with steps
// from 0 to 5: red is 16 + 180 = 196. Navy's blue of 128 is nearest to step 2, which is 135, and
// gives 18. With 16 colours red becomes 91, the bright red. A gradient must contain both of its
// end colours, and a background must be followed by the reset code 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliColour,
    ::testing::Values(ColourCase{{"--color", "RED"}, kTrueColour, {"38;2;255;0;0"}},
                      ColourCase{{"--color", "#F00"}, kTrueColour, {"38;2;255;0;0"}},
                      ColourCase{{"--color", "Grey"}, kTrueColour, {"38;2;128;128;128"}},
                      ColourCase{{"--color", "rebeccapurple"}, kTrueColour, {"38;2;102;51;153"}},
                      ColourCase{{"--color", "red"}, kNoLimit, {"38;5;196"}},
                      ColourCase{{"--color", "red", "--color-depth", "16"}, kTrueColour, {"91"}},
                      ColourCase{{"--color", "navy", "--color-depth", "256"}, kTrueColour, {"38;5;18"}},
                      ColourCase{{"--color", "red:blue"}, kTrueColour, {"38;2;255;0;0", "38;2;0;0;255"}},
                      ColourCase{{"--background-color", "blue"}, kTrueColour, {"48;2;0;0;255", "0"}},
                      ColourCase{{"--color", "red"}, kNoColour, {}},
                      ColourCase{{"--color", "red", "--background-color", "blue"}, kNoColour, {}}));

// The text is the HTML page's and the SVG picture's title and text alternative.
TEST(CliFormats, TextIsTheTitleAndTheTextAlternative) {
    // The quotes have to be escaped because the text also stands in an attribute, where a bare one
    // would end the value. The ampersand is escaped once: a second pass would turn "&lt;" into
    // "&amp;lt;".
    const std::string escaped = "&lt;Hi &amp; &quot;you&quot;&gt;";
    const std::string page = run({"--format", "html", "<Hi & \"you\">"}).out;
    EXPECT_NE(page.find("<title>" + escaped + "</title>"), std::string::npos);
    EXPECT_NE(page.find("<pre role=\"img\" aria-label=\"" + escaped + "\">"), std::string::npos);
    const std::string picture = run({"--format", "svg", "<Hi & \"you\">"}).out;
    // The title has to be the first thing after the opening tag, so both are looked for as one
    // string.
    EXPECT_NE(picture.find(" role=\"img\" aria-label=\"" + escaped + "\">\n<title>" + escaped + "</title>"),
              std::string::npos);
    // Standard input is drawn as it is read, after the page has begun: the title is the tool's.
    EXPECT_NE(run({"--format", "html"}, "Hi\n").out.find("<title>punctavo-cli</title>\n"), std::string::npos);
}

// A PNG's size and its pixels, four bytes each: red, green, blue and alpha.
struct Picture {
    // Both stay 0 when the bytes could not be decoded.
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// The version must be set before libpng reads the header, and the format after that, because the
// buffer's size is worked out from both the dimensions and the format. A row stride of 0 means
// rows without gaps. Failures return an empty picture, so a caller must check the size before it
// looks at a pixel.
Picture decodedPng(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    return {image.width, image.height, pixels};
}

// A PNG image: a square of --scale pixels for every pixel of the art, the
// ink opaque in its colour, the background transparent.
TEST(CliFormats, PngHasAnOpaqueSquareForEveryInkPixel) {
    const Result png = run({"--format", "png", "--scale", "3", "--color", "#102030", "Hi"});
    ASSERT_EQ(png.status, 0) << png.err;
    const Picture image = decodedPng(png.out);
    const std::vector<std::uint8_t>& pixels = image.pixels;

    const auto art = lines(run({"--pixels", "full", "-i", "#", "-b", ".", "Hi"}).out);
    // Asserted, not expected, because the loop below finds pixels and rows of art by these sizes.
    // The art's lines have one byte for each pixel, so their length is its width.
    ASSERT_EQ(image.width, art.front().size() * 3);
    ASSERT_EQ(image.height, art.size() * 3);
    for (std::uint32_t y = 0; y < image.height; ++y)
        for (std::uint32_t x = 0; x < image.width; ++x) {
            // Four bytes for each pixel, row after row. With a scale of 3 the pixel at x = 4, y =
            // 7 belongs to the art's column 1 in row 2.
            const std::uint8_t* pixel = &pixels[(y * image.width + x) * 4];
            const bool ink = art[y / 3][x / 3] == '#';
            // The alpha byte is checked for each pixel, while the colour is checked for ink alone:
            // the colour under a transparent pixel does not show.
            EXPECT_EQ(pixel[3], ink ? 0xFF : 0x00) << x << ", " << y;
            if (ink) {
                EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), (std::vector<int>{0x10, 0x20, 0x30}));
            }
        }
}

// As a text of no ink is no text and an SVG of 0 x 0 pixels, it is a PNG of
// one pixel of the background, which libpng's least image is.
struct NoArtCase {
    std::vector<std::string> args;
    std::string input;
    // Red, green, blue and alpha of the single pixel expected.
    std::vector<std::uint8_t> pixel;
};

void PrintTo(const NoArtCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << "'" << arg << "' ";
    *os << "with " << c.input.size() << " bytes of input";
}

class CliPngOfNoArt : public ::testing::TestWithParam<NoArtCase> {};

// The scale of 4 must have no effect here: the result is one pixel, not a square of 4 x 4. An
// empty picture from a failed decoding would have the size 0 and fail the first check.
TEST_P(CliPngOfNoArt, IsOnePixelOfTheBackground) {
    std::vector<std::string> args{"--format", "png", "--scale", "4"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Result png = run(args, GetParam().input);
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(png.err, "");
    const Picture image = decodedPng(png.out);
    EXPECT_EQ(image.width, 1u);
    EXPECT_EQ(image.height, 1u);
    EXPECT_EQ(image.pixels, GetParam().pixel);
}

// White with an alpha of 0; the colour counts too, since the test compares all four bytes.
const std::vector<std::uint8_t> kTransparent{0xFF, 0xFF, 0xFF, 0x00};

// The cases without arguments of their own read standard input, once empty and once with blank
// lines; the others give the text as an argument. With a background colour the pixel is opaque
// navy, so the picture is not simply replaced by a transparent one.
INSTANTIATE_TEST_SUITE_P(Cases, CliPngOfNoArt,
                         ::testing::Values(NoArtCase{{""}, "", kTransparent}, NoArtCase{{" "}, "", kTransparent},
                                           NoArtCase{{}, "", kTransparent}, NoArtCase{{}, "\n \n\n", kTransparent},
                                           NoArtCase{{"--background-color", "navy", " "}, "", {0, 0, 0x80, 0xFF}}));

// A PBM likewise: one background bit.
TEST(CliPbmOfNoArt, IsOnePixelOfTheBackground) {
    for (const std::string input : {"", " \n"}) {
        const Result pbm = run({"--format", "pbm"}, input);
        ASSERT_EQ(pbm.status, 0) << pbm.err;
        // The zero byte is added as a character, because a string literal would end at it. A row
        // is filled up to a whole byte, so one pixel takes eight bits; in this format 0 is white.
        EXPECT_EQ(pbm.out, std::string("P4\n1 1\n") + '\0');
    }
}

TEST(CliInfo, VersionAndFontList) {
    const Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 matches at the start and nowhere else, so the line has to begin with
    // the program's name.
    EXPECT_EQ(version.out.rfind("punctavo-cli ", 0), 0u);
    EXPECT_EQ(lines(version.out).size(), 1u);
    const Result fonts = run({"--list-fonts"});
    EXPECT_EQ(fonts.status, 0);
    // The line end is part of the search, so a longer name such as one that goes on with "Mono"
    // does not satisfy it.
    EXPECT_NE(fonts.out.find("DejaVu Sans\n"), std::string::npos);
}

// The value lists the help, the errors and the bash completion share.
TEST(CliInfo, ListValuesPrintsWhatAnOptionTakes) {
    EXPECT_EQ(run({"--list-values", "pixels"}).out, "full\nhalf\nquadrant\nbraille\n");
    // The lists contain each accepted spelling, so "centre" is there beside "center".
    EXPECT_EQ(run({"--list-values", "align"}).out, "left\ncenter\ncentre\nright\n");
    const auto colours = lines(run({"--list-values", "color"}).out);
    EXPECT_EQ(colours.front(), "rainbow");
    EXPECT_NE(std::find(colours.begin(), colours.end(), "grey"), colours.end());
    // The option list includes --fit, which the help does not mention.
    const auto options = lines(run({"--list-values", "options"}).out);
    for (const char* option : {"--fit", "--center", "--background-color", "--panel"})
        EXPECT_NE(std::find(options.begin(), options.end(), option), options.end()) << option;
}

// Each comment style, a tab, and the languages that write it; the styles are the option's choices.
TEST(CliInfo, ListValuesGivesEachCommentStyleWithItsLanguages) {
    const auto styles = lines(run({"--list-values", "comment"}).out);
    const std::size_t index = punctavo_option_find("comment");
    // The library's own table gives the number and the order of the styles. This must hold before
    // the fixed positions below are read, and a style added to the library fails here unless the
    // list offers it too.
    ASSERT_EQ(styles.size(), punctavo_option_choice_count(index));
    for (std::size_t i = 0; i < styles.size(); ++i)
        EXPECT_EQ(styles[i].substr(0, styles[i].find('\t')), punctavo_option_choice(index, i));
    // The positions are those of the library's choices, counted from 0. A style put in front of
    // these moves them, and the numbers here have to move with it.
    EXPECT_EQ(styles[2], "hash\tshell, Python, Ruby, Perl, YAML, TOML, R, Makefiles");
    EXPECT_EQ(styles[9], "docstring\tPython");
}

TEST(CliInfo, HelpLeavesOutOnlyFit) {
    const std::string help = run({"--help"}).out;
    EXPECT_EQ(help.find("--fit"), std::string::npos);
    EXPECT_NE(help.find("--list-values OPTION"), std::string::npos);
    // The option is still accepted and changes nothing, so command lines that use it keep working.
    EXPECT_EQ(run({"--fit", "Hi"}).out, run({"Hi"}).out);
}

// Every option of the library is one of punctavo-cli's, in its help, its man
// page and its value lists.
TEST(CliInfo, OffersEveryLibraryOption) {
    const std::string help = run({"--help"}).out;
    const auto options = lines(run({"--list-values", "options"}).out);
    std::ifstream manFile(PUNCTAVO_TEST_DATA "/../../../man/punctavo-cli.1");
    const std::string man((std::istreambuf_iterator<char>(manFile)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as empty text; this reports it once instead of as a
    // missing entry for each option.
    ASSERT_FALSE(man.empty());
    for (std::size_t i = 0; i < punctavo_option_count(); ++i) {
        std::string name = punctavo_option_name(i);
        // The library joins words with underscores and the command line with dashes: max_pixels
        // becomes --max-pixels.
        std::replace(name.begin(), name.end(), '_', '-');
        // The space after the name keeps a longer option from standing in for it, as --color-depth
        // would for --color.
        EXPECT_NE(help.find("--" + name + " "), std::string::npos) << name;
        EXPECT_NE(std::find(options.begin(), options.end(), "--" + name), options.end()) << name;
        std::string escaped;
        // Man pages write a dash as "\-", so --max-pixels is looked for as "\-\-max\-pixels".
        for (const char c : "--" + name) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find(escaped), std::string::npos) << name;
    }
}

// Every format of the library's table is in the help, the value list and the man page.
TEST(CliInfo, OffersEveryLibraryFormat) {
    const std::string help = run({"--help"}).out;
    const auto formats = lines(run({"--list-values", "format"}).out);
    std::ifstream manFile(PUNCTAVO_TEST_DATA "/../../../man/punctavo-cli.1");
    const std::string man((std::istreambuf_iterator<char>(manFile)), std::istreambuf_iterator<char>());
    std::vector<std::string> table;
    for (const punctavo::Format& format : punctavo::formats()) {
        table.push_back(format.name);
        EXPECT_NE(help.find(format.name), std::string::npos) << format.name;
        // Looks for a line that holds the format's name in bold and nothing else; a name as short
        // as "c" would be found in any prose.
        EXPECT_NE(man.find("\n.B " + format.name + "\n"), std::string::npos) << format.name;
    }
    // The vectors are compared whole, so the order and the absence of extra formats are checked
    // together with the names.
    EXPECT_EQ(formats, table);
}

TEST(CliInfo, ShortAndLongHelpAreTheSamePage) {
    EXPECT_EQ(run({"-h"}).out, run({"--help"}).out);
}

struct UsageCase {
    std::vector<std::string> args;
    // Without the program's name in front and the line end after it, which the test adds.
    std::string message;  // the whole of standard error
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << "'" << arg << "' ";
}

class CliUsage : public ::testing::TestWithParam<UsageCase> {};

// Standard output has to be empty, so the error is found before anything is drawn. As the whole of
// standard error is compared, a second message would fail the test too.
TEST_P(CliUsage, IsOneLineOnStderrAndStatusTwo) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err, "punctavo-cli: " + GetParam().message + "\n");
}

// When several options are wrong the first is reported, and "--rows=" followed by "5" is an empty
// value, with 5 as the text. 4294967297 is 2^32 + 1 and would become 1 in 32 bits; the range
// message shows it was checked before any narrowing. A line end shows as '?' in a bad number and
// as an escape in a bad symbol, so each message stays one line. A width is compared with a cell's
// columns: "##" needs 2 and does not fit in 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        UsageCase{{"--no-such-option"}, "unknown option '--no-such-option' (see --help)"},
        UsageCase{{"-x"}, "unknown option '-x' (see --help)"},
        UsageCase{{"-x", "--no-such-option"}, "unknown option '-x' (see --help)"},
        UsageCase{{"--rows"}, "option --rows needs a value"},
        UsageCase{{"--rows=", "5"}, "option --rows needs a number, got ''"},
        UsageCase{{"--font=", "DejaVu Sans"}, "option --font needs a face name"},
        UsageCase{{"--rows", "abc"}, "option --rows needs a number, got 'abc'"},
        UsageCase{{"-c", ""}, "option --columns needs a number, got ''"},
        UsageCase{{"--size", "big"}, "option --size needs a number, got 'big'"},
        UsageCase{{"-s", "0", "x"}, "option --size needs 1 to 1638 points, got '0'"},
        UsageCase{{"--size=-5", "x"}, "option --size needs 1 to 1638 points, got '-5'"},
        UsageCase{{"--angle", "x"}, "option --angle needs a number, got 'x'"},
        // Numbers are checked as typed: the window's wrapping of large counts is the window's.
        UsageCase{{"-r", "4294967297", "-c", "1", "x"}, "option --rows needs 0 to 2147483647 rows, got '4294967297'"},
        UsageCase{{"--scale", "4294967297", "--format", "svg", "x"}, "option --scale needs 1 to 1024 pixels, got '4294967297'"},
        UsageCase{{"--size", "1639", "x"}, "option --size needs 1 to 1638 points, got '1639'"},
        UsageCase{{"--angle", "-3601", "x"}, "option --angle needs -3600 to 3600 tenths of a degree, got '-3601'"},
        UsageCase{{"--spacing", "2049", "x"}, "option --spacing needs -2048 to 2048 pixels, got '2049'"},
        UsageCase{{"-w", "1000001", "x"}, "option --width needs 0 to 1000000 columns, got '1000001'"},
        UsageCase{{"--bold=1"}, "option --bold takes no value"},
        UsageCase{{"--bold=yes"}, "option --bold takes no value"},
        UsageCase{{"--bold=", "x"}, "option --bold takes no value"},
        UsageCase{{"--border=", "x"}, "option --border takes no value"},
        UsageCase{{"--crlf=", "x"}, "option --crlf takes no value"},
        UsageCase{{"--center="}, "option --center takes no value"},
        UsageCase{{"--panel=", "x"}, "option --panel takes no value"},
        UsageCase{{"--fit="}, "option --fit takes no value"},
        UsageCase{{"--list-fonts="}, "option --list-fonts takes no value"},
        UsageCase{{"--help="}, "option --help takes no value"},
        UsageCase{{"--version="}, "option --version takes no value"},
        UsageCase{{"--list-values"}, "option --list-values needs a value"},
        UsageCase{{"x", "--list-values"}, "option --list-values needs a value"},
        UsageCase{{"--sample"}, "option --sample needs a value"},
        UsageCase{{"--encoding"}, "option --encoding needs a value"},
        UsageCase{{"--encoding=latin1"}, "unknown encoding 'latin1' (use utf-8 or cp936)"},
        UsageCase{{"--font", ""}, "option --font needs a face name"},
        UsageCase{{"--fit", "-r", "3", "x"},
                  "--fit chooses the rows and columns itself; leave out --rows and --columns"},
        UsageCase{{"--rows", "a\nb"}, "option --rows needs a number, got 'a?b'"},
        UsageCase{{"--font", "No Such Face 42", "x"}, "unknown font face 'No Such Face 42' (see --list-fonts)"},
        UsageCase{{"--pixels", "sixel", "x"}, "option --pixels needs full, half, quadrant or braille, got 'sixel'"},
        UsageCase{{"--format", "pdf", "x"}, "option --format needs text, ansi, irc, html, svg, png, pbm, c, xbm or json, got 'pdf'"},
        UsageCase{{"--align", "middle", "x"}, "option --align needs left, center, centre or right, got 'middle'"},
        UsageCase{{"--color", "#12345", "x"},
                  "option --color: unknown colour '#12345' (use a CSS colour name, #rgb, #rrggbb, rainbow or FROM:TO; see "
                  "--list-values color)"},
        UsageCase{{"--color", "red:nope", "x"},
                  "option --color: unknown colour 'red:nope' (use a CSS colour name, #rgb, #rrggbb, rainbow or FROM:TO; see "
                  "--list-values color)"},
        UsageCase{{"--background-color", "rainbow", "x"},
                  "option --background-color: unknown colour 'rainbow' (use a CSS colour name, #rgb or #rrggbb; see "
                  "--list-values background-color)"},
        UsageCase{{"x", "--color"}, "option --color needs a colour, e.g. --color red (see --list-values color)"},
        UsageCase{{"--background-color"},
                  "option --background-color needs a colour, e.g. --background-color red (see --list-values color)"},
        UsageCase{{"--color-depth", "8", "x"}, "option --color-depth needs 24, 256 or 16, got '8'"},
        UsageCase{{"-w", "-1", "x"}, "option --width needs 0 to 1000000 columns, got '-1'"},
        UsageCase{{"--width", "wide", "x"}, "option --width needs a number, got 'wide'"},
        UsageCase{{"-w", "1", "-i", "##", "Hello"},
                  "a width of 1 column is narrower than one cell of 2 columns (see --width)"},
        UsageCase{{"-w", "3", "-b", "点点", "Hello"},
                  "a width of 3 columns is narrower than one cell of 4 columns (see --width)"},
        UsageCase{{"-i", "a\nb", "x"}, "option --ink needs a symbol that prints, got 'a\\nb'"},
        UsageCase{{"--ink", "\t", "x"}, "option --ink needs a symbol that prints, got '\\t'"},
        UsageCase{{"--ink", "\x1b[31m#", "x"}, "option --ink needs a symbol that prints, got '\\x1b[31m#'"},
        UsageCase{{"-i", "\u200b", "x"}, "option --ink needs a symbol that prints, got '\\u200b'"},
        UsageCase{{"-r", "3", "-b", "\u0301", "x"}, "option --background needs a symbol that prints, got '\\u0301'"},
        UsageCase{{"-b", "\t", "x"}, "option --background needs a symbol that prints, got '\\t'"},
        // A banner's cells need symbols that take columns; only the window's grid may draw nothing.
        UsageCase{{"--ink", "", "x"}, "option --ink needs a symbol that prints, got ''"},
        UsageCase{{"--ink=", "-b", ".", "x"}, "option --ink needs a symbol that prints, got ''"},
        UsageCase{{"-b", "", "x"}, "option --background needs a symbol that prints, got ''"},
        UsageCase{{"--list-fonts", "--sample", "Ab", "-i", ""}, "option --ink needs a symbol that prints, got ''"},
        UsageCase{{"--ink", "#", "--pixels", "braille", "x"},
                  "--ink and --background are the symbols of --pixels full; leave out --pixels braille"},
        UsageCase{{"-r", "3", "--pixels", "half", "x"},
                  "the window's grid (--panel, --rows, --columns) has one symbol per pixel; leave out --pixels half"},
        UsageCase{{"--panel", "-w", "40", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --width"},
        UsageCase{{"-c", "9", "--align", "right", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --align"},
        UsageCase{{"--fit", "--panel", "x"}, "--fit and --panel are two different jobs; choose one"},
        UsageCase{{"--center", "--right", "x"}, "--align, --center and --right each choose the alignment; give one"},
        UsageCase{{"--align", "left", "--center", "x"},
                  "--align, --center and --right each choose the alignment; give one"},
        UsageCase{{"--panel", "--flop", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --flop"},
        UsageCase{{"--panel", "--right", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --right"},
        UsageCase{{"--format", "svg", "--pixels", "half", "x"},
                  "--pixels does not apply to --format svg, which draws every pixel"},
        UsageCase{{"--format", "svg", "-b", ".", "x"},
                  "--ink and --background do not apply to --format svg, which draws every pixel"},
        UsageCase{{"--format", "text", "--color", "red", "x"},
                  "--color and --background-color need --format ansi, irc, html, svg or png"},
        UsageCase{{"--format", "html", "--crlf", "x"}, "--crlf applies to --format text, ansi and irc only"},
        UsageCase{{"--gradient", "vertical", "x"}, "--gradient is the way the ink's colour runs; it needs --color"},
        UsageCase{{"--gradient", "up", "--color", "red:blue", "x"},
                  "option --gradient needs horizontal or vertical, got 'up'"},
        UsageCase{{"--panel", "-p", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --paragraph"},
        UsageCase{{"--scale", "4", "x"}, "--scale applies to --format svg, png and pbm only"},
        UsageCase{{"--format", "svg", "--border", "x"},
                  "--border does not apply to --format svg, which draws every pixel"},
        UsageCase{{"--panel", "--spacing", "2", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --spacing"},
        UsageCase{{"-r", "4", "--border", "x"},
                  "the window's grid (--panel, --rows, --columns) is printed as it is; leave out --border"},
        UsageCase{{"--format", "png", "--scale", "0", "x"}, "option --scale needs 1 to 1024 pixels, got '0'"},
        UsageCase{{"--format", "png", "-i", "#", "x"},
                  "--ink and --background do not apply to --format png, which draws every pixel"},
        UsageCase{{"--encoding=cp936", "--pixels", "braille", "x"},
                  "code page 936 has no block or braille symbols: --encoding=cp936 writes --pixels full; leave "
                  "out --pixels braille"},
        UsageCase{{"--sample", "Ab"}, "--sample goes with --list-fonts"},
        UsageCase{{"--font", "slant", "--size", "12", "Hi"}, "--size applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--pixel-size", "12", "Hi"}, "--pixel-size applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--bold", "Hi"}, "--bold applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--italic", "Hi"}, "--italic applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--underline", "Hi"}, "--underline applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--strikeout", "Hi"}, "--strikeout applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--angle", "10", "Hi"}, "--angle applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--spacing", "1", "Hi"}, "--spacing applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--pixels", "full", "Hi"}, "--pixels applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--ink", "#", "Hi"}, "--ink applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--font", "slant", "--background", ".", "Hi"}, "--background applies to outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--layout", "fitted", "Hi"}, "--layout applies to FIGlet fonts only"},
        UsageCase{{"--vertical-layout", "smushed", "Hi"}, "--vertical-layout applies to FIGlet fonts only"},
        UsageCase{{"--font", "slant", "--layout", "squeezed", "Hi"}, "option --layout needs font, full, fitted, smushed or overlapped, got 'squeezed'"},
        UsageCase{{"--font", "slant", "--panel", "Hi"}, "the window's panel draws outline fonts, and 'slant' is a FIGlet font"},
        UsageCase{{"--list-values", "bold"},
                  "no value list for 'bold' (use align, ambiguous-width, background-color, bit-order, color, "
                  "color-depth, comment, encoding, export-font, format, gradient, layout, options, pixels, scan, "
                  "vertical-layout)"},
        UsageCase{{"--list-fonts", "--sample", "Ab", "--format", "svg"},
                  "--sample writes the faces' names, which --format svg cannot show"},
        // A comment holds plain text, and the bytes' layout and the array's name are the displays' formats'.
        UsageCase{{"--comment", "c", "--color", "red", "x"},
                  "--comment and --color do not go together: a comment holds text without colours"},
        UsageCase{{"--comment", "hash", "--background-color", "navy", "x"},
                  "--comment and --background-color do not go together: a comment holds text without colours"},
        UsageCase{{"--comment", "c", "--format", "html", "x"},
                  "--comment and --format html do not go together: a comment holds --format text"},
        UsageCase{{"--comment", "c", "--format", "c", "x"},
                  "--comment and --format c do not go together: a comment holds --format text"},
        UsageCase{{"--comment", "pascal", "x"},
                  "option --comment needs c, c-line, hash, dash, semicolon, percent, quote, rem, html, docstring, "
                  "framed or framed-hash, got 'pascal'"},
        UsageCase{{"--scan", "columns", "x"}, "--scan applies to --format c and json only"},
        UsageCase{{"--format", "xbm", "--bit-order", "msb", "x"}, "--bit-order applies to --format c and json only"},
        UsageCase{{"--format", "json", "--name", "art", "x"}, "--name applies to --format c and xbm only"},
        UsageCase{{"--format", "c", "--name", "2nd", "x"},
                  "option --name needs a C identifier (letters, digits and _, not a digit first), got '2nd'"},
        UsageCase{{"--format", "c", "--name", "int", "x"},
                  "option --name needs a C identifier, got the keyword 'int'"},
        UsageCase{{"--format", "c", "--scale", "2", "x"}, "--scale applies to --format svg, png and pbm only"}));

// The window's font chooser takes up to 1638 points; the panel job takes the same.
TEST(CliPanel, TakesTheFontChoosersLargestSize) {
    // The two sizes must give the same grid of 4 x 4 cells, and the run with the larger one must
    // end without an error.
    const Result r = run({"--panel", "--size", "1638", "-r", "4", "-c", "4", "Ab"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run({"--panel", "--size", "1536", "-r", "4", "-c", "4", "Ab"}).out);
}

// Within every option's range, a line too large to draw whole is wrapped at
// the width like any other, a too-wide word broken between its characters.
struct LargeLineCase {
    // Used as the test's name as well, so it has to be unique and free of spaces.
    std::string name;
    std::vector<std::string> args;
    std::string input;
};

void PrintTo(const LargeLineCase& c, std::ostream* os) { *os << c.name; }

class CliLargeLine : public ::testing::TestWithParam<LargeLineCase> {};

// Standard error must be empty, so wrapping a line that is too large is not worth even a warning.
// Characters are counted, not bytes; with the default half blocks a character takes one column, so
// 80 of them fill the width.
TEST_P(CliLargeLine, IsDrawnAtTheWidth) {
    const Result r = run(GetParam().args, GetParam().input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto rows = lines(r.out);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) ASSERT_LE(decodeUtf8(row).size(), 80u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliLargeLine,
    ::testing::Values(LargeLineCase{"LongWordAtTheLargestSize", {"-s", "1638", "-w", "80"}, std::string(100, 'x') + "\n"},
                      LargeLineCase{"TurnedWithTheMostNegativeSpacing",
                                    {"--angle", "450", "--spacing", "-2048", "-w", "80", "Hello World"},
                                    ""}),
    [](const auto& info) { return info.param.name; });

// Without a width to wrap at, the message says how large the line is and what draws it.
TEST(CliLargeLine, TooLargeWithoutAWidthSaysWhatDrawsIt) {
    // The angle, spacing and text are those of the turned case above, which draws with a width of
    // 80; here there is no place to wrap. 14438 x 14439 is about 208 million pixels, some three
    // times the 67108864 allowed.
    const Result r = run({"--angle", "450", "--spacing", "-2048", "-w", "0", "Hello World"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "punctavo-cli: the text is too large to draw: a line of 14438 x 14439 pixels is more than the 67108864 "
              "drawn at once; a smaller size or spacing, or a width to wrap at, draws it\n");
}

// The rows a packing pairs into cells are counted from the baseline, not from
// the block's top ink: the H that starts each text is the same cells in all of
// them, its rows at the bottom (none of the texts reaches below the baseline).
struct SameLetterCase {
    std::string pixels;
    std::string text;
};

void PrintTo(const SameLetterCase& c, std::ostream* os) { *os << c.pixels << " '" << c.text << "'"; }

class CliSameLetter : public ::testing::TestWithParam<SameLetterCase> {};

// The H is compared at the left edge and from the bottom up. If pixel rows were paired from the
// top ink, a taller letter in the text could shift the pairs by a row and change the H's symbols.
TEST_P(CliSameLetter, PacksAsTheLetterAlone) {
    const auto letter = lines(run({"--pixels", GetParam().pixels, "H"}).out);
    const auto art = lines(run({"--pixels", GetParam().pixels, GetParam().text}).out);
    ASSERT_FALSE(letter.empty());
    // Also needed by the subtraction below, which is unsigned and would wrap round if the art had
    // fewer rows than the letter.
    ASSERT_GE(art.size(), letter.size());
    const std::size_t columns = decodeUtf8(letter.front()).size();
    for (std::size_t row = 0; row < letter.size(); ++row) {
        // Skips the rows that the text has above the letter: with 12 rows of art and 10 of the
        // letter, row 0 is compared with row 2. The row is decoded first so that the cut falls
        // between cells and not inside a symbol's bytes.
        const std::u32string cells = decodeUtf8(art[art.size() - letter.size() + row]).substr(0, columns);
        EXPECT_EQ(encodeUtf8(cells), letter[row]) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CliSameLetter,
                         ::testing::Values(SameLetterCase{"half", "Hi"}, SameLetterCase{"half", "Hello World"},
                                           SameLetterCase{"quadrant", "Hi"},
                                           SameLetterCase{"quadrant", "Hello World"},
                                           SameLetterCase{"braille", "Hi"},
                                           SameLetterCase{"braille", "Hello World"}));

// --font takes a generic family, a family and its style, a face's full name or a font file.
struct FaceCase {
    std::vector<std::string> typed;
    std::vector<std::string> same;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    for (const auto& arg : c.typed) *os << "'" << arg << "' ";
}

class CliFaces : public ::testing::TestWithParam<FaceCase> {};

// Draws the same two letters with both ways of naming the face.
TEST_P(CliFaces, DrawLikeTheFamilyTheyName) {
    auto typed = GetParam().typed, same = GetParam().same;
    typed.push_back("Ag");
    same.push_back("Ag");
    const Result r = run(typed);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run(same).out);
    // Guards against a name that is not understood: if both spellings fell back to the default
    // face, the comparison above would still hold.
    EXPECT_NE(r.out, run({"Ag"}).out);
}

// The pairs cover generic families, names that end in a style compared with the family and its
// style options, "Book" as the name of the regular style, and a file compared with the installed
// face it holds. ExtraLight has no style option to compare with, so its file takes that place.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFaces,
    ::testing::Values(FaceCase{{"--font", "monospace"}, {"--font", "DejaVu Sans Mono"}},
                      FaceCase{{"--font", "sans-serif"}, {"--font", "DejaVu Sans"}},
                      FaceCase{{"-f", "serif"}, {"-f", "DejaVu Serif"}},
                      FaceCase{{"--font", "DejaVu Sans Mono Bold"}, {"--font", "DejaVu Sans Mono", "--bold"}},
                      FaceCase{{"--font", "DejaVu Serif Bold Italic"}, {"--font", "DejaVu Serif", "--bold", "--italic"}},
                      FaceCase{{"--font", "DejaVu Sans Mono Book"}, {"--font", "DejaVu Sans Mono"}},
                      FaceCase{{"--font", "DejaVu Sans ExtraLight"},
                               {"--font", "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf"}},
                      FaceCase{{"--font", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"},
                               {"--font", "DejaVu Sans Mono"}}));

// Without --font a banner is drawn in the bold Latin face, each character it lacks in a face for Chinese text.
TEST(CliFonts, BannersDefaultToTheBoldLatinFace) {
    for (const std::string text : {"Ag", "Ag 点阵"}) {
        // The second text mixes Latin letters with Chinese ones, so the default must also agree on
        // the characters the bold face does not have. No warning may appear while that face is
        // installed.
        const Result byDefault = run({text});
        ASSERT_EQ(byDefault.status, 0) << byDefault.err;
        EXPECT_EQ(byDefault.err, "");
        EXPECT_EQ(byDefault.out, run({"--font", "DejaVu Sans Bold", text}).out) << text;
    }
}

TEST(CliFonts, GalleryShowsEachFaceNameAndItsBanner) {
    // The gallery expected is put together from single runs: a name, its banner, and a blank line
    // between entries but not before the first or after the last. A face is left out here when its
    // own run fails, so the gallery must leave out the same ones.
    std::string expected;
    for (const auto& face : lines(run({"--list-fonts"}).out)) {
        if (face.empty() || face == "FIGlet and TOIlet fonts:") continue;  // the FIGlet group's heading
        const Result banner = run({"--font", face, "Ab"});
        if (banner.status != 0) continue;  // a name --font cannot choose is left out
        expected += (expected.empty() ? "" : "\n") + face + "\n" + banner.out;
    }
    EXPECT_EQ(run({"--list-fonts", "--sample", "Ab"}).out, expected);
}

// FIGlet fonts: found by name as FIGlet users name them, files by their signature.
const std::filesystem::path kShippedFiglet = PUNCTAVO_TEST_DATA "/../../../fonts/figlet";

// A folder of its own that $FIGLET_FONTDIR names while the test runs.
class CliFigletFolder : public ::testing::Test {
protected:
    // mkdtemp writes the folder's name into the array, so it cannot be a string literal. The old
    // value of the variable is copied before setenv, which may make the pointer from getenv
    // invalid. The variable belongs to the whole process, so tests that use this fixture cannot
    // run at the same time within it.
    void SetUp() override {
        char pattern[] = "/tmp/punctavo-figlet-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        const char* was = std::getenv("FIGLET_FONTDIR");
        was_ = was != nullptr ? std::optional<std::string>(was) : std::nullopt;
        setenv("FIGLET_FONTDIR", folder_.c_str(), 1);
    }
    // A variable that was not set is removed again, not set to the empty string, so later tests
    // see the environment as it was.
    void TearDown() override {
        if (was_) setenv("FIGLET_FONTDIR", was_->c_str(), 1);
        else unsetenv("FIGLET_FONTDIR");
        std::filesystem::remove_all(folder_);
    }
    // The stream is a temporary that is closed at the end of the statement, so the bytes are in
    // the file before its path is returned. A file of the same name is replaced.
    std::filesystem::path put(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }
    // Throws when the font is missing or the new name is already taken, which ends the test
    // instead of letting it go on with the wrong file.
    std::filesystem::path copy(const std::string& font, const std::string& name) {
        std::filesystem::copy_file(kShippedFiglet / font, folder_ / name);
        return folder_ / name;
    }

    std::filesystem::path folder_;
    // Holds the variable's value from before the test; no value means it was not set.
    std::optional<std::string> was_;
};

TEST_F(CliFigletFolder, TheFolderFigletFontdirNamesIsSearchedFirst) {
    // The folder's "slant" holds the standard font. Art in the standard font therefore means the
    // name was looked up here before the shipped slant was considered.
    copy("standard.flf", "slant.flf");
    EXPECT_EQ(run({"--font", "slant", "Hi"}).out, run({"--font", (kShippedFiglet / "standard.flf").string(), "Hi"}).out);
}

TEST_F(CliFigletFolder, AFileIsKnownByItsSignatureNotItsName) {
    // Neither the base name nor the extension gives a hint that this is a FIGlet font, and it is
    // given by its path.
    const auto renamed = copy("slant.flf", "slanted.txt");
    const Result r = run({"--font", renamed.string(), "Hi"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run({"--font", (kShippedFiglet / "slant.flf").string(), "Hi"}).out);
}

// Both runs use the name "mine" in one process, but the variable points to another folder in
// between. A font remembered by its name alone would be drawn in the standard font the second
// time. TearDown puts the variable back.
TEST_F(CliFigletFolder, ANameFollowsTheFolderAsTheFolderChanges) {
    copy("standard.flf", "mine.flf");
    const std::string first = run({"--font", "mine", "Hi"}).out;
    std::filesystem::create_directories(folder_ / "other");
    copy("slant.flf", "other/mine.flf");
    setenv("FIGLET_FONTDIR", (folder_ / "other").c_str(), 1);
    EXPECT_EQ(first, run({"--font", (kShippedFiglet / "standard.flf").string(), "Hi"}).out);
    EXPECT_EQ(run({"--font", "mine", "Hi"}).out, run({"--font", (kShippedFiglet / "slant.flf").string(), "Hi"}).out);
}

TEST_F(CliFigletFolder, AFontPackedInAZipArchiveIsFoundByNameAndByPath) {
    const std::filesystem::path packed = PUNCTAVO_TEST_DATA "/../../figlet/data/mini_deflated.zip";
    // The archive gets the extension of a plain font, so a search by name finds it and its content
    // decides how it is read. The second check uses the path of the original, which ends in .zip.
    std::filesystem::copy_file(packed, folder_ / "packed.flf");
    const std::string mini = run({"--font", (kShippedFiglet / "mini.flf").string(), "Hi"}).out;
    EXPECT_EQ(run({"--font", "packed", "Hi"}).out, mini);
    EXPECT_EQ(run({"--font", packed.string(), "Hi"}).out, mini);
}

TEST_F(CliFigletFolder, ANameMayEndInItsExtension) {
    // One font of each kind, as the extension to be added depends on it: tilted.flf and later.tlf
    // must draw as "tilted" and "later" do.
    copy("slant.flf", "tilted.flf");
    copy("future.tlf", "later.tlf");
    for (const std::string font : {"tilted", "later"})
        EXPECT_EQ(run({"--font", font + (font == "tilted" ? ".flf" : ".tlf"), "Hi"}).out, run({"--font", font, "Hi"}).out)
            << font;
}

// The folder has no .flf of this name, so the search has to go on to the other extension.
TEST_F(CliFigletFolder, TheTlfOfANameIsFoundToo) {
    copy("future.tlf", "later.tlf");
    EXPECT_EQ(run({"--font", "later", "Hi"}).out, run({"--font", (kShippedFiglet / "future.tlf").string(), "Hi"}).out);
}

TEST_F(CliFigletFolder, AnInstalledOutlineFamilyOfTheNameGoesFirst) {
    // The file carries the name of an installed family. The art is compared with that of the
    // outline font's own file, so the FIGlet font of the same name must have been passed over.
    copy("slant.flf", "DejaVu Sans.flf");
    EXPECT_EQ(run({"--font", "DejaVu Sans", "Hi"}).out, run({"--font", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Hi"}).out);
}

// The font is really there below the folder, so a name simply joined to the folder's path would
// find it. A slash makes the value a path, taken from the working directory, and no such file
// exists there.
TEST_F(CliFigletFolder, ANameNeverLeavesTheFolders) {
    std::filesystem::create_directories(folder_ / "inner");
    copy("slant.flf", "inner/hidden.flf");
    const Result r = run({"--font", "inner/hidden", "Hi"});
    EXPECT_EQ(r.status, 1);  // a path, to a file that is not there
    // The first name climbs out of the folder and back in, and would reach the font if it were
    // joined to the folder. The second is a folder's name and not a font's.
    for (const std::string& name : {"../" + folder_.filename().string() + "/inner/hidden", std::string("..")})
        EXPECT_NE(run({"--font", name, "Hi"}).status, 0) << name;
}

TEST_F(CliFigletFolder, ABrokenFontIsOneLineNamingTheFont) {
    // The signature is right, so the file is taken for a FIGlet font, but the header gives a
    // height of 0 and no characters follow. The error must come from reading the font, not from
    // failing to find it.
    put("broken.flf", "flf2a$ 0 0 10 0 0\n");
    const Result r = run({"--font", "broken", "Hi"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("broken"), std::string::npos) << r.err;
}

TEST(CliFiglet, ListedAsAGroupOfTheirOwnAfterTheOutlineFaces) {
    const std::string fonts = run({"--list-fonts"}).out;
    // The heading is searched for together with the line ends around it, and its position then
    // serves as the border between the two groups.
    const auto group = fonts.find("\nFIGlet and TOIlet fonts:\n");
    ASSERT_NE(group, std::string::npos) << fonts;
    EXPECT_LT(fonts.find("DejaVu Sans\n"), group);
    // The search starts at the heading, so a name listed among the outline faces would not count.
    // Line ends on both sides make sure the whole line is the name.
    for (const char* name : {"\nslant\n", "\nstandard\n", "\nfuture\n"}) EXPECT_NE(fonts.find(name, group), std::string::npos) << name;
}

// FIGlet text is drawn line by line too, here with a blank line between two lines of text. The
// layout is tried both as the font sets it and as smushed, and in each the two ways of giving the
// text must agree.
TEST(CliFiglet, StandardInputLineByLineMatchesTheTextGivenWhole) {
    for (const std::string& layout : {"font", "smushed"}) {
        const Result typed = run({"--font", "standard", "--layout", layout}, "Hi\n\nyou\n");
        EXPECT_EQ(typed.status, 0) << typed.err;
        EXPECT_EQ(typed.out, run({"--font", "standard", "--layout", layout, "Hi\n\nyou"}).out);
    }
}

}  // namespace
}  // namespace punctavo::cli
