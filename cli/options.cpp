#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "cli/failure.h"
#include "engine/api/option_set.h"
#include "engine/banner/comments.h"
#include "engine/banner/formats.h"
#include "engine/cp936.h"
#include "engine/numbers.h"

namespace punctavo::cli {
namespace {

constexpr const char* kProgram = "punctavo-cli";

// The help's descriptions: 80 columns less the 24 of the option names.
constexpr std::size_t kHelpColumns = 80 - 24;

// Words wrapped into lines of at most `width` columns.
std::string wrapped(const std::string& text, std::size_t width) {
    std::string lines, line;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines + line;
}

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

    // Wrapped here, as the help is shown, not at every start as the options are declared.
    std::string make_option_desc(const CLI::Option* opt) const override {
        return wrapped(opt->get_description(), kHelpColumns);
    }

    std::string make_option_name(const CLI::Option* opt, bool positional) const override {
        if (positional) return opt->get_name();
        const auto& shortNames = opt->get_snames();
        return (shortNames.empty() ? "    " : "-" + shortNames.front() + ", ") + "--" + opt->get_lnames().front();
    }
};

// The values each option takes, by the option's long name, for --list-values.
using ValueLists = std::map<std::string, std::vector<std::string>>;

const std::vector<std::string> kEncodingNames{"utf-8", "cp936"};

// The short names of the options typed most.
const std::map<std::string, char> kShortNames{{"font", 'f'}, {"size", 's'},       {"width", 'w'}, {"paragraph", 'p'},
                                              {"ink", 'i'},  {"background", 'b'}, {"rows", 'r'},  {"columns", 'c'}};

// What punctavo-cli adds to an option's help: its own defaults and rules.
const std::map<std::string, std::string>& cliNotes() {
    static const std::map<std::string, std::string> notes{
        {"width", "(default: the terminal's width, else $COLUMNS, else 80); pixels of the art in " +
                      banners::formatNamesWhere(&banners::FormatEntry::everyPixel)},
        {"ambiguous_width", "(default 1; 2 with --encoding cp936)"},
        {"color", "(implies --format ansi)"},
        {"background_color", "(implies --format ansi)"},
        {"color_depth", "(default: 24 where $COLORTERM says so, else 256)"},
        {"rows", "; implies --panel"},
        {"columns", "; implies --panel"},
    };
    return notes;
}

const std::map<std::string, std::string> kGroupTitles{
    {"font", "Text and font"}, {"layout", "Layout"}, {"output", "Output"}, {"panel", "The window's panel job"}};

// The help line of a table option: its choices with the default marked, or its default.
std::string tableHelp(std::size_t index) {
    const std::string name = punctavo_option_name(index);
    const std::string byDefault = punctavo_option_default(index);
    const auto note = cliNotes().find(name);
    const bool ownDefault = note != cliNotes().end() && note->second.rfind("(default", 0) == 0;
    std::string help;
    const auto type = punctavo_option_type_of(index);
    if (type == PUNCTAVO_OPTION_CHOICE) {
        help = api::choiceList(api::optionTable()[index], !ownDefault) + ": " +
               api::helpOf(api::optionTable()[index], api::Naming::CommandLine);
    } else {
        help = api::helpOf(api::optionTable()[index], api::Naming::CommandLine);
        if (!byDefault.empty() && type != PUNCTAVO_OPTION_FLAG && !ownDefault)
            help += " (default " + (type == PUNCTAVO_OPTION_TEXT ? "\"" + byDefault + "\"" : byDefault) + ")";
    }
    if (note != cliNotes().end()) help += (note->second.front() == ';' ? "" : " ") + note->second;
    return help;
}

// The values --list-values gives for a table option: its choices, or every value of a small range.
std::vector<std::string> tableValues(std::size_t index) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < punctavo_option_choice_count(index); ++i)
        values.emplace_back(punctavo_option_choice(index, i));
    std::int64_t lowest = 0, highest = 0;
    if (punctavo_option_type_of(index) == PUNCTAVO_OPTION_INTEGER && punctavo_option_range(index, &lowest, &highest) &&
        highest - lowest < 16)
        for (auto value = lowest; value <= highest; ++value) values.push_back(std::to_string(value));
    return values;
}

