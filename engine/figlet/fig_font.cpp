/*
 * Reads a FIGlet or TOIlet font from bytes into a FigFont. readFigFont() unpacks a ZIP archive
 * where there is one, checks size and signature, and hands the text to a Reader, which goes
 * through it once, line by line: header, comment, required characters, then code-tagged ones. The
 * header must come first because its height says how many lines make up a glyph. The first problem
 * stops the reading, and its message carries the number of the line last read.
 */
#include "engine/figlet/fig_font.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/figlet/fig_zip.h"

namespace punctavo::figlet {
namespace {

using Bytes = std::span<const unsigned char>;

// Ä Ö Ü ä ö ü ß, in the order in which a FIGfont stores them. The file gives these glyphs no
// codes, so position alone pairs them, and sorting this list would mix up the letters.
constexpr std::array<char32_t, 7> deutschCharacters{196, 214, 220, 228, 246, 252, 223};

// Fewer than five bytes compare unequal, so short or empty input is simply no font.
bool startsWithSignature(Bytes bytes) {
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 5));
    return start == "flf2a" || start == "tlf2a";
}

// One code point from UTF-8 at `at`, moving past it; a byte that starts no
// well-formed sequence stands for itself, as Latin-1.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // C0 and C1 could only begin overlong two-byte forms, and F5 and above would pass U+10FFFF, so
    // they get length 0 and stand for themselves.
    const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                    : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool wellFormed = length > 0 && at + length <= text.size();
    for (int i = 1; wellFormed && i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        wellFormed = (next & 0xC0) == 0x80;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses overlong forms: E0 80 AF would decode to 0x2F, below 0x800, so E0 is returned as
    // U+00E0.
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (wellFormed && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
        at += length;
        return code;
    }
    // Just one byte is passed, so the bytes after a bad lead are each tried anew.
    ++at;
    return lead;
}

std::u32string decoded(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) out += nextCharacter(text, at);
    return out;
}

enum class Bases { Decimal, AsCodeTags };

// The number that `rest` begins with, after blanks, moving past it: decimal,
// or as a code tag writes it also octal after 0 and hex after 0x; with an
// optional sign. nullopt when there is none or it is beyond 32 bits.
std::optional<std::int64_t> numberAt(std::string_view& rest, Bases bases = Bases::Decimal) {
    // On failure `rest` may already have lost its blanks, sign or 0x.
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(start);
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    int base = 10;
    // As a code tag, 196, 0304 and 0x00C4 all give 196. The octal 0 is not removed, so that a lone
    // "0" still has a digit to read.
    if (bases == Bases::AsCodeTags && rest.starts_with('0')) {
        const bool hex = rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X');
        base = hex ? 16 : 8;
        if (hex) rest.remove_prefix(2);
    }
    // Unsigned, so that from_chars takes no second sign: "--5" is no number. The sign is applied
    // in 64 bits, where the negative of every 32-bit magnitude fits.
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (error != std::errc{}) return std::nullopt;
    rest.remove_prefix(end - rest.data());
    return negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
}

// Reads one font, once. It holds views, not copies, so the text and the name must outlive it.
// Methods that return bool leave the reason for a false in problem_, from which failure() builds
// the result.
class Reader {
public:
    Reader(std::string_view text, std::string_view fontName) : text_(text), name_(fontName) {}

