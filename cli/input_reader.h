#pragma once
// Standard input, whole for the window's job, a part at a time for banners.
// A failed read throws a Failure naming standard input.
#include <istream>
#include <string>

#include "cli/options.h"

namespace punctavo::cli {

// The whole input, less one trailing line end: the window's text box holds no final line break.
std::string wholeInput(std::istream& in);

// A part at a time, so that a line of any length never has to be held whole:
// every part is whole characters of one line, and a part comes as soon as
// its line end has been typed.
class InputReader {
public:
    InputReader(std::istream& in, Encoding encoding);

    // The next part as UTF-8, and whether it ends its line (at LF, CR LF or
    // the end of the input). False once the input has ended. Throws a Failure
    // when standard input cannot be read.
    bool next(Text& part, bool& endsLine);
    // Whether more input is there to read without waiting for it.
    bool waiting() const;

private:
    std::istream& in_;
    Encoding encoding_;
    std::string carried_;  // the start of a character cut off at the end of the last part
};

}  // namespace punctavo::cli
