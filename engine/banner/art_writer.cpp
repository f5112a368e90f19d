#include "engine/banner/art_writer.h"

namespace punctavo::cli {

std::unique_ptr<ArtWriter> makeWriter(Format format, ByteSink& out, const std::string& lineEnd,
                                      std::optional<InkColour> colour) {
    const InkColour colourOrBlack = colour.value_or(*InkColour::named("black"));
    switch (format) {
        case Format::Text: return std::make_unique<TerminalWriter>(out, lineEnd, TerminalColours{});
        case Format::Ansi: return std::make_unique<TerminalWriter>(out, lineEnd, TerminalColours{colour});
        case Format::Html: return std::make_unique<HtmlWriter>(out, colourOrBlack, std::nullopt, std::nullopt);
        case Format::Svg:
            return std::make_unique<SvgWriter>(out, colourOrBlack, std::nullopt, std::nullopt, kDefaultScale);
        case Format::Png: return std::make_unique<PngWriter>(out, colourOrBlack, std::nullopt, kDefaultScale);
    }
    return nullptr;
}

}  // namespace punctavo::cli
