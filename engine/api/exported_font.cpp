/*
 * Reads the requested characters from the options, opens the face and turns the characters it has
 * into the text of a font file. The checks that need only the options come first, then those of
 * the font, and the glyph table is made last; only the gfx limits are tested on the finished
 * table. Characters the face lacks either end the call or are dropped from the list before the
 * table is made. Every refusal here is thrown as an ApiError, so a caller never gets part of a
 * font.
 */
#include "engine/api/exported_font.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/api/api_error.h"
#include "engine/banner/face_names.h"
#include "engine/export/font_export.h"

namespace punctavo::api {
namespace {

constexpr std::size_t kMostCharacters = 65536;
constexpr std::int64_t kMostPixelSize = 127;
constexpr std::size_t kMissingListed = 16;

[[noreturn]] void refuse(punctavo_status status, std::string message) { throw ApiError{status, std::move(message)}; }

std::string codeName(char32_t code) {
    char text[16];
    // At least four digits are written and more where needed: 0x41 gives U+0041 and 0x1F600 gives
    // U+1F600.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

// 65, 0x41 or U+0041.
char32_t codePoint(const std::string& typed, const std::string& option) {
    const bool hex = typed.rfind("0x", 0) == 0 || typed.rfind("0X", 0) == 0 || typed.rfind("U+", 0) == 0 ||
                     typed.rfind("u+", 0) == 0;
    const std::string digits = hex ? typed.substr(2) : typed;
    const auto isDigit = [hex](unsigned char c) { return hex ? std::isxdigit(c) != 0 : std::isdigit(c) != 0; };
    // std::stoul would skip leading spaces, take a sign and stop at the first odd character, so
    // every character is tested first. The limit of eight digits keeps the value within 32 bits,
    // and stoul cannot throw for its range.
    if (digits.empty() || digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), isDigit))
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, option + ": '" + typed + "' is no code point (write 65, 0x41 or U+0041)");
    const unsigned long value = std::stoul(digits, nullptr, hex ? 16 : 10);
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, option + ": " + typed + " is no Unicode character");
    return static_cast<char32_t>(value);
}

// The characters the face lacks, listed up to a point.
std::string missingList(const std::vector<char32_t>& missing) {
    std::string listed;
    for (std::size_t i = 0; i < std::min(missing.size(), kMissingListed); ++i)
        listed += (i == 0 ? "" : ", ") + codeName(missing[i]);
    // With 18 missing, the first 16 are named and "and 2 more" follows.
    if (missing.size() > kMissingListed) listed += " and " + std::to_string(missing.size() - kMissingListed) + " more";
    return listed;
}

// The family's letters and digits and the size: "DejaVuSansMono12px".
std::string defaultName(const std::string& family, std::int32_t pixelSize) {
    std::string name;
    for (const char c : family)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    // The result has to serve as a C identifier. A family that leaves no letters or digits gives
    // "font12px" at 12 pixels, and one that starts with a digit also gets "font" in front.
    return (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ? "font" : "") + name +
           std::to_string(pixelSize) + "px";
}

// The code points of the chars option's list, such as "32-126,0xA9,U+4E00-U+4E0F",
// in order, each once; throws for a list that names none or that cannot be read.
std::vector<char32_t> codePoints(const OptionReader& o) {
    const std::string option = o.named(Option::Chars);
    const std::string list = *o.text(Option::Chars);
    std::set<char32_t> codes;
    std::size_t start = 0;
    // The last item ends at list.size(), which moves start one past it and ends the loop. Empty
    // items, as in "65,,66" or after a closing comma, are skipped.
    while (start <= list.size()) {
        auto end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(start, end - start);
        start = end + 1;
        if (item.empty()) continue;
        // The search starts at the second character, so a leading minus is no range: "-5" goes
        // whole to codePoint, which refuses it.
        const auto dash = item.find('-', 1);
        const char32_t first = codePoint(item.substr(0, dash), option);
        const char32_t last = dash == std::string::npos ? first : codePoint(item.substr(dash + 1), option);
        if (last < first) refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, option + ": the range " + item + " runs backwards");
        // Tested before the insertion, so a huge range is refused without filling the set. last -
        // first is one less than the range's count, hence >=: on an empty set a difference of
        // 65535, which is 65536 characters, still passes.
        if (codes.size() + (last - first) >= kMostCharacters)
            refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, option + " names more than the " + std::to_string(kMostCharacters) +
                                                    " characters a font is made of here");
        for (char32_t code = first; code <= last; ++code) codes.insert(code);
    }
    if (codes.empty())
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, option + " names no characters (write a list such as 32-126,0xA9)");
    return {codes.begin(), codes.end()};
}

}  // namespace

