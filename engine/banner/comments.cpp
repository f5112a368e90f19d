/*
 * Wraps rows of text art in a source-code comment. CommentWriter lets an inner TerminalWriter draw
 * each row into a string, and endRow() takes that string, removes whatever would break the comment
 * and either writes it at once or, for a framed style, holds it. finish() must come last: it
 * writes the closing line, or the whole box once the widest row is known.
 */
#include "engine/banner/comments.h"

#include <algorithm>
#include <array>

#include "engine/banner/terminal_columns.h"

namespace punctavo::banners {
namespace {

constexpr const char* kCFamily = "C, C++, Java, JavaScript, Go, Rust, CSS";
constexpr const char* kHashFamily = "shell, Python, Ruby, Perl, YAML, TOML, R, Makefiles";

const std::array<CommentStyle, 12> kStyles{{
    {"c", kCFamily, " * ", "", "/*", " */", '\0', {"*/", "/*"}, false},
    {"c-line", "C, C++, Java, JavaScript, Go, Rust, C#, Swift", "// ", "", "", "", '\0', {}, true},
    {"hash", kHashFamily, "# ", "", "", "", '\0', {}, true},
    {"dash", "SQL, Lua, Haskell, Ada", "-- ", "", "", "", '\0', {}, false},
    {"semicolon", "Lisp, assembly, INI files", ";; ", "", "", "", '\0', {}, false},
    {"percent", "TeX, Erlang, MATLAB", "% ", "", "", "", '\0', {}, false},
    {"quote", "Vim script", "\" ", "", "", "", '\0', {}, false},
    {"rem", "batch files", "REM ", "", "", "", '\0', {}, false},
    // "--" is what XML forbids inside a comment, and so it covers HTML's "-->"
    // and "--!>".
    {"html", "HTML, XML, Markdown", "", "", "<!--", "-->", '\0', {"--"}, false},
    // A backslash would start an escape, which may not even be valid.
    {"docstring", "Python", "", "", "\"\"\"", "\"\"\"", '\0', {"\"\"\"", "\\"}, false},
    {"framed", kCFamily, " * ", " *", "/*", " */", '*', {"*/", "/*"}, false},
    {"framed-hash", kHashFamily, "# ", " #", "##", "##", '#', {}, false},
}};

// For a line of spaces only, or an empty one, the search gives npos, and npos + 1 wraps to 0, so
// the whole line is erased.
void trimSpaces(std::string& line) { line.erase(line.find_last_not_of(' ') + 1); }

}  // namespace

std::span<const CommentStyle> commentStyles() { return kStyles; }

std::string commentedLine(const CommentStyle& style, std::string line) {
    for (std::size_t at = 0; at < line.size(); ++at)
        for (const std::string_view ender : style.enders)
            if (std::string_view(line).substr(at, ender.size()) == ender) {
                at += ender.size() - 1;
                line[at] = ' ';
                break;
            }
    trimSpaces(line);
    while (style.lineEndBackslash && !line.empty() && line.back() == '\\') {
        line.back() = ' ';
        trimSpaces(line);
    }
    return line;
}

// The style and the sink are kept by reference and must outlive the writer. row_ and lineEnd_ are
// declared before text_, so they exist when it is built on them.
CommentWriter::CommentWriter(ByteSink& out, const CommentStyle& style, std::string lineEnd,
                             std::int32_t ambiguousColumns)
    : out_(out),
      style_(style),
      lineEnd_(std::move(lineEnd)),
      ambiguousColumns_(ambiguousColumns),
      text_(std::make_unique<TerminalWriter>(row_, lineEnd_, ColourDepth::TrueColour, false)) {}

void CommentWriter::space(std::int32_t columns) { text_->space(columns); }

void CommentWriter::cells(const Canvas& canvas, std::int32_t y) { text_->cells(canvas, y); }

void CommentWriter::endRow() {
    text_->endRow();  // the row's bytes reach the row sink by its end
    // The line end is cut off first; otherwise trailing spaces and backslashes would not be at the
    // end of the line.
    std::string line = commentedLine(style_, row_.row.substr(0, row_.row.size() - lineEnd_.size()));
    row_.row.clear();
    if (style_.fill != '\0')
        held_.push_back(std::move(line));
    else
        writeLine(line);
}

void CommentWriter::open() {
    if (!opened_ && *style_.opening != '\0') out_.write(style_.opening + lineEnd_);
    opened_ = true;
}

void CommentWriter::writeLine(const std::string& line) {
    open();
    // Trimmed again because the start may itself end in a space: an empty row under "// " is
    // written as "//".
    std::string framed = style_.start + line;
    trimSpaces(framed);
    out_.write(framed + lineEnd_);
}

std::string CommentWriter::drawnOut(const char* edge, std::size_t columns, bool atEnd) const {
    std::string line = edge;
    // The min keeps the unsigned subtraction from wrapping when the edge is already wider than the
    // box.
    const std::string fill(columns - std::min(columns, line.size()), style_.fill);
    return atEnd ? line + fill : line.insert(line.size() - 1, fill);
}

void CommentWriter::finish() {
    text_->finish();
    if (style_.fill == '\0') {
        // Art without a single row still gets its opening line before the closing one.
        open();
        if (*style_.closing != '\0') out_.write(style_.closing + lineEnd_);
        return;
    }
    std::int32_t width = 0;
    for (const auto& line : held_) width = std::max(width, terminalColumns(line, ambiguousColumns_));
    const std::string start = style_.start, end = style_.end;
    const std::size_t columns = start.size() + static_cast<std::size_t>(width) + end.size();
    out_.write(drawnOut(style_.opening, columns, true) + lineEnd_);
    for (const auto& line : held_) {
        const auto pad = static_cast<std::size_t>(width - terminalColumns(line, ambiguousColumns_));
        out_.write(start + line + std::string(pad, ' ') + end + lineEnd_);
    }
    out_.write(drawnOut(style_.closing, columns, false) + lineEnd_);
}

}  // namespace punctavo::banners
