#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <utility>

#include "cli/failure.h"
#include "cli/font_options.h"
#include "engine/banner/choices.h"
#include "engine/banner/terminal_columns.h"
#include "engine/cp936.h"
#include "engine/numbers.h"
#include "engine/text_renderer.h"

namespace punctavo::cli {
namespace {

constexpr const char* kProgram = "punctavo-cli";

// The help page: usage line, description, groups of "-r, --rows N  help" lines, footer.
class HelpLayout : public CLI::Formatter {
public:
    HelpLayout() { column_width(24); }

    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
        return make_usage(app, name) + make_description(app) + make_groups(app, mode) + make_footer(app);
    }

    // Groups come one blank line apart, the first one after the description's.
    std::string make_group(std::string group, bool positional, std::vector<const CLI::Option*> opts) const override {
        std::string lines = group + ":\n";
        for (const auto* opt : opts) lines += make_option(opt, positional);
        return lines;
    }

    std::string make_option_name(const CLI::Option* opt, bool positional) const override {
        if (positional) return opt->get_name();
        const auto& shortNames = opt->get_snames();
        return (shortNames.empty() ? "    " : "-" + shortNames.front() + ", ") + "--" + opt->get_lnames().front();
    }
};

// Declares each option once with its help line and its check. Values land in
// the options once parsing is done, decoded from the typed encoding; a failed
// check throws a usage Failure.
class Declarations {
public:
    Declarations(CLI::App& app, Options& options) : app_(app) {
        decoded_ = CLI::Validator(
            [&options](std::string& value) {
                value = decodeInput(value, options.encoding);
                return std::string();
            },
            "", "decoded");
    }

    void group(const std::string& name) { group_ = name; }

    // Set while the arguments are read, so that the decoding of every value
    // (which runs once all arguments are read) knows it.
    void encoding(const std::string& names, Encoding& target, const std::string& help) {
        add(names, "ENC", help, [&target](const std::string& name) { target = encodingNamed(name); })
            ->trigger_on_parse();
    }

    void flag(const std::string& names, bool& target, const std::string& help) {
        app_.add_flag(names, target, help)->group(group_);
    }

    // A flag whose meaning is read from the parse (CLI::App::count) afterwards.
    void flag(const std::string& names, const std::string& help) {
        app_.add_flag(names)->description(help)->group(group_);
    }

    template <typename Target>
    void text(const std::string& names, const std::string& typeName, Target& target, const std::string& help) {
        add(names, typeName, help, [&target](const Text& value) { target = value; })->transform(decoded_);
    }

    void face(const std::string& names, std::optional<Text>& target, const std::string& help) {
        add(names, "FACE", help, [&target](const Text& name) { target = checkedFace(name); })->transform(decoded_);
    }

    // A number stays text until TextToNumber, as in the window's boxes.
    template <typename Target>
    void count(const std::string& names, const std::string& typeName, Target& target, const std::string& help) {
        const std::string longName = names.substr(names.find("--") + 2);
        add(names, typeName, help, [&target, longName](const Text& value) {
            if (!holdsNumber(value))
                throw usageError("option --" + longName + " needs a number, got '" + value + "'");
            target = NumberToCount(TextToNumber(value));
        })->transform(decoded_);
    }

    template <typename Value>
    void choice(const std::string& names, const std::string& typeName, const Choices<Value>& choices,
                Value& target, const std::string& what, const std::string& help) {
        add(names, typeName, alternatives(choices, std::optional<Value>(target)) + help,
            [&choices, &target, what](const std::string& value) {
                const auto found = valueNamed(choices, value);
                if (!found) throw usageError(unknownChoice(choices, what, value));
                target = *found;
            })
            ->transform(decoded_);
    }

    void colour(const std::string& names, std::optional<InkColour>& target, const std::string& help) {
        add(names, "COLOUR", help, [&target](const Text& value) {
            target = InkColour::named(value);
            if (!target)
                throw usageError("unknown colour '" + value + "' (use #rrggbb, rainbow or one of " + colourNames() +
                                 ")");
        })->transform(decoded_);
    }

