#pragma once
// The comment styles of source code that text art can be wrapped in, each
// described once: its name, the languages that write it, how each line of art
// begins and ends, the lines before and after the art, and what inside the
// art would end the comment early. The comment option's choices, its value
// list and the writer read it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

struct CommentStyle {
    const char* name;       // as the comment option takes it
    const char* languages;  // what writes it, for the value list
    const char* start;      // before each line of art
    const char* end;        // after each line of art (a framed style's right side)
    const char* opening;    // the line before the art, "" for none
    const char* closing;    // the line after the art, "" for none
    // A framed style's opening and closing lines are drawn out to the box's
    // width with this character: the opening after its end, the closing
    // before its last character. '\0' for a style without a frame.
    char fill;
    // What would end the comment early inside the art; each is made safe by
    // turning its last character into a space, so that the art keeps its columns.
    std::vector<const char*> enders;
    // A backslash that ends a line would carry the comment on to the next one.
    bool lineEndBackslash;
};

// In the order of the comment option's choices.
std::span<const CommentStyle> commentStyles();

// A line of art as it stands inside the comment: made safe, trailing spaces
// trimmed.
std::string commentedLine(const CommentStyle& style, std::string line);

// Plain text (format text) wrapped in a comment of `style`. A framed style
// needs the widest line's columns, so it writes the art at finish(); the
// others write each line as it ends.
class CommentWriter : public ArtWriter {
public:
    CommentWriter(ByteSink& out, const CommentStyle& style, std::string lineEnd, std::int32_t ambiguousColumns);
    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    void finish() override;

private:
    class RowSink : public ByteSink {
    public:
        void write(std::string_view utf8) override { row += utf8; }
        std::string row;
    };
    // The opening line, before the first line of art.
    void open();
    void writeLine(const std::string& line);
    std::string drawnOut(const char* edge, std::size_t columns, bool atEnd) const;

    ByteSink& out_;
    const CommentStyle& style_;
    std::string lineEnd_;
    std::int32_t ambiguousColumns_;
    RowSink row_;
    std::unique_ptr<ArtWriter> text_;
    bool opened_ = false;
    std::vector<std::string> held_;  // a framed style's lines until the box's width is known
};

}  // namespace punctavo::banners