// Declares each option once with its help line. Values land once parsing is
// done, decoded from the typed encoding; a value that cannot be taken throws
// a usage Failure.
class Declarations {
public:
    Declarations(CLI::App& app, Options& options, ValueLists& lists) : app_(app), options_(options), lists_(lists) {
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

    // A flag whose meaning is read from its handle once the arguments are parsed.
    CLI::Option* flag(const std::string& names, const std::string& help) {
        return app_.add_flag(names)->description(help)->group(group_);
    }

    CLI::Option* text(const std::string& names, const std::string& typeName, std::optional<Text>& target,
                      const std::string& help) {
        return add(names, typeName, help, [&target](const Text& value) { target = value; })->transform(decoded_);
    }

    CLI::Option* text(const std::string& names, const std::string& typeName, Text& target, const std::string& help) {
        return add(names, typeName, help, [&target](const Text& value) { target = value; })->transform(decoded_);
    }

    // The library's options of a group, in the table's order; `after` declares
    // punctavo-cli's own options that follow one of them.
    std::map<std::string, CLI::Option*> table(const std::string& groupName,
                                              const std::map<std::string, std::function<void()>>& after = {}) {
        std::map<std::string, CLI::Option*> declared;
        group(kGroupTitles.at(groupName));
        for (std::size_t index = 0; index < punctavo_option_count(); ++index) {
            if (groupName != punctavo_option_group(index)) continue;
            std::string name = punctavo_option_name(index);
            std::string dashed = name;
            std::replace(dashed.begin(), dashed.end(), '_', '-');
            const auto shortName = kShortNames.find(name);
            const std::string names =
                (shortName != kShortNames.end() ? std::string("-") + shortName->second + "," : "") + "--" + dashed;
            if (const auto values = tableValues(index); !values.empty()) lists_[dashed] = values;
            if (punctavo_option_type_of(index) == PUNCTAVO_OPTION_FLAG)
                declared[name] = flag(names, tableHelp(index));
            else
                declared[name] =
                    add(names, punctavo_option_value_name(index), tableHelp(index),
                        [&options = options_, name](const Text& value) { setDrawing(options, name, value); })
                        ->transform(decoded_);
            if (const auto then = after.find(name); then != after.end()) then->second();
        }
        return declared;
    }

    void words(std::vector<std::string>& target) { app_.add_option("TEXT", target)->transform(decoded_); }

    // Hands a typed value to the library, which checks it. As in the window,
    // a count of rows or columns of 0 or below samples none: such a count is
    // read here, once, and handed on as a number.
    static void setDrawing(Options& options, const std::string& name, const Text& value) {
        try {
            if ((name == "rows" || name == "columns") && holdsNumber(value)) {
                const double count = std::trunc(TextToNumber(value));
                if (count <= std::numeric_limits<std::int32_t>::max()) {
                    options.drawing.set(name, static_cast<std::int64_t>(std::max(count, 0.0)));
                    return;
                }
            }
            options.drawing.set(name, value);
        } catch (const punctavo::Error& refused) {
            throw usageError(refused.what());
        }
    }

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
    Options& options_;
    ValueLists& lists_;
    CLI::Validator decoded_;
    std::string group_;
};

// The options whose presence settle() reads, by the handles declared for them.
struct Declared {
    CLI::Option *help, *version, *listFonts, *listValues;
    CLI::Option *panel, *fit, *center, *right;
    CLI::Option *exportFont, *chars, *allowMissing;
    std::map<std::string, CLI::Option*> table;  // the library's, by the table's name
};

Declared declare(CLI::App& app, Options& o, std::vector<std::string>& words, ValueLists& lists) {
    app.description(
        "Draws TEXT as a banner of dot-matrix text art: the rows and columns its ink\n"
        "covers, in as many blocks as the width needs. The TEXT words are joined by\n"
        "single spaces; without any, each line of standard input becomes a banner as\n"
        "soon as it is read.\n");
    app.footer(
        "Numbers follow the window's rules: \"12.9\" counts 12, \"1e3\" 1000, full-width\n"
        "digits count, and a value of 0 or below gives no rows or columns. Exit status:\n"
        "0 done, 1 the art could not be drawn or written, 2 a usage error.");
    app.formatter(std::make_shared<HelpLayout>());
    app.set_help_flag();
    // As the window's boxes: the last value typed counts; a flag takes no value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->disable_flag_override();

    Declarations d(app, o, lists);
    Declared declared{};
    declared.table = d.table("font");
    d.group(kGroupTitles.at("font"));
    d.encoding("--encoding", o.encoding, "utf-8 (default) or cp936 for input and output");

    const auto layout = d.table("layout", {{"align", [&] {
                                                 declared.center = d.flag("--center", "the same as --align center");
                                                 declared.right = d.flag("--right", "the same as --align right");
                                             }}});
    declared.table.insert(layout.begin(), layout.end());

    const auto output = d.table("output");
    declared.table.insert(output.begin(), output.end());
    // Each comment style with the languages that write it, after a tab.
    lists["comment"].clear();
    for (const auto& style : banners::commentStyles())
        lists["comment"].push_back(std::string(style.name) + "\t" + style.languages);

    d.group(kGroupTitles.at("panel"));
    declared.panel = d.flag("--panel",
                            "sample the window's 270 x 78 panel, the text at (3, 1), one symbol per pixel "
                            "(--pixels full)");
    const auto panel = d.table("panel");
    declared.table.insert(panel.begin(), panel.end());

    d.group("A font for a display");
    declared.exportFont = d.text("--export-font", "LAYOUT", o.exportLayout,
                                 "write the face's characters as a font instead of art: gfx, a C header of "
                                 "PROGMEM arrays in the GFXfont layout of Arduino display libraries (GFXglyph and "
                                 "GFXfont as they declare them), or bdf, an X BDF font; with --font, --pixel-size "
                                 "(1 to 127), --bold, --italic and, for gfx, --name");
    lists["export-font"] = tableValues(punctavo_option_find("export_font"));
    declared.chars = d.text("--chars", "LIST", o.chars,
                            "the characters of --export-font: code points and ranges, as 65, 0x41 or U+0041, "
                            "joined by commas (default 32-126)");
    declared.allowMissing =
        d.flag("--allow-missing", "with --export-font: leave out the characters the face lacks instead of failing");

    d.group("Information");
    declared.listFonts = d.flag("--list-fonts", "list the installed font faces, then the FIGlet and TOIlet fonts");
    d.text("--sample", "TEXT", o.sample, "with --list-fonts: each face's name, then TEXT in it");
    declared.listValues = d.text("--list-values", "OPTION", o.valuesOf,
                                "the values OPTION takes, one a line, what is said of each after a tab");
    declared.help = d.flag("-h,--help", "show this help");
    declared.version = d.flag("--version", "show the version");

    // Accepted, left out of the help: --fit is what a banner always does.
    d.group("");
    declared.fit = d.flag("--fit", "the banner's canvas, as large as the text");
    d.words(words);
    return declared;
}

std::string takesNoValue(const std::string& longName) { return "option --" + longName + " takes no value"; }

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
        return takesNoValue(what.substr(0, end));
    return what + " (see --help)";
}