    FigFontRead read() {
        FigFont font;
        if (!readHeader(font)) return failure();
        // A huge count in the header does no harm to the loop: nextLine() fails as soon as the
        // text runs out.
        for (int i = 0; i < commentLines_; ++i) {
            if (!nextLine()) return failure("the comment ends before its " + std::to_string(commentLines_) + " lines");
            font.comment.append(line_).push_back('\n');
        }
        for (char32_t code = 32; code <= 126; ++code)
            if (!readGlyph(font, code)) return failure();
        for (const char32_t code : deutschCharacters) {
            // A font may end before any of these seven and is then complete; ending in the middle
            // of a glyph is an error.
            if (atEnd()) return {std::move(font), {}};
            if (!readGlyph(font, code)) return failure();
        }
        for (int count = 0; !atEnd(); ++count) {
            nextLine();
            // Blank lines at the end of the file are no code tag. A blank line with more text
            // after it falls through and fails as a tag without a number.
            if (line_.find_first_not_of(" \t") == std::string_view::npos && restIsBlank()) break;
            std::string_view tag = line_;
            const auto code = numberAt(tag, Bases::AsCodeTags);
            if (!code) return failure("a code tag must begin with a number that fits in 32 bits");
            // Tested before the glyph is read: `count` is the number of tagged characters read so
            // far.
            if (count == font_limits::glyphs) return failure("more than " + std::to_string(font_limits::glyphs) + " code-tagged characters");
            if (!readGlyph(font, static_cast<char32_t>(static_cast<std::uint32_t>(*code)))) return failure();
            // The glyph is read first all the same, to pass its lines and reach the next tag.
            if (*code == -1) font.glyphs.erase(char32_t(0xFFFFFFFF));  // the format forbids -1
        }
        return {std::move(font), {}};
    }

private:
    bool atEnd() const { return next_ >= text_.size(); }

    bool restIsBlank() const { return text_.find_first_not_of(" \t\r\n", next_) == std::string_view::npos; }

    bool nextLine() {
        if (atEnd()) return false;
        // Without a further line feed the line runs to the end of the text. next_ may then be one
        // past the size, which atEnd() and restIsBlank() allow for.
        const std::size_t end = std::min(text_.find('\n', next_), text_.size());
        line_ = text_.substr(next_, end - next_);
        if (line_.ends_with('\r')) line_.remove_suffix(1);
        next_ = end + 1;
        ++lineNumber_;
        return true;
    }

    bool readHeader(FigFont& font) {
        nextLine();
        // Past the five characters of the signature, which readFigFont() has checked. The
        // hardblank follows directly and may take several bytes in UTF-8.
        std::size_t at = 5;
        if (line_.size() <= at) return fail("the header gives no hardblank");
        font.hardblank = nextCharacter(line_, at);
        std::string_view rest = line_.substr(at);
        // "flf2a$ 4 3 10 0 2 0 64" gives hardblank $, height 4, baseline 3, max length 10, old
        // layout 0 and 2 comment lines; then come the optional print direction 0 and full layout
        // 64.
        std::array<std::int64_t, 5> required{};
        for (auto& value : required) {
            const auto number = numberAt(rest);
            if (!number) return fail("the header needs height, baseline, max length, old layout and comment lines");
            value = *number;
        }
        const auto [height, baseline, maxLength, oldLayout, commentLines] = required;
        if (height < 1 || height > font_limits::height)
            return fail("the height " + std::to_string(height) + " is not from 1 to " + std::to_string(font_limits::height));
        if (maxLength < 1 || maxLength > font_limits::lineLength)
            return fail("the max length " + std::to_string(maxLength) + " is not from 1 to " + std::to_string(font_limits::lineLength));
        if (commentLines < 0) return fail("the count of comment lines is negative");
        font.height = int(height);
        font.baseline = int(baseline);
        font.maxLength = int(maxLength);
        font.oldLayout = int(oldLayout);
        commentLines_ = commentLines;
        // The optional numbers are known by position: a full layout is looked for only after a
        // direction. Where no number can be read, the defaults stay.
        if (const auto direction = numberAt(rest)) {
            if (*direction != 0 && *direction != 1) return fail("the print direction must be 0 or 1");
            font.printDirection = int(*direction);
            if (const auto fullLayout = numberAt(rest)) {
                if (*fullLayout < 0 || *fullLayout > 32767) return fail("the full layout must be from 0 to 32767");
                font.fullLayout = int(*fullLayout);
            }
        }
        return true;
    }

