#pragma once
// Lays a text out in a FIGlet or TOIlet font as figlet 2.2.5 prints it.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/figlet/fig_font.h"

namespace punctavo::figlet {

// How characters stand beside each other:
//   Font: as the font's designer chose (figlet's default, -s);
//   Full: each at its full width (-W);
//   Fitted: moved together until they touch (-k);
//   Smushed: moved one column further where they touch, joined by the
//     font's smushing rules; a font without rules lets the later character
//     win each joined column (-S);
//   Overlapped: moved one column further where they touch, the later
//     character winning each joined column (-o).
enum class HorizontalLayout { Font, Full, Fitted, Smushed, Overlapped };

// How lines of characters stand above each other: each at its full height,
// moved up until they touch, or one row further, joined by the font's vertical
// smushing rules (universally when it has none). figlet 2.2.5 has only Full.
enum class VerticalLayout { Full, Fitted, Smushed };

enum class FigAlign { Auto, Left, Center, Right };  // Auto: by the print direction, as figlet

struct FigLayoutSettings {
    HorizontalLayout horizontal = HorizontalLayout::Font;
    VerticalLayout vertical = VerticalLayout::Full;
    int width = 80;  // figlet's -w: lines are at most width - 1 columns (0 = no limit)
    FigAlign align = FigAlign::Auto;
    bool paragraph = false;              // figlet -p: a line break inside a paragraph is a space
    std::optional<int> printDirection;   // overrides the font's (figlet -L 0 / -R 1)
};

// The art's rows exactly as figlet prints them for this text ('\n' separates
// input lines as figlet reads them), hardblanks shown as spaces, without line
// ends. The work is linear in the text's length.
std::vector<std::u32string> layOut(const FigFont& font, std::u32string_view text, const FigLayoutSettings& settings);

}  // namespace punctavo::figlet
