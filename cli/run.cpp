#include "cli/run.h"

#include <charconv>
#include <exception>
#include <istream>
#include <memory>
#include <ostream>

#include "engine/banner/art_checks.h"
#include "engine/banner/art_writer.h"
#include "engine/banner/banner.h"
#include "cli/font_options.h"
#include "cli/input_reader.h"
#include "cli/options.h"
#include "cli/output_stream.h"
#include "engine/banner/packing.h"
#include "engine/banner/panel_art.h"
#include "engine/cp936.h"
#include "engine/text_renderer.h"

#ifndef PUNCTAVO_VERSION
#define PUNCTAVO_VERSION "unknown"
#endif

namespace punctavo::cli {
namespace {

// The width of a terminal that cannot be asked, as other banner tools take it.
constexpr std::int32_t kDefaultWidth = 80;

// A message on one line whatever the user typed into it.
std::string oneLine(std::string message) {
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return message;
}

std::string lineEnd(const Options& o) { return o.crlf ? kCrLf : "\n"; }

struct Job {
    const Options& options;
    const Surroundings& surroundings;
    std::int32_t width;  // terminal columns, 0 for no limit
    std::istream& in;
    OutputStream& out;
};

// The art's colours; in a terminal none where NO_COLOR asks for none, 24-bit where COLORTERM offers it.
banners::TerminalColours colours(const Job& job) {
    const Options& o = job.options;
    const Surroundings& around = job.surroundings;
    if (around.noColour && o.format == banners::Format::Ansi) return {};
    const bool trueColour = around.colourTerm == "truecolor" || around.colourTerm == "24bit";
    return {o.colour, o.backgroundColour,
            o.colourDepth.value_or(trueColour ? banners::ColourDepth::TrueColour : banners::ColourDepth::Palette256)};
}

// `text` is the art's text, when it is known before the art is written.
std::unique_ptr<banners::ArtWriter> writerFor(const Job& job, const std::optional<Text>& text) {
    const Options& o = job.options;
    return banners::makeWriter(o.format, job.out, {lineEnd(o), colours(job), o.scale, text});
}

// Throws a usage Failure when not even one cell (and the frame) fits in the width: every block would be empty.
banners::Packing packing(const Job& job) {
    const Options& o = job.options;
    const banners::Packing cells =
        banners::packingFor(o.format, o.pixels, o.ink, o.background, o.ambiguousWidth, o.border);
    if (const auto narrow = banners::widthTooNarrow(job.width, cells)) throw usageError(*narrow);
    return cells;
}

// The options' face: a font file and a face's full name are drawn from that face itself.
std::shared_ptr<const DrawingFont> drawingFontFor(const Options& o, const PanelFont& font) {
    if (o.face && o.face->file) {
        if (auto drawing = cliFonts().buildFromFile(font, *o.face->file)) return drawing;
        throw Failure{kExitFailure, "cannot read a font from '" + *o.face->file + "'"};
    }
    if (o.face && o.face->fullName) {
        if (auto drawing = cliFonts().buildFromStyle(font, *o.face->fullName)) return drawing;
        throw Failure{kExitFailure, "cannot open the font face '" + *o.face->fullName + "'"};
    }
    return cliFonts().build(font);
}

void draw(const Job& job) {
    const Options& o = job.options;
    const PanelFont font = panelFont(o);
    const auto drawingFont = drawingFontFor(o, font);
    // Checked before standard input is read: blank art would look like success.
    if (!drawingFont->hasFace())
        throw Failure{kExitFailure, "no font face can be opened; install one, e.g. fonts-dejavu-core"};
    if (o.panel) {
        const Text text = o.text ? *o.text : decodeInput(wholeInput(job.in), o.encoding);
        const auto writer = writerFor(job, text);
        // Stops early once standard output can no longer be written (a closed pipe, a full disk).
        banners::writePanelArt(drawingFont, {o.rows, o.columns, o.ink, o.background}, text, *writer,
                      [&job] { return !job.out.good(); });
        return;
    }
    const auto writer = writerFor(job, o.text);
    const banners::LineRenderer renderer(drawingFont, font.escapement, o.spacing);
    const banners::Packing cells = packing(job);
    banners::BannerPrinter printer(renderer, cells, {job.width, o.align, o.flip, o.flop}, *writer);
    if (o.text) {
        printer.print(decodeUtf8(*o.text));
    } else {
        // Each line as soon as it is read: an interactive user sees it after Enter.
        InputReader input(job.in, o.encoding);
        Text part;
        for (bool endsLine = false; job.out.good() && input.next(part, endsLine);) {
            printer.add(decodeUtf8(part));
            if (!endsLine) continue;
            printer.endLine();
            job.out.flush();
        }
    }
    writer->finish();
}

// With a sample: each face's name, then the sample in that face.
void listFonts(const Job& job) {
    const Options& o = job.options;
    if (!o.sample) {
        for (const auto& family : cliFonts().families()) job.out.write(family + lineEnd(o));
        return;
    }
    const auto writer = writerFor(job, std::nullopt);
    const banners::Packing cells = packing(job);
    bool first = true;
    for (const auto& family : cliFonts().families()) {
        if (!faceNameFits(family)) continue;  // --font could not choose it
        Options inFace = o;
        inFace.face = FaceChoice{.family = family};
        const PanelFont font = panelFont(inFace);
        const banners::LineRenderer renderer(cliFonts().build(font), font.escapement, o.spacing);
        if (!first) writer->endRow();
        first = false;
        writer->cell(family, false);
        writer->endRow();
        banners::BannerPrinter printer(renderer, cells, {job.width, o.align, o.flip, o.flop}, *writer);
        printer.print(decodeUtf8(*o.sample));
    }
    writer->finish();
}

// The width without --width: the terminal's, else $COLUMNS (0 for no limit), else 80 columns.
std::int32_t defaultWidth(const Surroundings& surroundings) {
    if (surroundings.terminalWidth) return *surroundings.terminalWidth;
    std::int32_t columns = -1;
    if (const auto& typed = surroundings.columns) {
        const auto [end, error] = std::from_chars(typed->data(), typed->data() + typed->size(), columns);
        if (error != std::errc() || end != typed->data() + typed->size()) columns = -1;
    }
    return columns >= 0 ? columns : kDefaultWidth;
}

void run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
         const Surroundings& surroundings) {
    const Options options = parseArguments(args);
    OutputStream stream(out, outputEncoding(options));
    const Job job{options, surroundings, options.width.value_or(defaultWidth(surroundings)), in, stream};
    switch (options.action) {
        case Action::Help: stream.write(helpText()); break;
        case Action::Version: stream.write(std::string("punctavo-cli ") + PUNCTAVO_VERSION + "\n"); break;
        case Action::ListFonts: listFonts(job); break;
        case Action::ListValues:
            for (const auto& value : valuesOf(options.valuesOf)) stream.write(value + "\n");
            break;
        case Action::Draw: draw(job); break;
    }
    stream.flush();
    if (!stream.good()) throw Failure{kExitFailure, "could not write to standard output"};
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const Surroundings& surroundings) {
    try {
        run(args, in, out, surroundings);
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
