#pragma once
// The last stage of every job: the art as rows of cells, each cell the symbol
// that stands for its pixels and whether any of them is ink, written in one
// of the output formats.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/banner/byte_sink.h"
#include "engine/banner/colour.h"

namespace punctavo::cli {

enum class Format { Text, Ansi, Html, Svg };

class ArtWriter {
public:
    virtual ~ArtWriter() = default;
    // Blank columns in the row: where a block is aligned, or made as wide as the others.
    virtual void space(std::int32_t columns) = 0;
    virtual void cell(const Text& symbol, bool ink) = 0;
    virtual void endRow() = 0;
    // After the last row: what the format needs to close.
    virtual void finish() = 0;
};

// Text, or with a colour ANSI text: 24-bit SGR codes, a reset at every line end.
class TerminalWriter : public ArtWriter {
public:
    TerminalWriter(ByteSink& out, std::string lineEnd, std::optional<InkColour> colour);
    void space(std::int32_t columns) override;
    void cell(const Text& symbol, bool ink) override;
    void endRow() override;
    void finish() override {}

private:
    void setColour(std::optional<Rgb> colour);

    ByteSink& out_;
    std::string lineEnd_;
    std::optional<InkColour> colour_;
    std::optional<Rgb> current_;  // the colour the terminal is set to
    std::int32_t cellIndex_ = 0;
};

// A standalone UTF-8 page: the art in a <pre>, every symbol escaped, ink coloured.
class HtmlWriter : public ArtWriter {
public:
    HtmlWriter(ByteSink& out, InkColour colour);
    void space(std::int32_t columns) override;
    void cell(const Text& symbol, bool ink) override;
    void endRow() override;
    void finish() override;

private:
    void setColour(std::optional<Rgb> colour);

    ByteSink& out_;
    InkColour colour_;
    std::optional<Rgb> current_;  // the colour of the open <span>
    std::int32_t cellIndex_ = 0;
};

// A standalone SVG: each cell is one pixel of a grid, each row's ink runs are
// rectangles, so the art scales without blur. The document's size is known only
// at the end: the rectangles are gathered and written by finish().
class SvgWriter : public ArtWriter {
public:
    SvgWriter(ByteSink& out, InkColour colour);
    void space(std::int32_t columns) override;
    void cell(const Text& symbol, bool ink) override;
    void endRow() override;
    void finish() override;

private:
    void endRun();

    ByteSink& out_;
    InkColour colour_;
    std::string rects_;
    std::int32_t x_ = 0, y_ = 0, width_ = 0;
    std::int32_t cellIndex_ = 0;
    std::int32_t runStart_ = -1;  // first cell of the open ink run, -1 for none
    Rgb runColour_;
};

// The writer of a format. Without a colour, text and ansi keep the terminal's
// own colour and html and svg draw black; `lineEnd` applies to text and ansi.
std::unique_ptr<ArtWriter> makeWriter(Format format, ByteSink& out, const std::string& lineEnd,
                                      std::optional<InkColour> colour);

}  // namespace punctavo::cli
