#include "cli/run.h"

#include <exception>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>

#include "engine/banner/art_writer.h"
#include "engine/banner/banner.h"
#include "cli/font_options.h"
#include "cli/options.h"
#include "cli/output_stream.h"
#include "engine/banner/packing.h"
#include "cli/panel_job.h"
#include "engine/cp936.h"
#include "engine/text_renderer.h"

#ifndef PUNCTAVO_VERSION
#define PUNCTAVO_VERSION "unknown"
#endif

namespace punctavo::cli {
namespace {

// A message on one line whatever the user typed into it.
std::string oneLine(std::string message) {
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return message;
}

// The whole input, less one trailing line end: the window's text box holds no final line break.
std::string readAll(std::istream& in) {
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    return text;
}

std::string lineEnd(const Options& o) { return o.crlf ? kCrLf : "\n"; }

std::unique_ptr<ArtWriter> writerFor(const Options& o, OutputStream& out) {
    return makeWriter(o.format, out, lineEnd(o), o.colour);
}

Packing packing(const Options& o) { return packingFor(o.format, o.pixels, o.ink, o.background); }

struct Job {
    const Options& options;
    std::int32_t width;  // terminal columns, 0 for no limit
    std::istream& in;
    OutputStream& out;
};

void draw(const Job& job) {
    const Options& o = job.options;
    const PanelFont font = panelFont(o);
    const auto drawingFont = cliFonts().build(font);
    // Checked before standard input is read: blank art would look like success.
    if (!drawingFont->hasFace())
        throw Failure{kExitFailure, "no font face can be opened; install one, e.g. fonts-dejavu-core"};
    const auto writer = writerFor(o, job.out);
    if (o.panel) {
        drawPanel(o, drawingFont, o.text ? *o.text : decodeInput(readAll(job.in), o.encoding), *writer, job.out);
    } else {
        const LineRenderer renderer(drawingFont, font.escapement);
        const Packing cells = packing(o);
        BannerPrinter printer(renderer, cells, {job.width, o.align}, *writer);
        if (o.text) {
            printer.print(decodeUtf8(*o.text));
        } else {
            // Each line as soon as it is read: an interactive user sees it after Enter.
            for (std::string typed; job.out.good() && std::getline(job.in, typed); job.out.flush())
                printer.print(decodeUtf8(decodeInput(typed, o.encoding)));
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
    const auto writer = writerFor(o, job.out);
    const Packing cells = packing(o);
    bool first = true;
    for (const auto& family : cliFonts().families()) {
        if (!faceNameFits(family)) continue;  // --font could not choose it
        Options inFace = o;
        inFace.face = family;
        const PanelFont font = panelFont(inFace);
        const LineRenderer renderer(cliFonts().build(font), font.escapement);
        if (!first) writer->endRow();
        first = false;
        writer->cell(family, false);
        writer->endRow();
        BannerPrinter printer(renderer, cells, {job.width, o.align}, *writer);
        printer.print(decodeUtf8(*o.sample));
    }
    writer->finish();
}

void run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
         std::optional<std::int32_t> terminalWidth) {
    const Options options = parseArguments(args);
    OutputStream stream(out, outputEncoding(options));
    const Job job{options, options.width.value_or(terminalWidth.value_or(0)), in, stream};
    switch (options.action) {
        case Action::Help: stream.write(helpText()); break;
        case Action::Version: stream.write(std::string("punctavo-cli ") + PUNCTAVO_VERSION + "\n"); break;
        case Action::ListFonts: listFonts(job); break;
        case Action::Draw: draw(job); break;
    }
    stream.flush();
    if (!stream.good()) throw Failure{kExitFailure, "could not write to standard output"};
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           std::optional<std::int32_t> terminalWidth) {
    try {
        run(args, in, out, terminalWidth);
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
