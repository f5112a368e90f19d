#include "cli/run.h"

#include <exception>
#include <istream>
#include <iterator>
#include <ostream>

#include "cli/cli_surface.h"
#include "cli/fit_canvas.h"
#include "cli/options.h"
#include "cli/stream_sink.h"
#include "conversion/composer.h"
#include "conversion/cp936.h"
#include "conversion/text_renderer.h"

#ifndef PUNCTAVO_VERSION
#define PUNCTAVO_VERSION "unknown"
#endif

namespace punctavo::cli {
namespace {

// The tool draws for a standard 96 dpi screen.
constexpr std::int32_t kDpi = 96;

// A message on one line whatever the user typed into it.
std::string oneLine(std::string message) {
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return message;
}

std::string readAll(std::istream& in) {
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    return text;
}

// Everything written reached standard output, or the run fails.
void finishOutput(std::ostream& out) {
    out.flush();
    if (!out) throw Failure{kExitFailure, "could not write to standard output"};
}

// The panel's font with the options applied, the same field writes as the window's chooser.
PanelFont panelFont(const Options& o) {
    PanelFont font;
    if (o.face) font = withName(font, utf8ToCp936(*o.face));
    if (o.size) font = withSize(font, *o.size, kDpi);
    if (o.bold) font = withBold(font, true);
    if (o.italic) font = withItalic(font, true);
    if (o.underline) font = withUnderline(font, true);
    if (o.strikeout) font = withStrikeout(font, true);
    if (o.angle) font = withAngle(font, *o.angle);
    return font;
}

// The composer's five inputs as the options give them; with --fit the grid is
// the ink's bounding box.
class OptionInputs : public ComposerInputs {
public:
    OptionInputs(const Options& o, Text text, const CliSurface& surface)
        : o_(o), text_(std::move(text)), surface_(surface) {}
    Text text() override { return text_; }
    Text rows() override { return std::to_string(o_.fit ? surface_.ink().height : o_.rows); }
    Text columns() override { return std::to_string(o_.fit ? surface_.ink().width : o_.columns); }
    Text ink() override { return o_.ink; }
    Text background() override { return o_.background; }

private:
    const Options& o_;
    Text text_;
    const CliSurface& surface_;
};

// Stops the run as soon as the output can no longer be written (a closed pipe, a full disk).
class OutputWatch : public ComposerMonitor {
public:
    explicit OutputWatch(std::ostream& out) : out_(out) {}
    void rowFinished(std::int32_t, std::int32_t) override {}
    bool shouldStop() override { return !out_; }

private:
    std::ostream& out_;
};

void draw(const Options& o, std::istream& in, std::ostream& out) {
    const PanelFont font = panelFont(o);
    auto drawingFont = FontLibrary::shared().build(font);
    const Text text = o.text ? *o.text : decodeInput(readAll(in), o.encoding);

    std::int32_t width = DrawSurface::kPanelWidth, height = DrawSurface::kPanelHeight;
    PixelRect origin;
    if (o.fit) {
        auto canvas = fitCanvas(*drawingFont, decodeUtf8(text), font.escapement);
        if (!canvas) throw Failure{kExitFailure, "the text is too large for --fit"};
        width = canvas->width;
        height = canvas->height;
        origin = canvas->origin;
    }
    DrawSurface surface(width, height, kButtonFaceColour, kBlack, [] { return kStandaloneButtonFace; },
                        drawingFont);
    CliSurface cliSurface(surface, origin, o.fit);
    OptionInputs inputs(o, text, cliSurface);
    StreamSink sink(out, o.crlf ? kCrLf : "\n", o.encoding);
    OutputWatch watch(out);
    DotMatrixComposer(cliSurface, inputs, sink, &watch);
    sink.flush();
}

void run(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    const Options options = parseArguments(args);
    switch (options.action) {
    case Action::Help:
        out << helpText();
        break;
    case Action::Version:
        out << "punctavo-cli " << PUNCTAVO_VERSION << '\n';
        break;
    case Action::ListFonts:
        for (const auto& family : FontLibrary::shared().families()) out << family << '\n';
        break;
    case Action::Draw:
        draw(options, in, out);
        break;
    }
    finishOutput(out);
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        run(args, in, out);
        return kExitOk;
    } catch (const Failure& failure) {
        err << "punctavo-cli: " << oneLine(failure.message) << '\n';
        return failure.status;
    } catch (const std::exception& e) {
        err << "punctavo-cli: " << oneLine(e.what()) << '\n';
        return kExitFailure;
    }
}

}  // namespace punctavo::cli