    void words(std::vector<std::string>& target) { app_.add_option("TEXT", target)->transform(decoded_); }

private:
    CLI::Option* add(const std::string& names, const std::string& typeName, const std::string& help,
                     std::function<void(const std::string&)> take) {
        return app_.add_option_function<std::string>(names, std::move(take), help)
            ->type_name(typeName)
            ->group(group_);
    }

    static Encoding encodingNamed(const std::string& name) {
        for (const char* utf8 : {"utf-8", "utf8", "UTF-8"})
            if (name == utf8) return Encoding::Utf8;
        for (const char* cp936 : {"cp936", "CP936", "gbk", "GBK"})
            if (name == cp936) return Encoding::Cp936;
        throw usageError("unknown encoding '" + name + "' (use utf-8 or cp936)");
    }

    static Text checkedFace(const Text& name) {
        if (name.empty()) throw usageError("option --font needs a face name");
        if (!cliFonts().knowsFamily(name))
            throw usageError("unknown font face '" + name + "' (see --list-fonts)");
        if (!faceNameFits(name))
            throw usageError("font face name '" + name + "' does not fit " +
                             std::to_string(PanelFont::kMaxFaceNameBytes) + " code page 936 bytes");
        return name;
    }

    CLI::App& app_;
    CLI::Validator decoded_;
    std::string group_;
};

void declare(CLI::App& app, Options& o, std::vector<std::string>& words) {
    app.description(
        "Draws TEXT as a banner of dot-matrix text art: the rows and columns its ink\n"
        "covers, in as many blocks as the width needs. The TEXT words are joined by\n"
        "single spaces; without any, each line of standard input becomes a banner as\n"
        "soon as it is read.\n");
    app.footer(
        "Numbers follow the window's rules: \"12.9\" counts 12, full-width digits count,\n"
        "and a value of 0 or below gives no rows or columns. Exit status: 0 done,\n"
        "1 the art could not be drawn or written, 2 a usage error.");
    app.formatter(std::make_shared<HelpLayout>());
    app.set_help_flag();
    // As the window's boxes: the last value typed counts; a flag takes no value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->disable_flag_override();

    Declarations d(app, o);
    d.group("Font");
    d.face("-f,--font", o.face, "font face (see --list-fonts; default: the panel's face)");
    d.count("-s,--size", "POINTS", o.size, "font size in points at 96 dpi (default: 14-pixel\ncharacters)");
    d.flag("--bold", o.bold, "bold");
    d.flag("--italic", o.italic, "italic");
    d.flag("--underline", o.underline, "underlined");
    d.flag("--strikeout", o.strikeout, "struck out");
    d.count("--angle", "TENTHS", o.angle, "turn the text by tenths of a degree, counter-clockwise");

    d.group("Banner");
    d.count("-w,--width", "N", o.width,
            "no line wider than N terminal columns: the text wraps at\nspaces into blocks (default: the "
            "terminal's width; 0: no\nlimit)");
    d.choice("--align", "SIDE", kAlignNames, o.align, "alignment", ": each block\nwithin the width");
    d.flag("--center", "--align center");
    d.flag("--right", "--align right");
    d.choice("--pixels", "PACKING", kPixelNames, o.pixels, "packing",
             ":\n1 x 1, 1 x 2, 2 x 2 or 2 x 4 pixels per symbol");
    d.text("-i,--ink", "SYMBOL", o.ink, "symbol for an ink pixel; implies --pixels full\n(default \"" + o.ink + "\")");
    d.text("-b,--background", "SYM", o.background,
           "symbol for any other pixel; implies --pixels full\n(default two spaces)");
    d.flag("--fit", "the banner's canvas, as large as the text (the default)");

    d.group("The window's job");
    d.flag("--panel", o.panel,
           "sample the window's " + std::to_string(kPanelWidth) + " x " + std::to_string(kPanelHeight) +
               " panel, the text at (" + std::to_string(kTextX) + ", " + std::to_string(kTextY) +
               "),\none symbol per pixel (--pixels full)");
    d.count("-r,--rows", "N", o.rows, "rows to sample (default " + std::to_string(o.rows) + "); implies --panel");
    d.count("-c,--columns", "N", o.columns,
            "columns to sample (default " + std::to_string(o.columns) + "); implies --panel");

    d.group("Output");
    d.choice("--format", "FORMAT", kFormatNames, o.format, "format", "");
    d.colour("--color", o.colour,
             "ink colour: a name, #rrggbb or rainbow; implies\n--format ansi unless html or svg is asked for");
    d.flag("--crlf", o.crlf, "end lines with CR LF instead of LF (text and ansi)");
    d.encoding("--encoding", o.encoding, "utf-8 (default) or cp936 for input and output");

    d.group("Information");
    d.flag("--list-fonts", "list the installed font faces");
    d.text("--sample", "TEXT", o.sample, "with --list-fonts: each face's name, then TEXT in it");
    d.flag("-h,--help", "show this help");
    d.flag("--version", "show the version");
    d.words(words);
}

// CLI11's own complaints, in the tool's words where it has them.
std::string usageMessage(const CLI::ParseError& error, const CLI::App& app, const std::vector<std::string>& args) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const auto unknown = app.remaining();
        const auto first = std::find_first_of(args.begin(), args.end(), unknown.begin(), unknown.end());
        return "unknown option '" + (first != args.end() ? *first : unknown.front()) + "' (see --help)";
    }
    const std::string what = error.what();
    if (const auto end = what.find(": "); what.rfind("--", 0) == 0 && end != std::string::npos)
        return "option " + what.substr(0, end) + " needs a value";
    if (const auto end = what.find(" was given a disallowed flag override"); end != std::string::npos)
        return "option --" + what.substr(0, end) + " takes no value";
    return what + " (see --help)";
}

