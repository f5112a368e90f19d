/*
 * Turns a typed list of characters and a chosen face into the text of a font file. The list is
 * parsed first into sorted, distinct code points. The face is then opened, and the code points it
 * has no glyph for are either reported or dropped. What remains becomes one glyph table, which is
 * written as BDF or, once its limits are checked, as a GFX header. Input that cannot be used ends
 * in a thrown Failure, so a returned string is a finished font.
 */
#include "cli/font_export.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "cli/failure.h"
#include "engine/api/api_error.h"
#include "engine/api/api_options.h"
#include "engine/export/font_export.h"
#include "engine/text_renderer.h"

namespace punctavo::cli {
namespace {

constexpr std::size_t kMostCharacters = 65536;
constexpr std::int64_t kMostPixelSize = 127;
constexpr std::size_t kMissingListed = 16;

// Pads to at least four hex digits: 0x41 gives U+0041, while 0x1F600 keeps its five.
std::string codeName(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

// 65, 0x41 or U+0041.
char32_t codePoint(const std::string& typed) {
    const bool hex = typed.rfind("0x", 0) == 0 || typed.rfind("0X", 0) == 0 || typed.rfind("U+", 0) == 0 ||
                     typed.rfind("u+", 0) == 0;
    const std::string digits = hex ? typed.substr(2) : typed;
    const auto isDigit = [hex](unsigned char c) { return hex ? std::isxdigit(c) != 0 : std::isdigit(c) != 0; };
    // Checking each digit first matters because std::stoul would accept a sign or leading blanks
    // and stop quietly at trailing junk. Eight digits at most, even FFFFFFFF, fit in 32 bits, so
    // the conversion below cannot overflow.
    if (digits.empty() || digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), isDigit))
        throw usageError("--chars: '" + typed + "' is no code point (write 65, 0x41 or U+0041)");
    const unsigned long value = std::stoul(digits, nullptr, hex ? 16 : 10);
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        throw usageError("--chars: " + typed + " is no Unicode character");
    return static_cast<char32_t>(value);
}

}  // namespace

std::vector<char32_t> codePoints(const std::string& list) {
    std::set<char32_t> codes;
    std::size_t start = 0;
    // After the last item start is size + 1, which ends the loop. Empty items, as in "65,,66,",
    // are skipped.
    while (start <= list.size()) {
        auto end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(start, end - start);
        start = end + 1;
        if (item.empty()) continue;
        // The search begins at the second character, so a leading '-' is no range sign: "-5" goes
        // whole to codePoint, which refuses it.
        const auto dash = item.find('-', 1);
        const char32_t first = codePoint(item.substr(0, dash));
        const char32_t last = dash == std::string::npos ? first : codePoint(item.substr(dash + 1));
        if (last < first) throw usageError("--chars: the range " + item + " runs backwards");
        // A range adds last - first + 1 codes, hence >=: on an empty set 0x10000-0x1FFFF
        // (difference 65535) passes and 0x10000-0x20000 is refused, before the loop fills the set.
        if (codes.size() + (last - first) >= kMostCharacters)
            throw usageError("--chars names more than the " + std::to_string(kMostCharacters) +
                             " characters a font is made of here");
        for (char32_t code = first; code <= last; ++code) codes.insert(code);
    }
    if (codes.empty()) throw usageError("--chars names no characters (write a list such as 32-126,0xA9)");
    return {codes.begin(), codes.end()};
}

std::string exportedFont(const Options& o) {
    const std::string range = "1 to " + std::to_string(kMostPixelSize) + " pixels";
    if (!o.typed("pixel_size")) throw usageError("--export-font needs --pixel-size, " + range);
    if (std::stoll(o.value("pixel_size")) > kMostPixelSize)
        throw usageError("--pixel-size needs " + range + " with --export-font, got " + o.value("pixel_size"));
    std::vector<char32_t> codes = codePoints(o.chars);
    // Static, so the library is opened on the first call and kept for later ones.
    static const std::unique_ptr<FontLibrary> fonts = openFontLibrary();
    static banners::FigletShelf figletFonts;
    static const api::AddedFontFiles noAddedFiles;
    api::ChosenFont font;
    try {
        font = api::chooseFont({*fonts, figletFonts, noAddedFiles},
                               api::OptionReader(o.drawing.get(), PUNCTAVO_CALLS_RENDER));
    } catch (const api::ApiError& refused) {
        // Only an unknown face counts as a usage error and gets the hint; other refusals keep
        // their message and exit as failures.
        throw Failure{refused.status == PUNCTAVO_ERROR_UNKNOWN_FACE ? kExitUsage : kExitFailure,
                      refused.message + (refused.status == PUNCTAVO_ERROR_UNKNOWN_FACE ? " (see --list-fonts)" : "")};
    }
    // A display font is made of an outline face's pixels.
    if (font.figlet) throw usageError("--export-font draws outline fonts, and '" + o.value("font") + "' is a FIGlet font");
    const std::string family = o.typed("font") ? o.value("font") : kSongFamily;
    std::vector<char32_t> missing;
    // The predicate also records what it removes, so missing keeps the ascending order of codes.
    std::erase_if(codes, [&](char32_t code) {
        if (font.drawing->hasGlyph(code)) return false;
        missing.push_back(code);
        return true;
    });
    if (!missing.empty() && !o.allowMissing) {
        std::string listed;
        for (std::size_t i = 0; i < std::min(missing.size(), kMissingListed); ++i)
            listed += (i == 0 ? "" : ", ") + codeName(missing[i]);
        // With 20 missing, 16 are named, followed by "and 4 more".
        if (missing.size() > kMissingListed)
            listed += " and " + std::to_string(missing.size() - kMissingListed) + " more";
        throw usageError(family + " lacks " + listed + " (--allow-missing leaves them out)");
    }
    // Reached with an empty list when --allow-missing has dropped every character.
    if (codes.empty()) throw usageError(family + " has none of the characters of --chars");
    const auto table =
        exports::glyphTable(*font.drawing, family, static_cast<std::int32_t>(std::stoll(o.value("pixel_size"))), codes);
    if (o.exportLayout == "bdf") return exports::bdfFont(table);
    // gfxLimits answers with a message, empty when the table fits; BDF output has already returned
    // and is not held to these limits.
    if (const std::string beyond = exports::gfxLimits(table); !beyond.empty()) throw usageError(beyond);
    std::string name = o.value("name");
    if (!o.typed("name")) {
        // The family's letters and digits and the size: "DejaVuSansMono12px".
        name.clear();
        for (const char c : family)
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        // A C identifier cannot start with a digit, so "font" goes in front: family "8x13" at 16
        // pixels gives font8x1316px, and one without letters or digits gives font16px.
        name = (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ? "font" : "") + name +
               std::to_string(table.pixelSize) + "px";
    }
    return exports::gfxFont(table, name);
}

}  // namespace punctavo::cli
