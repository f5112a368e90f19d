#pragma once
// How two sub-characters join where FIGcharacters meet: the FIGfont 2.2
// smushing rules, horizontal and vertical.
namespace punctavo::figlet {

struct HorizontalJoin {
    int rules = 0;            // the horizontal rule bits; none: universal smushing
    char32_t hardblank = U'$';
    bool laterIsLeft = false; // right to left: the later character stands on the left
};

// The sub-character that `left` and `right` smush into, or 0 when they do not.
// A blank gives way to the other sub-character.
char32_t smushHorizontally(char32_t left, char32_t right, const HorizontalJoin& join);

// The sub-character that `above` and `below` smush into under the vertical
// rules (the full layout's bits 256 to 4096 shifted down to 1 to 16; none:
// universal, the lower line wins), or 0 when they do not.
// Hardblanks are blanks here. Vertical line supersmushing is the caller's.
char32_t smushVertically(char32_t above, char32_t below, int rules);

}  // namespace punctavo::figlet
