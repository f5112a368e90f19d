#pragma once
// The last stage of every job: the canvas's rows of cells written in one of
// the output formats.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/banner/bit_layout.h"
#include "engine/banner/byte_sink.h"
#include "engine/banner/colour.h"
#include "engine/banner/spool.h"
#include "engine/canvas/canvas.h"

namespace punctavo::banners {

enum class Format { Text, Ansi, Irc, Html, Svg, Png, Pbm, C, Xbm, Json };

struct CommentStyle;

// Screen pixels per art pixel in svg and png unless asked otherwise.
inline constexpr std::int32_t kDefaultScale = 8;

class ArtWriter {
public:
    virtual ~ArtWriter() = default;
    // Blank columns in the row: where a block is aligned, or made as wide as the others.
    virtual void space(std::int32_t columns) = 0;
    // The cells of row `y` of the canvas, after what the row holds so far.
    virtual void cells(const Canvas& canvas, std::int32_t y) = 0;
    virtual void endRow() = 0;
    // After the last row: what the format needs to close.
    virtual void finish() = 0;
};

// Writes every row of the canvas after `indent` blank columns.
void writeCanvas(const Canvas& canvas, std::int32_t indent, ArtWriter& writer);

// The text with &, <, >, " and ' escaped for HTML and SVG, and what they cannot hold left out.
std::string markupEscaped(const Text& text);

// The colours of a terminal's cells: the ink's, and the background behind every cell of the art.
struct TerminalColours {
    std::optional<InkColour> ink;
    std::optional<Rgb> background;
    ColourDepth depth = ColourDepth::TrueColour;
};

// Text, or with colours ANSI text: SGR codes of the depth, a reset at every line end.
class TerminalWriter : public ArtWriter {
public:
    // Without `coloured`, the canvas's colours are left out (format text).
    TerminalWriter(ByteSink& out, std::string lineEnd, ColourDepth depth, bool coloured);
    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    // A row's bytes reach the sink by its end.
    void endRow() override;
    void finish() override;

private:
    struct Pen {
        std::optional<Rgb> ink, background;
        bool operator==(const Pen&) const = default;
    };
    void setPen(Pen pen);
    void put(std::string_view bytes);
    void passOn();

    ByteSink& out_;
    std::string lineEnd_;
    ColourDepth depth_;
    bool coloured_;
    Pen current_;  // the colours the terminal is set to
    Text piece_;   // bytes not yet handed to the sink
};

// Text for IRC chat: the ink and background in mIRC's 16 colour codes (the
// nearest of them), the colours reset at every line end.
class IrcWriter : public ArtWriter {
public:
    IrcWriter(ByteSink& out, std::string lineEnd);
    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    void finish() override {}

private:
    struct Pen {
        std::optional<int> ink, background;  // mIRC colour numbers
        bool operator==(const Pen&) const = default;
    };
    void setPen(Pen pen, std::string_view next);

    ByteSink& out_;
    std::string lineEnd_;
    Pen current_;
    Text run_;  // a run's symbols, the buffer kept from run to run
};

// A standalone UTF-8 page: the art in a <pre> on the background colour,
// every symbol escaped, ink coloured.
class HtmlWriter : public ArtWriter {
public:
    // `text` is the page's title and the art's text alternative.
    HtmlWriter(ByteSink& out, std::optional<Rgb> background, std::optional<Text> text);
    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    void finish() override;

private:
    void setColour(std::optional<Rgb> colour);

    // The cells' symbols, escaped.
    std::string_view escapedRun(const Canvas& canvas, std::size_t first, std::size_t end);

    ByteSink& out_;
    std::optional<Rgb> current_;  // the colour of the open <span>
    Text run_;                    // a run's symbols, the buffer kept from run to run
    // The symbols escaped, and what they were escaped from.
    std::shared_ptr<const SymbolTable> source_;
    std::vector<Text> escaped_;
    CellSymbols flagSource_, flagEscaped_;
};

// A standalone SVG: each cell is one pixel of a grid, each row's ink runs are
// rectangles on the background colour, so the art scales without blur. The
// document's size is known only at the end: the rectangles wait in a spool on
// disk and finish() writes the document.
class SvgWriter : public ArtWriter {
public:
    // `text` is the picture's title and its text alternative; `scale` the
    // screen pixels of a cell at the document's own size (it scales freely).
    // `colour`: the ink's colour as asked for; where it varies, each run names its own.
    SvgWriter(ByteSink& out, InkColour colour, std::optional<Rgb> background, std::optional<Text> text,
              std::int32_t scale);
    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    void finish() override;

private:
    void endRun();

