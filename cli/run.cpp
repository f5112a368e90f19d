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

struct Failure {
    int status;
    std::string message;
};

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

// The panel's font with the options applied, the same field writes as the window's chooser.
std::variant<PanelFont, Failure> buildFont(const Options& o) {
    PanelFont font;
    if (o.face) {
        const Text& utf8 = *o.face;
        const Cp936Text cp936 = utf8ToCp936(utf8);
        if (!FontLibrary::shared().knowsFamily(utf8))
            return Failure{kExitUsage, "unknown font face '" + utf8 + "' (see --list-fonts)"};
        if (cp936.size() > 31 || cp936ToUtf8(cp936) != utf8)
            return Failure{kExitUsage, "font face name '" + utf8 + "' does not fit 31 code page 936 bytes"};
        font = withName(font, cp936);
    }
    if (o.size) font = withSize(font, *countOption(*o.size), kDpi);
    if (o.bold) font = withBold(font, true);
    if (o.italic) font = withItalic(font, true);
    if (o.underline) font = withUnderline(font, true);
    if (o.strikeout) font = withStrikeout(font, true);
    if (o.angle) font = withAngle(font, *countOption(*o.angle));
    return font;
}

class FixedInputs : public ComposerInputs {
public:
    FixedInputs(const Options& o, std::string text, const CliSurface& surface)
        : o_(o), text_(std::move(text)), surface_(surface) {}
    Text text() override { return text_; }
    Text rows() override { return o_.fit ? std::to_string(surface_.ink().height) : o_.rows; }
    Text columns() override { return o_.fit ? std::to_string(surface_.ink().width) : o_.columns; }
    Text ink() override { return o_.ink; }
    Text background() override { return o_.background; }

private:
    const Options& o_;
    std::string text_;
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

int draw(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    const Text text = o.text ? *o.text : o.encoding == Encoding::Cp936 ? cp936ToUtf8(readAll(in)) : readAll(in);
    auto font = buildFont(o);
    if (auto* failure = std::get_if<Failure>(&font)) {
        err << "punctavo-cli: " << oneLine(failure->message) << '\n';
        return failure->status;
    }
    auto drawingFont = FontLibrary::shared().build(std::get<PanelFont>(font));

    std::int32_t width = DrawSurface::kPanelWidth, height = DrawSurface::kPanelHeight;
    PixelRect origin;
    if (o.fit) {
        auto canvas = fitCanvas(*drawingFont, decodeUtf8(text), std::get<PanelFont>(font).escapement);
        if (!canvas) {
            err << "punctavo-cli: the text is too large for --fit\n";
            return kExitFailure;
        }
        width = canvas->width;
        height = canvas->height;
        origin = canvas->origin;
    }
    DrawSurface surface(width, height, kButtonFaceColour, kBlack, [] { return kStandaloneButtonFace; },
                        drawingFont);
    CliSurface cliSurface(surface, origin, o.fit);
    FixedInputs inputs(o, text, cliSurface);
    StreamSink sink(out, o.crlf ? kCrLf : "\n", o.encoding);
    OutputWatch watch(out);
    DotMatrixComposer(cliSurface, inputs, sink, &watch);
    sink.flush();
    out.flush();
    if (!out) {
        err << "punctavo-cli: could not write the art\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    auto parsed = parseArguments(args);
    if (auto* usage = std::get_if<UsageError>(&parsed)) {
        err << "punctavo-cli: " << oneLine(usage->message) << '\n';
        return kExitUsage;
    }
    const Options& options = std::get<Options>(parsed);
    switch (options.action) {
    case Action::Help:
        out << helpText();
        return kExitOk;
    case Action::Version:
        out << "punctavo-cli " << PUNCTAVO_VERSION << '\n';
        return kExitOk;
    case Action::ListFonts:
        for (const auto& family : FontLibrary::shared().families()) out << family << '\n';
        return out ? kExitOk : kExitFailure;
    case Action::Draw:
        break;
    }
    try {
        return draw(options, in, out, err);
    } catch (const std::exception& e) {
        err << "punctavo-cli: " << oneLine(e.what()) << '\n';
        return kExitFailure;
    }
}

}  // namespace punctavo::cli
