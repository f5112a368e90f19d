#include "cli/run.h"

#include <exception>
#include <istream>
#include <ostream>
#include <string_view>

#include <punctavo/punctavo.hpp>

#include "cli/input_reader.h"
#include "cli/library_options.h"
#include "cli/options.h"
#include "cli/output_stream.h"

#ifndef PUNCTAVO_VERSION
#define PUNCTAVO_VERSION "unknown"
#endif

namespace punctavo::cli {
namespace {

constexpr const char* kCannotWrite = "could not write to standard output";
constexpr const char* kFigletHeading = "FIGlet and TOIlet fonts:";

std::string lineEnd(const Options& o) { return o.crlf ? kCrLf : "\n"; }

// The library's context, opened on first use and kept for the run. Never
// destroyed: it lives as long as the process, and closing fontconfig and
// FreeType at exit would only add to the exit's work.
punctavo::Context& library() {
    static punctavo::Context* const context = new punctavo::Context();
    return *context;
}

struct Job {
    const Options& options;
    const Surroundings& surroundings;
    std::istream& in;
    OutputStream& out;
    std::ostream& err;

    punctavo::Options libraryOptions() const { return cli::libraryOptions(options, surroundings, err); }

    // Hands the library's art to standard output, and stops the drawing once
    // it can no longer be written (a closed pipe, a full disk).
    auto writer() const {
        return [&out = out](std::string_view piece) {
            out.write(piece);
            if (!out.good()) throw systemFailure(kCannotWrite, out.error());
        };
    }
};

// Says once when the banners' default face is missing, so that the art is drawn with another.
void checkDefaultFace(std::ostream& err) {
    punctavo::Options face;
    face.set("font", PUNCTAVO_BANNER_FACE);
    try {
        library().render("", face);
    } catch (const punctavo::Error& error) {
        if (error.status() != PUNCTAVO_ERROR_UNKNOWN_FACE) throw;
        library().render("", {});  // no face at all is a failure, not this warning
        report(err, "warning: the default font face '" PUNCTAVO_BANNER_FACE
                    "' is not installed (Debian: fonts-dejavu-core); drawing with the best face for Chinese text");
    }
}

void draw(const Job& job) {
    const Options& o = job.options;
    const punctavo::Options options = job.libraryOptions();
    if (!o.panel && !o.typed("font")) checkDefaultFace(job.err);
    if (o.panel) {
        // The font is checked before standard input is read: a wrong name must not wait for the input.
        if (!o.text) library().render("", options);
        const Text text = o.text ? *o.text : decodeInput(wholeInput(job.in), o.encoding);
        library().panel(text, options, job.writer());
        return;
    }
    if (o.text) {
        library().banner(*o.text, options, job.writer());
        return;
    }
    // Each line as soon as it is read: an interactive user sees it after Enter.
    // Lines that are already waiting are gathered into large writes instead.
    punctavo::Banner banner(library(), options);
    InputReader input(job.in, o.encoding);
    Text part;
    for (bool endsLine = false; job.out.good() && input.next(part, endsLine);) {
        job.out.write(banner.addPart(part, endsLine));
        if (endsLine && !input.waiting()) job.out.flush();
    }
    // An SVG is whole only at the end: it comes in pieces rather than as one string.
    banner.finish(job.writer());
}

// With a sample: each face's name, then the sample in that face.
void listFonts(const Job& job) {
    const Options& o = job.options;
    if (o.sample) {
        library().gallery(*o.sample, job.libraryOptions(), job.writer());
        return;
    }
    for (const auto& face : library().faces()) job.out.write(face.family + lineEnd(o));
    // The FIGlet fonts, a group of their own after a blank line and a heading.
    const std::vector<std::string> figlet = library().figletFonts();
    if (figlet.empty()) return;
    job.out.write(lineEnd(o) + kFigletHeading + lineEnd(o));
    for (const auto& name : figlet) job.out.write(name + lineEnd(o));
}

void run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
         const Surroundings& surroundings) {
    const Options options = parseArguments(args);
    OutputStream stream(out, outputEncoding(options));
    const Job job{options, surroundings, in, stream, err};
    switch (options.action) {
        case Action::Help: stream.write(helpText()); break;
        case Action::Version: stream.write(std::string("punctavo-cli ") + PUNCTAVO_VERSION + "\n"); break;
        case Action::ListFonts: listFonts(job); break;
        case Action::ListValues:
            for (const auto& value : valuesOf(options.valuesOf)) stream.write(value + "\n");
            break;
        case Action::Draw: draw(job); break;
        case Action::ExportFont: stream.write(library().exportFont(options.drawing)); break;
    }
    stream.flush();
    if (!stream.good()) throw systemFailure(kCannotWrite, stream.error());
}

// The library's failures as punctavo-cli reports them: a value it cannot take is a usage error.
Failure failureOf(const punctavo::Error& error) {
    switch (error.status()) {
        case PUNCTAVO_ERROR_UNKNOWN_FACE: return usageError(std::string(error.what()) + " (see --list-fonts)");
        case PUNCTAVO_ERROR_OUT_OF_RANGE:
        case PUNCTAVO_ERROR_UNKNOWN_NAME:
        case PUNCTAVO_ERROR_CONFLICT: return usageError(error.what());
        default: return {kExitFailure, error.what()};
    }
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const Surroundings& surroundings) {
    try {
        try {
            run(args, in, out, err, surroundings);
            return kExitOk;
        } catch (const punctavo::Error& error) {
            throw failureOf(error);
        }
    } catch (const Failure& failure) {
        report(err, failure.message);
        return failure.status;
    } catch (const std::exception& e) {
        report(err, e.what());
        return kExitFailure;
    }
}

}  // namespace punctavo::cli
