#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/failure.h"
#include "conversion/cp936.h"
#include "conversion/numbers.h"
#include "conversion/panel_font.h"
#include "conversion/text_renderer.h"

namespace punctavo::cli {
namespace {

constexpr const char* kProgram = "punctavo-cli";

// The help page: usage line, description, "-r, --rows N  help" lines, footer.
class HelpLayout : public CLI::Formatter {
public:
    HelpLayout() { column_width(24); }

    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
        return make_usage(app, name) + make_description(app) + make_groups(app, mode) + "\n" + make_footer(app);
    }

    std::string make_option_name(const CLI::Option* opt, bool positional) const override {
        if (positional) return opt->get_name();
        const auto& shortNames = opt->get_snames();
        return (shortNames.empty() ? "    " : "-" + shortNames.front() + ", ") + "--" + opt->get_lnames().front();
    }
};

// Declares each option once with its help line and its check. Values land in
// `options` once parsing is done, decoded from the typed encoding; a failed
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

    // Set while the arguments are read, so that the decoding of every value
    // (which runs once all arguments are read) knows it.
    void encoding(const std::string& names, Encoding& target, const std::string& help) {
        app_.add_option_function<std::string>(
                names, [&target](const std::string& name) { target = encodingNamed(name); }, help)
            ->type_name("ENC")
            ->trigger_on_parse();
    }

    void flag(const std::string& names, bool& target, const std::string& help) {
        app_.add_flag(names, target, help);
    }

    void text(const std::string& names, const std::string& typeName, Text& target, const std::string& help) {
        app_.add_option(names, target, help)->type_name(typeName)->transform(decoded_);
    }

    void face(const std::string& names, std::optional<Text>& target, const std::string& help) {
        app_.add_option_function<std::string>(
                names, [&target](const Text& name) { target = checkedFace(name); }, help)
            ->type_name("FACE")
            ->transform(decoded_);
    }

    // A number stays text until TextToNumber, as in the window's boxes.
    template <typename Target>
    void count(const std::string& names, const std::string& typeName, Target& target, const std::string& help) {
        const std::string longName = names.substr(names.find("--") + 2);
        app_.add_option_function<std::string>(
                names,
                [&target, longName](const Text& value) {
                    if (!holdsNumber(value))
                        throw usageError("option --" + longName + " needs a number, got '" + value + "'");
                    target = NumberToCount(TextToNumber(value));
                },
                help)
            ->type_name(typeName)
            ->transform(decoded_);
    }

    void words(std::vector<std::string>& target) { app_.add_option("TEXT", target)->transform(decoded_); }

private:
    static Encoding encodingNamed(const std::string& name) {
        for (const char* utf8 : {"utf-8", "utf8", "UTF-8"})
            if (name == utf8) return Encoding::Utf8;
        for (const char* cp936 : {"cp936", "CP936", "gbk", "GBK"})
            if (name == cp936) return Encoding::Cp936;
        throw usageError("unknown encoding '" + name + "' (use utf-8 or cp936)");
    }

    static Text checkedFace(const Text& name) {
        if (name.empty()) throw usageError("option --font needs a face name");
        if (!FontLibrary::shared().knowsFamily(name))
            throw usageError("unknown font face '" + name + "' (see --list-fonts)");
        const Cp936Text stored = utf8ToCp936(name);
        if (stored.size() >= PanelFont::kFaceNameBytes || cp936ToUtf8(stored) != name)
            throw usageError("font face name '" + name + "' does not fit " +
                             std::to_string(PanelFont::kFaceNameBytes - 1) + " code page 936 bytes");
        return name;
    }

    CLI::App& app_;
    CLI::Validator decoded_;
};

void declare(CLI::App& app, Options& o, std::vector<std::string>& words) {
    app.description(
        "Turns TEXT into dot-matrix text art. The TEXT words are joined by single\n"
        "spaces; without any, the text is read from standard input (one trailing\n"
        "newline removed).");
    app.footer(
        "Numbers follow the window's rules: \"12.9\" counts 12, full-width digits count,\n"
        "and a value of 0 or below gives no rows or columns.");
    app.formatter(std::make_shared<HelpLayout>());
    app.set_help_flag();
    // As the window's boxes: the last value typed counts; a flag takes no value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->disable_flag_override();

    Declarations d(app, o);
    d.count("-r,--rows", "N", o.rows, "rows to sample (default " + std::to_string(o.rows) + ")");
    d.count("-c,--columns", "N", o.columns, "columns to sample (default " + std::to_string(o.columns) + ")");
    d.text("-i,--ink", "SYMBOL", o.ink, "symbol for an ink pixel (default \"" + o.ink + "\")");
    d.text("-b,--background", "SYM", o.background, "symbol for any other pixel (default two spaces)");
    d.face("-f,--font", o.face, "font face (see --list-fonts; default: the panel's face)");
    d.count("-s,--size", "POINTS", o.size, "font size in points at 96 dpi (default: 14 pixel characters)");
    d.flag("--bold", o.bold, "bold");
    d.flag("--italic", o.italic, "italic");
    d.flag("--underline", o.underline, "underlined");
    d.flag("--strikeout", o.strikeout, "struck out");
    d.count("--angle", "TENTHS", o.angle, "turn the text by tenths of a degree, counter-clockwise");
    d.flag("--fit", o.fit,
           "size the canvas to the whole text and print exactly the\nrows and columns of its ink (no --rows/--columns)");
    d.flag("--crlf", o.crlf, "end lines with CR LF instead of LF");
    d.encoding("--encoding", o.encoding, "utf-8 (default) or cp936 for input and output");
    app.add_flag("--list-fonts")->description("list the installed font faces");
    app.add_flag("-h,--help")->description("show this help");
    app.add_flag("--version")->description("show the version");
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

}  // namespace

Text decodeInput(const std::string& typed, Encoding encoding) {
    return encoding == Encoding::Cp936 ? cp936ToUtf8(typed) : typed;
}

Options parseArguments(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> words;
    CLI::App app("", kProgram);
    declare(app, o, words);
    try {
        // CLI11 takes the arguments last to first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ParseError& error) {
        throw usageError(usageMessage(error, app, args));
    }

    if (app.count("--help")) o.action = Action::Help;
    else if (app.count("--version")) o.action = Action::Version;
    else if (app.count("--list-fonts")) o.action = Action::ListFonts;
    if (!words.empty()) {
        Text joined = words.front();
        for (auto word = words.begin() + 1; word != words.end(); ++word) joined += ' ' + *word;
        o.text = joined;
    }
    // --fit sizes the grid itself; a typed size would be silently ignored.
    if (o.fit && (app.count("--rows") || app.count("--columns")))
        throw usageError("--fit chooses the rows and columns itself; leave out --rows and --columns");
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
