#pragma once
// A FIGlet (.flf) or TOIlet (.tlf) font read into memory, as the FIGfont 2.2
// format describes it (Debian ships the description as
// /usr/share/doc/figlet/figfont.txt.gz).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace punctavo::figlet {

// The bits of the full layout parameter.
namespace layout_bits {
inline constexpr int horizontalRules = 63;    // the six horizontal smushing rules, 1 to 32
inline constexpr int hardblankRule = 32;
inline constexpr int horizontalFitting = 64;
inline constexpr int horizontalSmushing = 128;
inline constexpr int verticalRules = 31 << 8;  // the five vertical smushing rules, 256 to 4096
inline constexpr int verticalFitting = 8192;
inline constexpr int verticalSmushing = 16384;
}  // namespace layout_bits

// What a font may hold at the most: every font of Debian's figlet and
// toilet-fonts packages stays far below.
namespace font_limits {
inline constexpr int height = 256;
inline constexpr int lineLength = 4096;        // sub-characters in a glyph row and the header's max length
inline constexpr int glyphs = 65536;           // code-tagged characters
inline constexpr std::size_t bytes = 16 << 20; // the font, or the first member of its ZIP archive, unpacked
}  // namespace font_limits

struct FigFont {
    char32_t hardblank = U'$';
    int height = 0, baseline = 0, maxLength = 0;
    int oldLayout = 0;                 // the header's old layout
    std::optional<int> fullLayout;     // the header's full layout, when given
    int printDirection = 0;            // 0 left to right, 1 right to left
    std::string comment;               // the comment lines, each ended by '\n'
    // `height` rows each, endmarks removed, hardblanks kept. A negative code
    // tag is kept as its 32-bit pattern, which no text can reach.
    std::unordered_map<char32_t, std::vector<std::u32string>> glyphs;

    // The full layout: the header's, or the one its old layout stands for.
    int layout() const;
    // The glyph drawn for a character: its own, else the font's character 0,
    // else none.
    const std::vector<std::u32string>* glyphOf(char32_t character) const;
};

struct FigFontRead {
    std::optional<FigFont> font;
    std::string problem;  // one line naming the font and the line, e.g. "font 'x.flf', line 3: ..."
};

// True for bytes that start with flf2a or tlf2a, or a ZIP archive whose first member does.
bool hasFigFontSignature(std::span<const unsigned char> bytes);

// Reads a font from its file's bytes (a ZIP archive's first member when it is
// one). Glyph rows are UTF-8; a byte that is not is taken as Latin-1.
FigFontRead readFigFont(std::span<const unsigned char> bytes, std::string_view fontName);

}  // namespace punctavo::figlet
