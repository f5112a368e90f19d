#include "engine/banner/art_writer.h"
#include "engine/cp936.h"

namespace punctavo::banners {
namespace {

constexpr Rgb kWhite{0xFF, 0xFF, 0xFF}, kBlack{0, 0, 0};

// The text is the page's title and the art's text alternative; without one the title is the tool's name.
std::string pageStart(Rgb background, const std::optional<Text>& text) {
    return "<!DOCTYPE html>\n"
           "<html>\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<title>" + markupEscaped(text.value_or("punctavo-cli")) + "</title>\n"
           "<style>\n"
           "body { background: " + hexColour(background) + "; color: #000000; }\n"
           "pre { font-family: \"DejaVu Sans Mono\", monospace; line-height: 1; }\n"
           "</style>\n"
           "</head>\n"
           "<body>\n"
           "<pre" + (text ? " role=\"img\" aria-label=\"" + markupEscaped(*text) + "\"" : "") + ">";
}

constexpr const char* kPageEnd = "</pre>\n</body>\n</html>\n";

}  // namespace

std::string markupEscaped(const Text& text) {
    // XML has no place for control characters other than tabs and line ends, nor for U+FFFE and U+FFFF.
    std::u32string kept;
    for (const char32_t c : decodeUtf8(text))
        if ((!isControl(c) || c == U'\t' || c == U'\n' || c == U'\r') && c != 0xFFFE && c != 0xFFFF) kept += c;
    std::string html;
    for (char c : encodeUtf8(kept)) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            default: html += c;
        }
    }
    return html;
}

HtmlWriter::HtmlWriter(ByteSink& out, std::optional<Rgb> background, std::optional<Text> text) : out_(out) {
    out_.write(pageStart(background.value_or(kWhite), text));
}

void HtmlWriter::setColour(std::optional<Rgb> colour) {
    if (colour == current_) return;
    if (current_) out_.write("</span>");
    if (colour) out_.write("<span style=\"color: " + hexColour(*colour) + "\">");
    current_ = colour;
}

void HtmlWriter::space(std::int32_t columns) {
    setColour(std::nullopt);
    out_.write(std::string(static_cast<std::size_t>(columns), ' '));
}

std::string_view HtmlWriter::escapedRun(const Canvas& canvas, std::size_t first, std::size_t end) {
    // The symbols are escaped once, not in every run: a row of the panel's art comes in many pieces.
    if (canvas.flagged) {
        if (flagSource_.ink != canvas.flagSymbols.ink || flagSource_.background != canvas.flagSymbols.background) {
            flagSource_ = canvas.flagSymbols;
            flagEscaped_ = {markupEscaped(flagSource_.ink), markupEscaped(flagSource_.background)};
        }
        return writeSymbolsInto(run_, canvas.flags.subspan(first, end - first), flagEscaped_);
    }
    if (source_ != canvas.symbols) {
        source_ = canvas.symbols;
        escaped_.clear();
        for (const Text& text : source_->texts) escaped_.push_back(markupEscaped(text));
    }
    run_.clear();
    for (std::size_t cell = first; cell < end; ++cell) run_ += escaped_[canvas.cells[cell].symbol];
    return run_;
}

void HtmlWriter::cells(const Canvas& canvas, std::int32_t y) {
    forEachLook(canvas, y, [&](std::size_t first, std::size_t end) {
        // Without a colour of its own the ink is black.
        setColour(canvas.ink(first) ? std::optional(canvas.inkColour(first).value_or(kBlack)) : std::nullopt);
        out_.write(escapedRun(canvas, first, end));
    });
}

void HtmlWriter::endRow() {
    setColour(std::nullopt);
    out_.write("\n");
}

void HtmlWriter::finish() { out_.write(kPageEnd); }

}  // namespace punctavo::banners
