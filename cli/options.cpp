#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <utility>

#include "cli/failure.h"
#include "engine/api/limits.h"
#include "engine/banner/art_checks.h"
#include "engine/banner/choices.h"
#include "engine/banner/terminal_columns.h"
#include "engine/cp936.h"
#include "engine/numbers.h"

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
// The values each option takes, by the option's long name, for --list-values.
using ValueLists = std::map<std::string, std::vector<std::string>>;

template <typename Value>
std::vector<std::string> namesOf(const banners::Choices<Value>& choices) {
    std::vector<std::string> names;
    for (const auto& choice : choices) names.emplace_back(choice.first);
    return names;
}

const std::vector<std::string> kEncodingNames{"utf-8", "cp936"};

class Declarations {
public:
    Declarations(CLI::App& app, Options& options, ValueLists& lists) : app_(app), lists_(lists) {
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
    CLI::Option* encoding(const std::string& names, Encoding& target, const std::string& help) {
        lists_[longName(names)] = kEncodingNames;
        return add(names, "ENC", help, [&target](const std::string& name) { target = encodingNamed(name); })
            ->trigger_on_parse();
    }

    CLI::Option* flag(const std::string& names, bool& target, const std::string& help) {
        return app_.add_flag(names, target, help)->group(group_);
    }

    // A flag whose meaning is read from its handle once the arguments are parsed.
    CLI::Option* flag(const std::string& names, const std::string& help) {
        return app_.add_flag(names)->description(help)->group(group_);
    }

    template <typename Target>
    CLI::Option* text(const std::string& names, const std::string& typeName, Target& target, const std::string& help) {
        return add(names, typeName, help, [&target](const Text& value) { target = value; })->transform(decoded_);
    }

    void face(const std::string& names, std::optional<Text>& target, const std::string& help) {
        add(names, "FACE", help, [&target](const Text& name) {
            if (name.empty()) throw usageError("option --font needs a face name");
            target = name;
        })->transform(decoded_);
    }

    // A number stays text until TextToNumber, as in the window's boxes.
    template <typename Target>
    CLI::Option* count(const std::string& names, const std::string& typeName, Target& target,
                       const std::string& help) {
        return add(names, typeName, help, [&target, name = longName(names)](const Text& value) {
            if (!holdsNumber(value)) throw usageError("option --" + name + " needs a number, got '" + value + "'");
            target = NumberToCount(TextToNumber(value));
        })->transform(decoded_);
    }

    // `target` is a Value with its default or an optional Value, none by default.
    template <typename Value, typename Target>
    CLI::Option* choice(const std::string& names, const std::string& typeName, const banners::Choices<Value>& choices,
                        Target& target, const std::string& what, const std::string& help) {
        lists_[longName(names)] = namesOf(choices);
        return add(names, typeName, banners::alternatives(choices, std::optional<Value>(target)) + help,
            [&choices, &target, what](const std::string& value) {
                const auto found = std::find_if(choices.begin(), choices.end(),
                                                [&value](const auto& c) { return value == c.first; });
                if (found == choices.end())
                    throw usageError(banners::unknownChoice(choices, what, value));
                target = found->second;
            })
            ->transform(decoded_);
    }

    void inkColour(const std::string& names, std::optional<Text>& target, const std::string& help) {
        lists_[longName(names)] = banners::colourNames();
        lists_[longName(names)].insert(lists_[longName(names)].begin(), "rainbow");
        add(names, "COLOUR", help, [&target](const Text& value) {
            if (!banners::InkColour::named(value)) throw usageError(banners::unknownInkColour(value));
            target = value;
        })->transform(decoded_);
    }

    void backgroundColour(const std::string& names, std::optional<Text>& target, const std::string& help) {
        lists_[longName(names)] = banners::colourNames();
        add(names, "COLOUR", help, [&target](const Text& value) {
            if (!banners::namedRgb(value)) throw usageError(banners::unknownBackgroundColour(value));
            target = value;
        })->transform(decoded_);
    }

    void words(std::vector<std::string>& target) { app_.add_option("TEXT", target)->transform(decoded_); }

private:
    // "--rows" of "-r,--rows".
    static std::string longName(const std::string& names) { return names.substr(names.find("--") + 2); }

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
        throw usageError("unknown encoding '" + name + "' (use " + kEncodingNames[0] + " or " + kEncodingNames[1] +
                         ")");
    }