    bool readGlyph(FigFont& font, char32_t code) {
        std::vector<std::u32string> rows;
        rows.reserve(font.height);
        for (int row = 0; row < font.height; ++row) {
            if (!nextLine())
                return fail("the file ends before line " + std::to_string(row + 1) + " of the " + std::to_string(font.height) +
                            " of character " + std::to_string(std::int32_t(code)));
            // Blanks after the endmarks are cut first, or they would be taken for the endmark
            // themselves.
            std::u32string data = decoded(line_.substr(0, line_.find_last_not_of(" \t") + 1));
            // Not the header's max length: Debian's pagga.tlf passes it, and figlet draws it.
            if (data.size() > std::size_t(font_limits::lineLength))
                return fail("a line of " + std::to_string(data.size()) + " sub-characters is longer than " +
                            std::to_string(font_limits::lineLength));
            // The endmarks: the last run of one character.
            const std::size_t last = data.find_last_not_of(data.empty() ? U' ' : data.back());
            // "/_@@" ends in a run of @ and keeps "/_"; "@@" or an empty line leaves an empty row.
            // Rows of a glyph may therefore differ in length.
            data.resize(last == std::u32string::npos ? 0 : last + 1);
            rows.push_back(std::move(data));
        }
        // A later glyph for the same code replaces the earlier one, so a code tag can also
        // redefine a required character.
        font.glyphs.insert_or_assign(code, std::move(rows));
        return true;
    }

    // Returns false so that a caller can report and leave in one statement.
    bool fail(std::string why) {
        problem_ = "font '" + std::string(name_) + "', line " + std::to_string(lineNumber_) + ": " + why;
        return false;
    }
    FigFontRead failure(std::string why) {
        fail(std::move(why));
        return failure();
    }
    FigFontRead failure() { return {std::nullopt, problem_}; }

    std::string_view text_, name_, line_;
    std::size_t next_ = 0;
    int lineNumber_ = 0;
    std::int64_t commentLines_ = 0;
    std::string problem_;
};

}  // namespace

// Old layout -1 gives 0, full width; 0 gives 64, fitting; 15 gives 128 | 15 = 143, smushing by
// rules 1 to 8. Bits of the old layout above the six rules are dropped.
int FigFont::layout() const {
    if (fullLayout) return *fullLayout;
    if (oldLayout < 0) return 0;
    if (oldLayout == 0) return layout_bits::horizontalFitting;
    return layout_bits::horizontalSmushing | (oldLayout & layout_bits::horizontalRules);
}

const std::vector<std::u32string>* FigFont::glyphOf(char32_t character) const {
    auto found = glyphs.find(character);
    if (found == glyphs.end()) found = glyphs.find(0);
    // The pointer leads into the font's own map, so it is of use only while the font lives and the
    // glyph stays in it.
    return found == glyphs.end() ? nullptr : &found->second;
}

bool hasFigFontSignature(Bytes bytes) {
    if (!isZipArchive(bytes)) return startsWithSignature(bytes);
    // An archive has to be unpacked to be recognised; one that cannot be unpacked counts as no
    // font.
    const auto member = firstZipMember(bytes, font_limits::bytes);
    return member.bytes && startsWithSignature(*member.bytes);
}

FigFontRead readFigFont(Bytes bytes, std::string_view fontName) {
    const std::string where = "font '" + std::string(fontName) + "'";
    // Declared outside the block because `bytes`, and later the Reader, look into it until the
    // reading is done.
    std::optional<std::vector<unsigned char>> unpacked;
    if (isZipArchive(bytes)) {
        auto member = firstZipMember(bytes, font_limits::bytes);
        if (!member.bytes) return {std::nullopt, where + ": " + member.problem};
        unpacked = std::move(member.bytes);
        bytes = *unpacked;
    }
    // firstZipMember() is given the same limit, so this mainly bounds fonts that come unpacked.
    if (bytes.size() > font_limits::bytes)
        return {std::nullopt, where + ": larger than " + std::to_string(font_limits::bytes >> 20) + " MiB"};
    if (!startsWithSignature(bytes))
        return {std::nullopt, where + ", line 1: not a FIGlet or TOIlet font (it does not begin with flf2a or tlf2a)"};
    return Reader(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fontName).read();
}

}  // namespace punctavo::figlet