std::string exportedFont(FontSources fonts, const OptionReader& o) {
    const std::string call = o.named(Option::ExportFont);
    const std::string range = "1 to " + std::to_string(kMostPixelSize) + " pixels";
    // isSet ignores the table's defaults, so the size must come from the caller.
    if (!o.isSet(Option::PixelSize))
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, call + " needs " + o.named(Option::PixelSize) + ", " + range);
    const std::int64_t pixelSize = o.integer(Option::PixelSize);
    if (pixelSize > kMostPixelSize)
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE,
               o.named(Option::PixelSize) + " needs " + range + " with " + call + ", got " + std::to_string(pixelSize));
    // The choice's word is compared, not its index, so the order of the choices in the table does
    // not matter here.
    const std::string layout = entryOf(Option::ExportFont).choices[o.choiceIndex(Option::ExportFont)];
    if (layout == "bdf" && o.isSet(Option::Name))
        refuse(PUNCTAVO_ERROR_CONFLICT, call + " bdf does not take " + o.named(Option::Name));
    std::vector<char32_t> codes = codePoints(o);
    // Its kind first: a FIGlet font refuses the pixel size every export needs.
    const ChosenFont font = namedFont(fonts, o);
    const std::string face = o.text(Option::Font).value_or("");
    // A display font is made of an outline face's pixels.
    if (font.figlet) refuse(PUNCTAVO_ERROR_CONFLICT, call + " draws outline fonts, and '" + face + "' is a FIGlet font");
    // Without a font the export draws the banners' face where it is installed, as the banners do.
    const std::string family = o.isSet(Option::Font)                                         ? face
                               : banners::styledFamily(fonts.outline, PUNCTAVO_BANNER_FACE) ? PUNCTAVO_BANNER_FACE
                                                                                             : kSongFamily;
    std::vector<char32_t> missing;
    // Splits the list in one pass: what the face has stays in codes, the rest moves to missing for
    // the message below.
    std::erase_if(codes, [&](char32_t code) {
        if (font.drawing->hasGlyph(code)) return false;
        missing.push_back(code);
        return true;
    });
    if (!missing.empty() && !o.flag(Option::AllowMissing))
        refuse(PUNCTAVO_ERROR_CONFLICT,
               family + " lacks " + missingList(missing) + " (" + o.named(Option::AllowMissing) + " leaves them out)");
    // codePoints never returns an empty list, so this is reached only when allow_missing has
    // dropped every character.
    if (codes.empty())
        refuse(PUNCTAVO_ERROR_CONFLICT, family + " has none of the characters of " + o.named(Option::Chars));
    const auto table = exports::glyphTable(*font.drawing, family, static_cast<std::int32_t>(pixelSize), codes);
    // The gfx limits do not apply to bdf, so it returns before they are tested.
    if (layout == "bdf") return exports::bdfFont(table);
    if (const std::string beyond = exports::gfxLimits(table); !beyond.empty())
        refuse(PUNCTAVO_ERROR_OUT_OF_RANGE, beyond);
    return exports::gfxFont(table, o.isSet(Option::Name) ? *o.text(Option::Name) : defaultName(family, table.pixelSize));
}

}  // namespace punctavo::api