    CLI::App& app_;
    ValueLists& lists_;
    CLI::Validator decoded_;
    std::string group_;
};

// The options whose presence settle() reads, by the handles declared for them.
struct Declared {
    CLI::Option *help, *version, *listFonts, *listValues;
    CLI::Option *rows, *columns, *fit;
    CLI::Option *width, *align, *center, *right, *flip, *flop, *border, *spacing;
    CLI::Option *pixels, *ink, *background, *ambiguousWidth;
    CLI::Option *format, *scale;
};

Declared declare(CLI::App& app, Options& o, std::vector<std::string>& words, ValueLists& lists) {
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

    Declarations d(app, o, lists);
    Declared declared{};
    d.group("Text and font");
    d.face("-f,--font", o.font,
           "font face: a family (see --list-fonts), monospace,\nsans-serif, serif, a family and style (\"DejaVu Sans "
           "Bold\")\nor a font file (default: " + std::string(kSongFamily) + ")");
    d.count("-s,--size", "POINTS", o.size, "font size in points at 96 dpi (default: 14-pixel\ncharacters)");
    d.flag("--bold", o.bold, "bold");
    d.flag("--italic", o.italic, "italic");
    d.flag("--underline", o.underline, "underlined");
    d.flag("--strikeout", o.strikeout, "struck out");
    d.count("--angle", "TENTHS", o.angle, "turn the text by tenths of a degree, counter-clockwise\n(default 0)");
    d.encoding("--encoding", o.encoding, "utf-8 (default) or cp936 for input and output");

    d.group("Layout");
    declared.width = d.count("-w,--width", "N", o.width,
            "no line wider than N terminal columns: the text wraps at\nspaces into blocks (default: the "
            "terminal's width, else\n$COLUMNS, else 80; 0: no limit)");
    declared.align = d.choice("--align", "SIDE", banners::kAlignNames, o.align, "alignment",
                              ": each block\nwithin the width");
    declared.center = d.flag("--center", "the same as --align center");
    declared.right = d.flag("--right", "the same as --align right");
    declared.spacing = d.count("--spacing", "N", o.spacing,
                               "N pixels more (negative: fewer) between characters\n(default 0)");
    declared.border = d.flag("--border", o.border, "draw a frame of box symbols round each block");
    declared.flip = d.flag("--flip", o.flip, "mirror each block left to right");
    declared.flop = d.flag("--flop", o.flop, "mirror each block upside down");
    declared.pixels = d.choice("--pixels", "PACKING", banners::kPixelNames, o.pixels, "packing",
             ":\n1 x 1, 1 x 2, 2 x 2 or 2 x 4 pixels per symbol");
    declared.ink = d.text("-i,--ink", "SYMBOL", o.ink,
                          "symbol for an ink pixel; implies --pixels full\n(default \"" + o.ink + "\")");
    declared.background = d.text("-b,--background", "SYM", o.background,
           "symbol for any other pixel; implies --pixels full\n(default: spaces as wide as the ink)");
    declared.ambiguousWidth = d.choice("--ambiguous-width", "N", banners::kAmbiguousWidths, o.ambiguousWidth,
                                       "ambiguous width",
             ": the columns the terminal\ngives ▀ ▄ █ ■ and the other East Asian ambiguous symbols\n"
             "(2 with --encoding cp936)");

    d.group("Output");
    declared.format = d.choice("--format", "FORMAT", banners::kFormatNames, o.format, "format", "");
    d.inkColour("--color", o.colour,
             "ink colour: a CSS colour name, #rgb, #rrggbb, rainbow,\nor FROM:TO, a gradient across the columns; "
             "implies\n--format ansi unless html or svg is asked for (default:\nthe terminal's colour; black in html "
             "and svg)");
    d.backgroundColour("--background-color", o.backgroundColour,
             "colour of the background cells (ansi), the page\n(html) or the picture (svg) (default: none)");
    d.choice("--color-depth", "N", banners::kColourDepths, o.colourDepth, "colour depth",
             ": the terminal's colours (default: 24 where\n$COLORTERM says so, else 256)");
    d.flag("--crlf", o.crlf, "end lines with CR LF instead of LF (text and ansi)");
    declared.scale = d.count("--scale", "N", o.scale,
            "screen pixels per art pixel in svg and png (default " + std::to_string(o.scale) + ")");

    d.group("The window's panel job");
    d.flag("--panel", o.panel,
           "sample the window's 270 x 78 panel, the text at (3, 1),\none symbol per pixel (--pixels full)");
    declared.rows = d.count("-r,--rows", "N", o.rows,
                            "rows to sample (default " + std::to_string(o.rows) + "); implies --panel");
    declared.columns = d.count("-c,--columns", "N", o.columns,
            "columns to sample (default " + std::to_string(o.columns) + "); implies --panel");

    d.group("Information");
    declared.listFonts = d.flag("--list-fonts", "list the installed font faces");
    d.text("--sample", "TEXT", o.sample, "with --list-fonts: each face's name, then TEXT in it");
    declared.help = d.flag("-h,--help", "show this help");
    declared.version = d.flag("--version", "show the version");

    // Accepted, left out of the help: --fit is what a banner always does, and
    // --list-values feeds the bash completion.
    d.group("");
    declared.fit = d.flag("--fit", "the banner's canvas, as large as the text");
    declared.listValues = d.text("--list-values", "OPTION", o.valuesOf, "the values OPTION takes, one a line");
    d.words(words);
    return declared;
}