bool takesValue(const CLI::Option* option) { return option && option->get_expected_max() > 0; }

// "--name=" splits in two, "--name" and an empty value: CLI11 reads it as
// "--name" alone and would take the next argument as the value; for a flag,
// which takes no value, it is a usage error. A word that is the value of the
// option before it, and anything after "--", stay as typed.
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
        const CLI::Option* option = named ? app.get_option_no_throw(name) : nullptr;
        if (option && !takesValue(option) && equals + 1 == arg->size())
            throw usageError(takesNoValue(option->get_lnames().front()));
        if (takesValue(option)) {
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

bool typed(const Declared& declared, const char* name) { return declared.table.at(name)->count() > 0; }

// The flags of the table, handed to the library once their count is known.
void setFlags(Options& o, const Declared& declared) {
    for (const auto& [name, option] : declared.table)
        if (option->get_expected_max() == 0 && option->count() > 0) o.drawing.set(name, true);
}

// The packing where punctavo-cli's own options settle it, or a usage error
// when they and --pixels ask for two.
void settlePixels(Options& o) {
    if (o.format.is(PUNCTAVO_FORMAT_EVERY_PIXEL)) return;  // the library refuses --pixels there
    const auto fullOnly = [&](const std::string& reason) {
        if (o.typed("pixels") && o.value("pixels") != "full")
            throw usageError(reason + "; leave out --pixels " + o.value("pixels"));
        o.drawing.set("pixels", "full");
    };
    if (o.panel) fullOnly("the window's grid (--panel, --rows, --columns) has one symbol per pixel");
    else if (outputEncoding(o) == Encoding::Cp936)
        fullOnly("code page 936 has no block or braille symbols: --encoding=cp936 writes --pixels full");
}

// --export-font takes the options the library's export reads alone, and its own go with it alone.
void settleFontExport(Options& o, const Declared& declared) {
    if (o.action != Action::ExportFont) {
        for (const CLI::Option* own : {declared.chars, declared.allowMissing})
            if (own->count()) throw usageError("--" + own->get_lnames().front() + " goes with --export-font");
        return;
    }
    const std::size_t layouts = punctavo_option_find("export_font");
    const auto& layoutNames = api::optionTable()[layouts].choices;
    if (std::find(layoutNames.begin(), layoutNames.end(), o.exportLayout) == layoutNames.end())
        throw usageError("option --export-font needs " + api::choiceList(api::optionTable()[layouts]) + ", got '" +
                         o.exportLayout + "'");
    if (o.text) throw usageError("--export-font writes the characters of --chars; leave out the text");
    for (const auto& [name, option] : declared.table) {
        const bool exportReads = (punctavo_option_calls(punctavo_option_find(name.c_str())) & PUNCTAVO_CALLS_EXPORT) &&
                                 !(name == "name" && o.exportLayout == "bdf");
        if (option->count() > 0 && !exportReads)
            throw usageError("--export-font " + o.exportLayout + " does not take --" +
                             option->get_lnames().front());
    }
    for (const CLI::Option* other : {declared.panel, declared.fit, declared.center, declared.right})
        if (other->count())
            throw usageError("--export-font " + o.exportLayout + " does not take --" + other->get_lnames().front());
    o.drawing.set("export_font", o.exportLayout);
    if (o.chars) o.drawing.set("chars", *o.chars);
    if (declared.allowMissing->count()) o.drawing.set("allow_missing", true);
}

void settle(Options& o, const Declared& declared) {
    if (declared.help->count()) o.action = Action::Help;
    else if (declared.version->count()) o.action = Action::Version;
    else if (declared.listFonts->count()) o.action = Action::ListFonts;
    else if (declared.listValues->count()) o.action = Action::ListValues;
    else if (declared.exportFont->count()) o.action = Action::ExportFont;
    setFlags(o, declared);
    o.format = punctavo::format(o.value("format"));
    o.crlf = typed(declared, "crlf");

    const bool gridTyped = typed(declared, "rows") || typed(declared, "columns");
    // --fit sizes the grid itself; a typed size would be silently ignored.
    if (declared.fit->count() && gridTyped)
        throw usageError("--fit chooses the rows and columns itself; leave out --rows and --columns");
    if (declared.fit->count() && declared.panel->count())
        throw usageError("--fit and --panel are two different jobs; choose one");
    o.panel = declared.panel->count() > 0 || gridTyped;
    // What a banner reads and the panel job does not; --pixels has its own rule (settlePixels).
    for (std::size_t index = 0; index < punctavo_option_count(); ++index) {
        const std::string name = punctavo_option_name(index);
        const unsigned calls = punctavo_option_calls(index);
        const bool bannerOnly = (calls & PUNCTAVO_CALLS_BANNER) && !(calls & PUNCTAVO_CALLS_PANEL_WRITE);
        if (o.panel && bannerOnly && name != "pixels" && typed(declared, name.c_str()))
            throw usageError("the window's grid (--panel, --rows, --columns) is printed as it is; leave out --" +
                             declared.table.at(name)->get_lnames().front());
    }
    for (const CLI::Option* alias : {declared.center, declared.right})
        if (o.panel && alias->count())
            throw usageError("the window's grid (--panel, --rows, --columns) is printed as it is; leave out --" +
                             alias->get_lnames().front());
    const int alignments =
        typed(declared, "align") + (declared.center->count() > 0) + (declared.right->count() > 0);
    if (alignments > 1) throw usageError("--align, --center and --right each choose the alignment; give one");
    if (declared.center->count()) o.drawing.set("align", "center");
    if (declared.right->count()) o.drawing.set("align", "right");
    settlePixels(o);
    // A code page 936 terminal shows every symbol outside ASCII, the ambiguous ones too, two columns wide.
    if (outputEncoding(o) == Encoding::Cp936 && !o.typed("ambiguous_width")) o.drawing.set("ambiguous_width", 2);

    if (o.sample && o.action != Action::ListFonts) throw usageError("--sample goes with --list-fonts");
    settleFontExport(o, declared);
    if (o.sample && o.format.is(PUNCTAVO_FORMAT_EVERY_PIXEL))
        throw usageError("--sample writes the faces' names, which --format " + o.format.name + " cannot show");
}

}  // namespace

