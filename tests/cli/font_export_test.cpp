// punctavo-cli --export-font read back: the GFX header compiled with warnings
// as errors by a reader that declares the display library's two structs from
// the layout's public description and draws a text with them as a display
// library does, glyph after glyph along the baseline; the BDF font opened by
// FreeType (as a font file of the library's own) and drawn again. Either must
// give the pixels the face gives, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <punctavo/punctavo.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace punctavo::cli {
namespace {

// The one library context is built on the first call and lives until the program ends, so the
// drawings of this file share it.
punctavo::Context& context() {
    static punctavo::Context made;
    return made;
}

// The bitmap call's pixels as rows of 0 and 1.
std::vector<std::string> bitmapRows(const std::string& text, const punctavo::Options& options) {
    // Both spellings of a font, a face's name and a BDF file's path, come through this call, so
    // the rows it returns can be compared directly.
    const punctavo::Bitmap bitmap = context().render(text, options);
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        std::string row;
        // The ink is stored row after row with no padding, a cell per pixel: in a bitmap 5 wide,
        // column 2 of row 1 is ink[7]. Any value but zero counts as ink.
        for (std::int32_t x = 0; x < bitmap.width(); ++x) row += bitmap.get().ink[y * bitmap.width() + x] ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

// Owns a new temporary directory for the length of a test. As the destructor does the removal, the
// directory also goes when a failed ASSERT returns from the test early.
class Folder {
public:
    Folder() {
        // An array and not a pointer to the literal, because mkdtemp overwrites the six X's in
        // place with the name it chose.
        char pattern[] = "/tmp/punctavo-font-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    // The removal is recursive, since the compiler leaves its program beside the files that
    // write() made.
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a command or FreeType opens the file.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }

private:
    std::filesystem::path path_;
};

// Standard output of a shell command, with its exit status.
std::pair<int, std::string> shell(const std::string& command) {
    // Only standard output comes through the pipe; a command whose error messages are wanted has
    // to redirect them itself with 2>&1.
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    // The output is read to its end before pclose waits for the command; a command with more
    // output than the pipe holds would otherwise never finish.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // The number is pclose's wait status and not the bare exit code, so callers compare it with 0
    // alone, which means a normal exit with code 0.
    return {pclose(pipe), output};
}

// The structs as the layout describes them, and a text drawn with the font:
// each glyph's bits from its bitmap offset, row by row, the top bit first,
// at the pen plus its offsets; then the ink's rows printed as 0 and 1.
const char* const kGfxReader = R"(
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#define PROGMEM
typedef struct {
    uint16_t bitmapOffset;
    uint8_t width, height, xAdvance;
    int8_t xOffset, yOffset;
} GFXglyph;
typedef struct {
    uint8_t *bitmap;
    GFXglyph *glyph;
    uint16_t first, last;
    uint8_t yAdvance;
} GFXfont;
#include "font.h"

enum { SIDE = 400 };
static char canvas[SIDE][SIDE];

int main(int argc, char **argv) {
    const GFXfont *font = &FONT;
    const char *text = argc > 1 ? argv[1] : "";
    int pen = 40, baseline = 200, x, y, top = SIDE, bottom = 0, left = SIDE, right = 0;
    size_t i;
    memset(canvas, '0', sizeof canvas);
    for (i = 0; text[i] != '\0'; ++i) {
        const GFXglyph *g = &font->glyph[(unsigned char)text[i] - font->first];
        unsigned bit = 0;
        for (y = 0; y < g->height; ++y)
            for (x = 0; x < g->width; ++x, ++bit)
                if (font->bitmap[g->bitmapOffset + bit / 8] & (0x80 >> bit % 8))
                    canvas[baseline + g->yOffset + y][pen + g->xOffset + x] = '1';
        pen += g->xAdvance;
    }
    for (y = 0; y < SIDE; ++y)
        for (x = 0; x < SIDE; ++x)
            if (canvas[y][x] == '1') {
                top = y < top ? y : top, bottom = y > bottom ? y : bottom;
                left = x < left ? x : left, right = x > right ? x : right;
            }
    for (y = top; y <= bottom; ++y) printf("%.*s\n", right - left + 1, &canvas[y][left]);
    return 0;
}
)";

// Splits the reader's output into the shape bitmapRows() gives: getline drops the line ends, and
// the last one adds no empty row, so "01\n10\n" becomes {"01", "10"}. Empty output gives no rows.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

// The pixel size is kept as text because it goes unchanged both onto the command line and into
// Options::set. The limit to ASCII binds the GFX cases; the BDF cases draw through the library and
// may hold other characters.
struct FaceCase {
    const char* name;
    const char* face;
    const char* pixelSize;
    const char* text;  // ASCII: the reader indexes the glyphs by byte
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw contents of the struct.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class GfxFont : public ::testing::TestWithParam<FaceCase> {};

TEST_P(GfxFont, CompilesAndDrawsTheFacesPixels) {
    const FaceCase& c = GetParam();
    // The name given here must be the FONT that the reader takes the address of. Without --chars
    // the default set is exported, and it has to hold each character of the text, since the reader
    // subtracts `first` without comparing with `last`.
    const Result exported =
        run({"--export-font", "gfx", "--font", c.face, "--pixel-size", c.pixelSize, "--name", "FONT"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const Folder folder;
    folder.write("font.h", exported.out);
    folder.write("reader.c", kGfxReader);
    // The reader includes "font.h" and is started as ./reader, so each command first changes into
    // the folder; if that fails, && keeps the rest from running.
    const std::string in = "cd '" + folder.path().string() + "' && ";
    // A warning in the exported header counts as an error here. The redirection brings the
    // compiler's words into `messages`, which the assertion below prints.
    const auto [built, messages] = shell(in + "cc -std=c11 -Wall -Wextra -pedantic -Werror -o reader reader.c 2>&1");
    ASSERT_EQ(built, 0) << messages;
    // The single quotes keep characters such as ! { and [ from the shell, so a case's text must
    // not hold a single quote itself.
    const auto [ran, drawn] = shell(in + "./reader '" + c.text + "'");
    ASSERT_EQ(ran, 0);
    // The reader prints only the box around the ink, so the rows agree when the bitmap is cropped
    // to its ink too. Shapes and the spacing between glyphs are compared; where the baseline lies
    // on the canvas is not.
    EXPECT_EQ(lines(drawn), bitmapRows(c.text, punctavo::Options().set("font", c.face).set("pixel_size", c.pixelSize)));
}

// The name is apart from the face because GoogleTest does not allow spaces in a test's name. A
// text has to fit the reader's canvas: the pen starts at column 40 of 400, which leaves 360
// columns, and nothing there checks the bounds.
INSTANTIATE_TEST_SUITE_P(Faces, GfxFont,
                         ::testing::Values(FaceCase{"Mono", "DejaVu Sans Mono", "12", "Hello, world! {[gjpqy]}"},
                                           FaceCase{"Sans", "DejaVu Sans", "20", "Hill 1234"},
                                           FaceCase{"SongStrike", "AR PL UMing CN", "16", "Dot matrix 0123"}),
                         [](const auto& info) { return std::string(info.param.name); });

class BdfFont : public ::testing::TestWithParam<FaceCase> {};

TEST_P(BdfFont, OpensInFreeTypeAndDrawsTheFacesPixels) {
    const FaceCase& c = GetParam();
    // One list serves both faces: printable ASCII and the two Chinese characters of the CjkStrike
    // text. DejaVu Sans Mono lacks U+9635, so without --allow-missing its export would be refused.
    const Result exported = run({"--export-font", "bdf", "--font", c.face, "--pixel-size", c.pixelSize, "--chars",
                                 "32-126,0x70B9,0x9635", "--allow-missing"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const Folder folder;
    folder.write("font.bdf", exported.out);
    const std::string file = (folder.path() / "font.bdf").string();
    // Font and file are drawn with the same pixel size, the one exported, as a BDF font holds
    // bitmaps of a single size. Only the "font" value differs between the two drawings.
    const auto options = [&](const std::string& face) {
        return punctavo::Options().set("font", face).set("pixel_size", c.pixelSize);
    };
    // The file's path takes the place of a face name. Both sides pass through the same drawing
    // code, so a difference comes from the font that was opened.
    EXPECT_EQ(bitmapRows(c.text, options(file)), bitmapRows(c.text, options(c.face)));
}

INSTANTIATE_TEST_SUITE_P(Faces, BdfFont,
                         ::testing::Values(FaceCase{"Mono", "DejaVu Sans Mono", "12", "Hello, world! {[gjpqy]}"},
                                           FaceCase{"CjkStrike", "AR PL UMing CN", "16", "点阵 Dot matrix"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A command line that has to be refused. The message is compared whole, so a change of wording in
// punctavo-cli needs the same change here.
struct ExportCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;  // the whole of standard error, without the program's name
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class FontExportRefuses : public ::testing::TestWithParam<ExportCase> {};

TEST_P(FontExportRefuses, WithOneLineAndStatusTwoAndNoOutput) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    // Nothing may reach standard output before the refusal, so a caller who redirects it to a file
    // gets no partial font.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "punctavo-cli: " + GetParam().message + "\n");
}

const std::vector<std::string> kMono{"--export-font", "gfx", "--font", "DejaVu Sans Mono", "--pixel-size", "12"};

// Puts the shared arguments before the case's own: {"--chars", "65"} becomes eight arguments, the
// six of kMono first. The parameter is taken by value because it is changed and returned.
std::vector<std::string> mono(std::vector<std::string> more) {
    more.insert(more.begin(), kMono.begin(), kMono.end());
    return more;
}

// Some cases sit on a limit. 0x4E00-0x4E13 is 20 characters, of which 16 are named and "4 more"
// counted. A pixel size of 0 fails the option's own range of 1 to 2048, while 128 passes that and
// fails the export's 1 to 127. The 416 glyphs from U+4E00 to U+4F9F fill 65592 bytes, more than a
// 16-bit offset can express. Codes from 0x20000 do not fit the 16-bit `first` and `last`, and with
// --allow-missing they end in the same message as characters the face lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontExportRefuses,
    ::testing::Values(
        ExportCase{"ReversedRange", mono({"--chars", "126-32"}), "--chars: the range 126-32 runs backwards"},
        ExportCase{"EmptyList", mono({"--chars", ","}),
                   "--chars names no characters (write a list such as 32-126,0xA9)"},
        ExportCase{"NoCodePoint", mono({"--chars", "A-Z"}), "--chars: 'A' is no code point (write 65, 0x41 or U+0041)"},
        ExportCase{"Surrogate", mono({"--chars", "0xD800"}), "--chars: 0xD800 is no Unicode character"},
        ExportCase{"BeyondUnicode", mono({"--chars", "U+110000"}), "--chars: U+110000 is no Unicode character"},
        ExportCase{"MissingCharacters", mono({"--chars", "65,0x4E00-0x4E02,0x9635"}),
                   "DejaVu Sans Mono lacks U+4E00, U+4E01, U+4E02, U+9635 (--allow-missing leaves them out)"},
        ExportCase{"ManyMissingCharacters", mono({"--chars", "0x4E00-0x4E13"}),
                   "DejaVu Sans Mono lacks U+4E00, U+4E01, U+4E02, U+4E03, U+4E04, U+4E05, U+4E06, U+4E07, U+4E08, "
                   "U+4E09, U+4E0A, U+4E0B, U+4E0C, U+4E0D, U+4E0E, U+4E0F and 4 more (--allow-missing leaves them "
                   "out)"},
        ExportCase{"NoneOfTheCharacters", mono({"--chars", "0x4E00", "--allow-missing"}),
                   "DejaVu Sans Mono has none of the characters of --chars"},
        ExportCase{"BeyondGfxCodes",
                   {"--export-font", "gfx", "--pixel-size", "16", "--chars", "0x20000-0x20001", "--font",
                    "AR PL UMing CN", "--allow-missing"},
                   "AR PL UMing CN has none of the characters of --chars"},
        ExportCase{"BitmapPastTheOffsets",
                   {"--export-font", "gfx", "--font", "AR PL UMing CN", "--pixel-size", "40", "--chars",
                    "0x4E00-0x4FFF"},
                   "the glyph of U+4FA0 starts 65592 bytes into the bitmap, past the 65535 a GFX font's offsets "
                   "reach"},
        ExportCase{"NoPixelSize", {"--export-font", "bdf"}, "--export-font needs --pixel-size, 1 to 127 pixels"},
        ExportCase{"PixelSizeBeyondTheRange",
                   {"--export-font", "gfx", "--pixel-size", "128"},
                   "--pixel-size needs 1 to 127 pixels with --export-font, got 128"},
        ExportCase{"PixelSizeBelowTheRange",
                   {"--export-font", "gfx", "--pixel-size", "0"},
                   "option --pixel-size needs 1 to 2048 pixels, got '0'"},
        ExportCase{"UnknownLayout",
                   {"--export-font", "ttf", "--pixel-size", "8"},
                   "option --export-font needs gfx or bdf, got 'ttf'"},
        ExportCase{"Text", mono({"Hi"}), "--export-font writes the characters of --chars; leave out the text"},
        ExportCase{"ArtOption", mono({"--width", "20"}), "--export-font gfx does not take --width"},
        ExportCase{"NameOfBdf",
                   {"--export-font", "bdf", "--pixel-size", "8", "--name", "font"},
                   "--export-font bdf does not take --name"},
        ExportCase{"CharsAlone", {"--chars", "32-126", "Hi"}, "--chars goes with --export-font"},
        ExportCase{"AllowMissingAlone", {"--allow-missing", "Hi"}, "--allow-missing goes with --export-font"},
        ExportCase{"FigletFont",
                   {"--export-font", "gfx", "--pixel-size", "8", "--font", "slant"},
                   "--export-font draws outline fonts, and 'slant' is a FIGlet font"},
        ExportCase{"UnknownFace",
                   {"--export-font", "gfx", "--pixel-size", "8", "--font", "Nonesuch"},
                   "unknown font face 'Nonesuch' (see --list-fonts)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing characters left out; a code between the first and the last that
// is not asked for keeps a glyph in the GFX font's range that takes no room.
TEST(FontExport, LeavesOutWhatTheFaceLacksWhenAsked) {
    // Of the four codes the face has 65 and 67, so the range runs from 0x41 to 0x43 and 0x42 is
    // the gap in it.
    const Result r = run(mono({"--chars", "65,0x4E00,67,0x4E01", "--allow-missing"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The fields follow the order of GFXglyph: bitmap offset 7, then zero width, height, advance
    // and offsets. The entry must exist because a reader finds a glyph by its code less `first`;
    // without it 'C' would be looked up one place too far.
    EXPECT_NE(r.out.find("    {7, 0, 0, 0, 0, 0}, /* U+0042 'B': none */\n"), std::string::npos) << r.out;
    // The two codes stand next to each other, with no 0x0042 between them, although 'B' has its
    // glyph entry.
    EXPECT_NE(r.out.find(", 0x0041, 0x0043, "), std::string::npos) << r.out;
    // The shared digits catch both left-out characters, U+4E00 and U+4E01, whichever prefix they
    // might be written with.
    EXPECT_EQ(r.out.find("4E0"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace punctavo::cli
