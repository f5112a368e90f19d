#include "cli/options.h"

#include <functional>
#include <map>
#include <utility>

#include "conversion/cp936.h"
#include "conversion/numbers.h"

namespace punctavo::cli {
namespace {

struct Parser {
    const std::vector<std::string>& args;
    std::size_t next = 0;
    Options options;
    std::vector<std::string> words;
};

// Options that take a value: long name, short letter (or 0), and where it goes.
using ValueSetter = std::function<std::optional<UsageError>(Options&, const std::string&)>;

std::optional<UsageError> ok() { return std::nullopt; }

struct ValueOption {
    char shortName;
    ValueSetter set;
};

const std::map<std::string, ValueOption>& valueOptions() {
    static const std::map<std::string, ValueOption> table = {
        {"rows", {'r', [](Options& o, const std::string& v) { o.rows = v; o.gridGiven = true; return ok(); }}},
        {"columns", {'c', [](Options& o, const std::string& v) { o.columns = v; o.gridGiven = true; return ok(); }}},
        {"ink", {'i', [](Options& o, const std::string& v) { o.ink = v; return ok(); }}},
        {"background", {'b', [](Options& o, const std::string& v) { o.background = v; return ok(); }}},
        {"font", {'f', [](Options& o, const std::string& v) {
             if (v.empty()) return std::optional<UsageError>{UsageError{"option --font needs a face name"}};
             o.face = v;
             return ok();
         }}},
        {"size", {'s', [](Options& o, const std::string& v) { o.size = v; return ok(); }}},
        {"angle", {0, [](Options& o, const std::string& v) { o.angle = v; return ok(); }}},
        {"encoding", {0, [](Options& o, const std::string& v) {
             if (v == "utf-8" || v == "utf8" || v == "UTF-8") o.encoding = Encoding::Utf8;
             else if (v == "cp936" || v == "CP936" || v == "gbk" || v == "GBK") o.encoding = Encoding::Cp936;
             else return std::optional<UsageError>{UsageError{"unknown encoding '" + v + "' (use utf-8 or cp936)"}};
             return ok();
         }}},
    };
    return table;
}

const std::map<std::string, std::function<void(Options&)>>& flagOptions() {
    static const std::map<std::string, std::function<void(Options&)>> table = {
        {"bold", [](Options& o) { o.bold = true; }},
        {"italic", [](Options& o) { o.italic = true; }},
        {"underline", [](Options& o) { o.underline = true; }},
        {"strikeout", [](Options& o) { o.strikeout = true; }},
        {"fit", [](Options& o) { o.fit = true; }},
        {"crlf", [](Options& o) { o.crlf = true; }},
        {"list-fonts", [](Options& o) { o.action = Action::ListFonts; }},
        {"help", [](Options& o) { o.action = Action::Help; }},
        {"version", [](Options& o) { o.action = Action::Version; }},
    };
    return table;
}

std::string longNameOf(char shortName) {
    if (shortName == 'h') return "help";
    for (const auto& [name, option] : valueOptions())
        if (option.shortName == shortName) return name;
    return {};
}

// Handles one argument that starts with '-'; returns an error or nothing.
std::optional<UsageError> takeOption(Parser& p, const std::string& arg) {
    std::string name;
    std::optional<std::string> attached;
    if (arg.rfind("--", 0) == 0) {
        name = arg.substr(2);
        if (auto eq = name.find('='); eq != std::string::npos) {
            attached = name.substr(eq + 1);
            name.resize(eq);
        }
    } else {
        name = longNameOf(arg[1]);
        if (name.empty()) return UsageError{"unknown option '" + arg + "' (see --help)"};
        if (arg.size() > 2) attached = arg.substr(2);
    }

    if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
        if (attached && arg.rfind("--", 0) == 0)
            return UsageError{"option --" + name + " takes no value"};
        if (attached) return UsageError{"unknown option '" + arg + "' (see --help)"};
        flag->second(p.options);
        return std::nullopt;
    }
    auto option = valueOptions().find(name);
    if (option == valueOptions().end()) return UsageError{"unknown option '" + arg + "' (see --help)"};
    if (!attached) {
        if (p.next >= p.args.size()) return UsageError{"option --" + name + " needs a value"};
        attached = p.args[p.next++];
    }
    return option->second.set(p.options, *attached);
}

// With --encoding=cp936 every typed text is decoded here, once.
void decodeCp936Texts(Options& o) {
    for (Text* text : {&o.rows, &o.columns, &o.ink, &o.background}) *text = cp936ToUtf8(*text);
    for (std::optional<Text>* text : {&o.text, &o.face, &o.size, &o.angle})
        if (*text) **text = cp936ToUtf8(**text);
}

std::optional<UsageError> checkNumbers(const Options& o) {
    const std::pair<const char*, const std::optional<std::string>> numbers[] = {
        {"rows", o.rows}, {"columns", o.columns}, {"size", o.size}, {"angle", o.angle}};
    for (const auto& [name, value] : numbers)
        if (value && !countOption(*value))
            return UsageError{std::string("option --") + name + " needs a number, got '" + *value + "'"};
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> countOption(const Text& value) {
    if (!holdsNumber(value)) return std::nullopt;
    return NumberToCount(TextToNumber(value));
}

std::variant<Options, UsageError> parseArguments(const std::vector<std::string>& args) {
    Parser p{args, 0, Options{}, {}};
    bool optionsEnded = false;
    while (p.next < args.size()) {
        const std::string& arg = args[p.next++];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            p.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (auto error = takeOption(p, arg)) {
            return *error;
        }
    }
    if (!p.words.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < p.words.size(); ++i) {
            if (i) joined += ' ';
            joined += p.words[i];
        }
        p.options.text = joined;
    }
    if (p.options.encoding == Encoding::Cp936) decodeCp936Texts(p.options);
    if (auto error = checkNumbers(p.options)) return *error;
    // --fit sizes the grid itself; a typed size would be silently ignored.
    if (p.options.fit && p.options.gridGiven)
        return UsageError{"--fit chooses the rows and columns itself; leave out --rows and --columns"};
    return p.options;
}

const char* helpText() {
    return R"(Usage: punctavo-cli [OPTIONS] [TEXT...]
Turns TEXT into dot-matrix text art. The TEXT words are joined by single
spaces; without any, the text is read from standard input (one trailing
newline removed).

  -r, --rows N          rows to sample (default 30)
  -c, --columns N       columns to sample (default 50)
  -i, --ink SYMBOL      symbol for an ink pixel (default "**")
  -b, --background SYM  symbol for any other pixel (default two spaces)
  -f, --font FACE       font face (see --list-fonts; default: the panel's face)
  -s, --size POINTS     font size in points at 96 dpi (default: 14 pixel characters)
      --bold            bold
      --italic          italic
      --underline       underlined
      --strikeout       struck out
      --angle TENTHS    turn the text by tenths of a degree, counter-clockwise
      --fit             size the canvas to the whole text and print exactly the
                        rows and columns of its ink (no --rows/--columns)
      --crlf            end lines with CR LF instead of LF
      --encoding=ENC    utf-8 (default) or cp936 for input and output
      --list-fonts      list the installed font faces
  -h, --help            show this help
      --version         show the version

Numbers follow the window's rules: "12.9" counts 12, full-width digits count,
and a value of 0 or below gives no rows or columns.
)";
}

}  // namespace punctavo::cli
