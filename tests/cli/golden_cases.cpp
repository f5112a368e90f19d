/*
 * Reads the golden table from JSON once and translates a row's command line into the text and
 * named options a library call needs. Rows keep their arguments as typed bytes, in code page 936
 * where the case says so. The translation parses those arguments with punctavo-cli's own parser
 * for the job, text and encoding, then walks them again to sort each typed option by whether the
 * library knows it.
 */
#include "tests/cli/golden_cases.h"

#include <punctavo/punctavo.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "cli/options.h"
#include "engine/cp936.h"

namespace punctavo::golden {

// The table is read on the first call and the reference stays valid until the program ends. If
// reading throws, nothing is kept and the next call tries again.
const std::vector<GoldenCase>& goldenRows() {
    static const std::vector<GoldenCase> rows = [] {
        std::ifstream file(PUNCTAVO_GOLDEN_CASES);
        if (!file) throw std::runtime_error("cannot read " PUNCTAVO_GOLDEN_CASES);
        const nlohmann::json table = nlohmann::json::parse(file);
        std::vector<GoldenCase> read;
        for (const nlohmann::json& c : table.at("cases")) {
            // A case typed in code page 936 is written in Unicode.
            const bool cp936 = c.value("encoding", "utf-8") == "cp936";
            // For such a case 点 becomes the two bytes B5 E3, as a terminal in that code page would
            // send them.
            const auto typed = [cp936](const std::string& text) { return cp936 ? utf8ToCp936(text).bytes : text; };
            GoldenCase row{c.at("name"), {}, typed(c.value("input", ""))};
            for (const nlohmann::json& arg : c.at("args")) row.args.push_back(typed(arg));
            read.push_back(row);
        }
        return read;
    }();
    return rows;
}

nlohmann::ordered_json libraryCall(const GoldenCase& c) {
    const cli::Options parsed = cli::parseArguments(c.args);
    const auto decoded = [&parsed](const std::string& typed) { return cli::decodeInput(typed, parsed.encoding); };
    std::string text = parsed.text ? *parsed.text : decoded(c.input);
    // Just one line end goes, and only from standard input: "a\n\n" leaves "a\n".
    if (!parsed.text && text.ends_with('\n')) text.pop_back();
    nlohmann::ordered_json call{{"name", c.name},
                                {"job", parsed.action == cli::Action::ExportFont ? "export" : parsed.panel ? "panel" : "banner"},
                                {"text", text},
                                {"standard_input", !c.input.empty()},
                                {"options", nlohmann::ordered_json::object()},
                                {"cli_options", nlohmann::ordered_json::object()}};
    const std::vector<cli::DeclaredOption> declared = cli::declaredOptions();
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        const std::string& arg = c.args[i];
        // Values given as separate arguments never get here, as the step below skips them.
        if (arg.size() < 2 || arg[0] != '-') continue;  // a word of the text
        const auto equals = arg.find('=');
        const std::string typedName = arg.substr(0, equals);
        const auto option = std::find_if(declared.begin(), declared.end(), [&](const cli::DeclaredOption& o) {
            return o.shortName == typedName || o.longName == typedName;
        });
        if (option == declared.end()) throw std::invalid_argument("no option " + arg);
        nlohmann::ordered_json value = true;
        // "--size=20" holds its value; for "-r" "16" the index moves on to "16", and at() throws
        // if nothing follows.
        if (option->takesValue) value = decoded(equals != std::string::npos ? arg.substr(equals + 1) : c.args.at(++i));
        const std::string longName = option->longName.substr(2);
        if (longName == "panel") continue;  // the job says it
        std::string name = longName;
        std::replace(name.begin(), name.end(), '-', '_');
        // An index below the count means the library has the option: "background-color" is found
        // as "background_color", while "fit" is not found and keeps its long name.
        if (punctavo_option_find(name.c_str()) < punctavo_option_count())
            call["options"][name] = value;
        else
            call["cli_options"][longName] = value;
    }
    return call;
}

}  // namespace punctavo::golden