// CLI11's own complaints, in the tool's words where it has them.
std::string usageMessage(const CLI::ParseError& error, const CLI::App& app, const std::vector<std::string>& args) {
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const auto unknown = app.remaining();
        const auto first = std::find_first_of(args.begin(), args.end(), unknown.begin(), unknown.end());
        return "unknown option '" + (first != args.end() ? *first : unknown.front()) + "' (see --help)";
    }
    const std::string what = error.what();
    if (const auto end = what.find(": "); what.rfind("--", 0) == 0 && end != std::string::npos) {
        const std::string name = what.substr(0, end);
        if (name == "--color" || name == "--background-color")
            return "option " + name + " needs a colour, e.g. " + name + " red (see --list-values color)";
        return "option " + name + " needs a value";
    }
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
banners::Pixels settledPixels(const Options& o, const Declared& declared) {
    const bool typed = declared.pixels->count() > 0;
    const auto fullOnly = [&](const std::string& reason) {
        if (typed && o.pixels != banners::Pixels::Full)
            throw usageError(reason + "; leave out --pixels " + banners::nameOf(banners::kPixelNames, o.pixels));
        return banners::Pixels::Full;
    };
    if (drawsEveryPixel(o.format)) {
        const std::string format = banners::nameOf(banners::kFormatNames, o.format);
        if (typed) throw usageError("--pixels does not apply to --format " + format + ", which draws every pixel");
        if (declared.ink->count() || declared.background->count())
            throw usageError("--ink and --background do not apply to --format " + format + ", which draws every pixel");
        return banners::Pixels::Full;
    }
    if (o.panel) return fullOnly("the window's grid (--panel, --rows, --columns) has one symbol per pixel");
    if (declared.ink->count() || declared.background->count())
        return fullOnly("--ink and --background are the symbols of --pixels full");
    if (outputEncoding(o) == Encoding::Cp936)
        return fullOnly("code page 936 has no block or braille symbols: --encoding=cp936 writes --pixels full");
    return o.pixels;
}