    ByteSink& out_;
    InkColour colour_;
    std::optional<Rgb> background_;
    std::optional<Text> text_;
    std::int32_t scale_;
    Spool rects_;
    std::int32_t x_ = 0, y_ = 0, width_ = 0;
    std::int32_t runStart_ = -1;  // first cell of the open ink run, -1 for none
    Rgb runColour_;
};

// The start of a standalone SVG `width` x `height` units large, each unit
// `scale` screen pixels, with more attributes of its <svg>, its title and
// text alternative, and a rectangle of the background colour.
void writeSvgStart(ByteSink& out, std::int64_t width, std::int64_t height, std::int32_t scale, const char* attributes,
                   const std::optional<Text>& text, const std::optional<Rgb>& background);

// A standalone SVG of cells that are sub-characters (a FIGlet font's): each
// run of ink cells of a row is its text in a monospace face, stretched to
// the run's cells, a cell 1 wide and 2 high; written at the end, as SvgWriter.
class SvgTextWriter : public ArtWriter {
public:
    SvgTextWriter(ByteSink& out, InkColour colour, std::optional<Rgb> background, std::optional<Text> text,
                  std::int32_t scale);
    void space(std::int32_t columns) override { x_ += columns; }
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    void finish() override;

private:
    ByteSink& out_;
    InkColour colour_;
    std::optional<Rgb> background_;
    std::optional<Text> text_;
    std::int32_t scale_;
    Spool texts_;
    Text run_;  // a run's symbols, the buffer kept from run to run
    std::int32_t x_ = 0, y_ = 0, width_ = 0;
};

// A PNG image: every cell a square of `scale` pixels, the ink in its colour
// on the background colour (transparent without one). The image's size is
// known only at the end: the rows are gathered and encoded by finish(); an
// image past the format's limits is refused as soon as it grows past them.
class PngWriter : public ArtWriter {
public:
    PngWriter(ByteSink& out, std::optional<Rgb> background, std::int32_t scale);
    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    void finish() override;

private:
    using Row = std::vector<std::optional<Rgb>>;  // the ink's colour in each cell, none for the background

    ByteSink& out_;
    std::optional<Rgb> background_;
    std::int32_t scale_;
    std::vector<Row> rows_;
    Row row_;
    std::int64_t width_ = 0;  // cells in the widest row
};

// The writer of a format of the art's pixels: gathers them row by row, one
// bit each, 1 for ink, and writes them at the end, when the size is known.
class InkRowsWriter : public ArtWriter {
public:
    void space(std::int32_t columns) override;
    void cells(const Canvas& canvas, std::int32_t y) override;
    void endRow() override;
    // As in a PNG, art without any pixel is one pixel of the background.
    void finish() final;

protected:
    explicit InkRowsWriter(ByteSink& out) : out_(out) {}
    virtual void write(const InkRows& art) = 0;

    ByteSink& out_;

private:
    InkRows art_;
    std::vector<bool> row_;
};

// A netpbm bitmap (P4): every cell a square of `scale` pixels, one bit each, 1 for ink.
class PbmWriter : public InkRowsWriter {
public:
    PbmWriter(ByteSink& out, std::int32_t scale) : InkRowsWriter(out), scale_(scale) {}

private:
    void write(const InkRows& art) override;
    std::int32_t scale_;
};

// A C header for a display: the art's width and height as macros and its
// pixels as an array of bytes named `name`, laid out as `layout` says.
class CWriter : public InkRowsWriter {
public:
    CWriter(ByteSink& out, std::string name, BitLayout layout)
        : InkRowsWriter(out), name_(std::move(name)), layout_(layout) {}

private:
    void write(const InkRows& art) override;
    std::string name_;
    BitLayout layout_;
};

// An X bitmap: C that X's toolkits and image programs read, row by row, the leftmost pixel bit 0.
class XbmWriter : public InkRowsWriter {
public:
    XbmWriter(ByteSink& out, std::string name) : InkRowsWriter(out), name_(std::move(name)) {}

private:
    void write(const InkRows& art) override;
    std::string name_;
};

// JSON: the width, the height and each row as a string of 0 and 1; with a
// layout, the bytes instead, in runs as the layout scans.
class JsonWriter : public InkRowsWriter {
public:
    JsonWriter(ByteSink& out, std::optional<BitLayout> layout) : InkRowsWriter(out), layout_(layout) {}

private:
    void write(const InkRows& art) override;
    std::optional<BitLayout> layout_;
};

// How a writer draws: what text, ansi and irc end lines with, the colours
// asked for (the cells' own come with the canvas; the depth applies to ansi),
// the scale of svg and png, the title of html and svg when the art's
// text is known before it is written, and the comment plain text is wrapped
// in, with the columns of the symbols a frame is measured in.
struct WriterSettings {
    std::string lineEnd = "\n";
    TerminalColours colours;
    std::int32_t scale = kDefaultScale;
    std::optional<Text> title;
    const CommentStyle* comment = nullptr;
    std::int32_t ambiguousColumns = 1;
    // The bytes of c and json, and the name of c's and xbm's array; json
    // without a layout writes strings of 0 and 1.
    std::optional<BitLayout> layout;
    std::string name = "art";
    bool textCells = false;  // the cells are sub-characters: svg writes them as text
};

// The writer of a format (formats.cpp). Without an ink colour, text and ansi keep the
// terminal's own colour and html, svg and png draw black.
std::unique_ptr<ArtWriter> makeWriter(Format format, ByteSink& out, const WriterSettings& settings);

}  // namespace punctavo::banners