bool takesValue(const CLI::Option* option) { return option && option->get_expected_max() > 0; }

// "--name=" splits in two, "--name" and an empty value: CLI11 reads it as
// "--name" alone and would take the next argument as the value. A word that
// is the value of the option before it, and anything after "--", stay as typed.
std::vector<std::string> emptyValuesSplit(const std::vector<std::string>& args, const CLI::App& app) {
    std::vector<std::string> split;
    for (auto arg = args.begin(); arg != args.end(); ++arg) {
        if (*arg == "--") {
            split.insert(split.end(), arg, args.end());
            break;
        }
        const auto equals = arg->find('=');
        const std::string name = arg->substr(0, equals);
        const bool named = arg->rfind("--", 0) == 0 || (arg->size() == 2 && arg->front() == '-');
        if (named && takesValue(app.get_option_no_throw(name))) {
            if (equals == std::string::npos && std::next(arg) != args.end()) {
                split.insert(split.end(), {*arg, *std::next(arg)});
                ++arg;
                continue;
            }
            if (equals + 1 == arg->size()) {
                split.insert(split.end(), {name, ""});
                continue;
            }
        }
        split.push_back(*arg);
    }
    return split;
}

// The settled packing, or a usage error when the options ask for two.
Pixels settledPixels(const Options& o, const CLI::App& app) {
    const bool typed = app.count("--pixels") > 0;
    const auto fullOnly = [&](const std::string& reason) {
        if (typed && o.pixels != Pixels::Full)
            throw usageError(reason + "; leave out --pixels " + nameOf(kPixelNames, o.pixels));
        return Pixels::Full;
    };
    if (o.format == Format::Svg) {
        if (typed) throw usageError("--pixels does not apply to --format svg, which draws every pixel");
        if (app.count("--ink") || app.count("--background"))
            throw usageError("--ink and --background do not apply to --format svg, which draws every pixel");
        return Pixels::Full;
    }
    if (o.panel) return fullOnly("the window's grid (--panel, --rows, --columns) has one symbol per pixel");
    if (app.count("--ink") || app.count("--background"))
        return fullOnly("--ink and --background are the symbols of --pixels full");
    if (outputEncoding(o) == Encoding::Cp936)
        return fullOnly("code page 936 has no block or braille symbols: --encoding=cp936 writes --pixels full");
    return o.pixels;
}