void settle(Options& o, const Declared& declared) {
    if (declared.help->count()) o.action = Action::Help;
    else if (declared.version->count()) o.action = Action::Version;
    else if (declared.listFonts->count()) o.action = Action::ListFonts;
    else if (declared.listValues->count()) o.action = Action::ListValues;

    const bool gridTyped = declared.rows->count() || declared.columns->count();
    // --fit sizes the grid itself; a typed size would be silently ignored.
    if (declared.fit->count() && gridTyped)
        throw usageError("--fit chooses the rows and columns itself; leave out --rows and --columns");
    if (declared.fit->count() && o.panel) throw usageError("--fit and --panel are two different jobs; choose one");
    o.panel = o.panel || gridTyped;
    for (const CLI::Option* banner :
         {declared.width, declared.align, declared.center, declared.right, declared.flip, declared.flop,
          declared.border, declared.spacing})
        if (o.panel && banner->count())
            throw usageError("the window's grid (--panel, --rows, --columns) is printed as it is; leave out --" +
                             banner->get_lnames().front());
    const int alignments =
        (declared.align->count() > 0) + (declared.center->count() > 0) + (declared.right->count() > 0);
    if (alignments > 1) throw usageError("--align, --center and --right each choose the alignment; give one");
    if (declared.center->count()) o.align = banners::Align::Center;
    if (declared.right->count()) o.align = banners::Align::Right;
    if (o.size && *o.size <= 0)
        throw usageError("option --size needs a number of points above 0, got " + std::to_string(*o.size));
    if (o.size && *o.size > api::kMostPoints)
        throw usageError("option --size needs at most " + std::to_string(api::kMostPoints) + " points, got " +
                         std::to_string(*o.size));
    if (o.angle && (*o.angle < -api::kMostAngle || *o.angle > api::kMostAngle))
        throw usageError("option --angle needs -" + std::to_string(api::kMostAngle) + " to " +
                         std::to_string(api::kMostAngle) + " tenths of a degree, got " + std::to_string(*o.angle));
    if (o.width && *o.width < 0)
        throw usageError("option --width needs 0 (no limit) or a number of columns, got " + std::to_string(*o.width));
    if (o.width && *o.width > api::kMostWidth)
        throw usageError("option --width needs at most " + std::to_string(api::kMostWidth) + " columns, got " +
                         std::to_string(*o.width));
    if (o.spacing < -api::kMostSpacing || o.spacing > api::kMostSpacing)
        throw usageError("option --spacing needs -" + std::to_string(api::kMostSpacing) + " to " +
                         std::to_string(api::kMostSpacing) + " pixels, got " + std::to_string(o.spacing));

    const bool coloured = o.colour || o.backgroundColour;
    if (coloured && !declared.format->count()) o.format = banners::Format::Ansi;
    if (const auto conflict = banners::artConflict({o.format, coloured, o.crlf, o.border})) throw usageError(*conflict);
    if (declared.scale->count() && !drawsEveryPixel(o.format))
        throw usageError("--scale applies to --format svg and png only");
    if (const auto bad = banners::badScale(o.scale)) throw usageError(*bad);
    o.pixels = settledPixels(o, declared);
    // A code page 936 terminal shows every symbol outside ASCII, the ambiguous ones too, two columns wide.
    if (outputEncoding(o) == Encoding::Cp936 && !declared.ambiguousWidth->count()) o.ambiguousWidth = 2;
    // The window's grid keeps its two spaces; a banner's background is as wide as its ink.
    if (!o.panel && !declared.background->count())
        o.background = std::string(static_cast<std::size_t>(banners::terminalColumns(o.ink, o.ambiguousWidth)), ' ');

    if (o.sample && o.action != Action::ListFonts) throw usageError("--sample goes with --list-fonts");
    if (o.sample && drawsEveryPixel(o.format))
        throw usageError("--sample writes the faces' names, which --format " +
                         std::string(banners::nameOf(banners::kFormatNames, o.format)) + " cannot show");
}

}  // namespace

Text decodeInput(const std::string& typed, Encoding encoding) {
    return encoding == Encoding::Cp936 ? cp936ToUtf8(Cp936Text{typed}) : typed;
}


Encoding outputEncoding(const Options& o) {
    return o.format == banners::Format::Text || o.format == banners::Format::Ansi ? o.encoding : Encoding::Utf8;
}

Options parseArguments(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> words;
    ValueLists lists;
    CLI::App app("", kProgram);
    const Declared declared = declare(app, o, words, lists);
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
    settle(o, declared);
    return o;
}

std::string helpText() {
    Options o;
    std::vector<std::string> words;
    ValueLists lists;
    CLI::App app("", kProgram);
    declare(app, o, words, lists);
    return app.help();
}

std::vector<std::string> valuesOf(const Text& option) {
    Options o;
    std::vector<std::string> words;
    ValueLists lists;
    CLI::App app("", kProgram);
    declare(app, o, words, lists);
    for (const CLI::Option* declared : app.get_options())
        if (!declared->get_lnames().empty()) lists["options"].push_back("--" + declared->get_lnames().front());
    const auto found = lists.find(option);
    if (found != lists.end()) return found->second;
    std::string known;
    for (const auto& [name, values] : lists) known += (known.empty() ? "" : ", ") + name;
    throw usageError("no value list for '" + option + "' (use " + known + ")");
}

}  // namespace punctavo::cli
