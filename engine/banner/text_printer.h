#pragma once
// What a banner job hands its text to, whatever kind of font draws it.
#include <string_view>

namespace punctavo::banners {

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Prints every line of the text (lines end at CR, LF or CR LF), then what is left open.
    virtual void print(std::u32string_view text) = 0;
    // Part of a line that may hold line breaks, each ending a line there;
    // `endsLine` ends the line after the part too.
    virtual void addPart(std::u32string_view part, bool endsLine) = 0;
    // Prints what is still open after the last line.
    virtual void finish() = 0;
    // What is printed from here on is a result of its own, handed over
    // alone: a limit on one result's pixels counts afresh.
    virtual void startResult() {}
};

}  // namespace punctavo::banners