void settle(Options& o, const CLI::App& app) {
    if (app.count("--help")) o.action = Action::Help;
    else if (app.count("--version")) o.action = Action::Version;
    else if (app.count("--list-fonts")) o.action = Action::ListFonts;

    const bool gridTyped = app.count("--rows") || app.count("--columns");
    // --fit sizes the grid itself; a typed size would be silently ignored.
    if (app.count("--fit") && gridTyped)
        throw usageError("--fit chooses the rows and columns itself; leave out --rows and --columns");
    if (app.count("--fit") && o.panel) throw usageError("--fit and --panel are two different jobs; choose one");
    o.panel = o.panel || gridTyped;
    for (const char* banner : {"--width", "--align", "--center", "--right"})
        if (o.panel && app.count(banner))
            throw usageError(std::string("the window's grid (--panel, --rows, --columns) is printed as it is; "
                                         "leave out ") + banner);
    const int alignments = (app.count("--align") > 0) + (app.count("--center") > 0) + (app.count("--right") > 0);
    if (alignments > 1) throw usageError("--align, --center and --right each choose the alignment; give one");
    if (app.count("--center")) o.align = Align::Center;
    if (app.count("--right")) o.align = Align::Right;
    if (o.size && *o.size <= 0)
        throw usageError("option --size needs a number of points above 0, got " + std::to_string(*o.size));
    if (o.width && *o.width < 0)
        throw usageError("option --width needs 0 (no limit) or a number of columns, got " + std::to_string(*o.width));

    if (o.colour && !app.count("--format")) o.format = Format::Ansi;
    if (o.colour && o.format == Format::Text) throw usageError("--color needs --format ansi, html or svg");
    if (o.crlf && (o.format == Format::Html || o.format == Format::Svg))
        throw usageError("--crlf applies to --format text and ansi only");
    o.pixels = settledPixels(o, app);
    // A code page 936 terminal shows every symbol outside ASCII, the ambiguous ones too, two columns wide.
    if (outputEncoding(o) == Encoding::Cp936) o.ambiguousWidth = 2;
    // The window's grid keeps its two spaces; a banner's background is as wide as its ink.
    if (!o.panel && !app.count("--background"))
        o.background = std::string(static_cast<std::size_t>(terminalColumns(o.ink, o.ambiguousWidth)), ' ');

    if (o.sample && o.action != Action::ListFonts) throw usageError("--sample goes with --list-fonts");
    if (o.sample && o.format == Format::Svg)
        throw usageError("--sample writes the faces' names, which --format svg cannot show");
}

}  // namespace

Text decodeInput(const std::string& typed, Encoding encoding) {
    return encoding == Encoding::Cp936 ? cp936ToUtf8(typed) : typed;
}

Encoding outputEncoding(const Options& o) {
    return o.format == Format::Text || o.format == Format::Ansi ? o.encoding : Encoding::Utf8;
}

Options parseArguments(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> words;
    CLI::App app("", kProgram);
    declare(app, o, words);
    try {
        // CLI11 takes the arguments last to first.
        const auto split = emptyValuesSplit(args, app);
        app.parse(std::vector<std::string>(split.rbegin(), split.rend()));
    } catch (const CLI::ParseError& error) {
        throw usageError(usageMessage(error, app, args));
    }
    if (!words.empty()) {
        Text joined = words.front();
        for (auto word = words.begin() + 1; word != words.end(); ++word) joined += ' ' + *word;
        o.text = joined;
    }
    settle(o, app);
    return o;
}

std::string helpText() {
    Options o;
    std::vector<std::string> words;
    CLI::App app("", kProgram);
    declare(app, o, words);
    return app.help();
}

}  // namespace punctavo::cli