Text decodeInput(const std::string& typed, Encoding encoding) {
    return encoding == Encoding::Cp936 ? cp936ToUtf8(Cp936Text{typed}) : typed;
}


Encoding outputEncoding(const Options& o) {
    const bool terminalText = o.format.is(PUNCTAVO_FORMAT_TEXT) && o.format.is(PUNCTAVO_FORMAT_LINE_ENDS) &&
                              o.action != Action::ExportFont;
    return terminalText ? o.encoding : Encoding::Utf8;
}

Options parseArguments(const std::vector<std::string>& args) {
    Options o;
    // The library's messages name its options as punctavo-cli's.
    o.drawing.setNaming(PUNCTAVO_NAMING_COMMAND_LINE);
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

std::vector<DeclaredOption> declaredOptions() {
    Options o;
    std::vector<std::string> words;
    ValueLists lists;
    CLI::App app("", kProgram);
    declare(app, o, words, lists);
    std::vector<DeclaredOption> declared;
    for (const CLI::Option* option : app.get_options())
        if (!option->get_lnames().empty())
            declared.push_back({option->get_snames().empty() ? "" : "-" + option->get_snames().front(),
                                "--" + option->get_lnames().front(), takesValue(option)});
    return declared;
}

}  // namespace punctavo::cli
