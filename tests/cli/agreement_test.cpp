// punctavo-cli and the library take and refuse the same option values: random
// sets of banner options, drawn from the library's table, given to both as the
// same typed texts. Both draw the same bytes or both refuse, with the same
// message but for the way each spells an option's name.
#include <gtest/gtest.h>

#include <punctavo/punctavo.hpp>

#include <algorithm>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"

namespace {

struct Typed {
    std::string name;  // the library's
    std::string value;
};

// A few values of each kind: good, at and past the ends of a range, and bad.
std::vector<std::string> candidates(std::size_t index) {
    const std::string name = punctavo_option_name(index);
    switch (punctavo_option_type_of(index)) {
        case PUNCTAVO_OPTION_FLAG: return {"1"};
        case PUNCTAVO_OPTION_INTEGER: {
            std::int64_t lowest = 0, highest = 0;
            punctavo_option_range(index, &lowest, &highest);
            // The largest sizes and scales draw slowly; their ends are tested elsewhere.
            const bool slow = name == "size" || name == "pixel_size" || name == "scale";
            // The limits of a result refuse the art itself when low, which is not a value's refusal.
            const bool limit = name.starts_with("max_");
            std::vector<std::string> values{std::to_string(lowest - 1), std::to_string(highest + 1), "x"};
            if (!limit) values.insert(values.end(), {std::to_string(lowest), "12.9"});
            else values.push_back("100000000");
            if (!slow) values.push_back(std::to_string(highest));
            if (!limit && lowest <= 3 && 3 <= highest) values.push_back("3");
            return values;
        }
        case PUNCTAVO_OPTION_CHOICE: {
            std::vector<std::string> values{"bogus"};
            for (std::size_t i = 0; i < punctavo_option_choice_count(index); ++i)
                values.emplace_back(punctavo_option_choice(index, i));
            return values;
        }
        case PUNCTAVO_OPTION_COLOR: return {"red", "#abc", "#a1b2c3", "red:blue", "rainbow", "nope", ""};
        case PUNCTAVO_OPTION_TEXT:
            if (name == "font") return {"DejaVu Sans", "monospace", "", "Nonesuch", "slant"};
            if (name == "name") return {"art", "glyphs_8x8", "8x8", "int", ""};
            return {"#", "**", "点", ".", ""};
    }
    return {};
}

// Options a banner reads, each typed with a chance of one in six, so that a
// good share of sets draws, in the order punctavo-cli checks them: group by
// group, as its help lists them. The FIGlet layouts, which any other font
// refuses, only with a FIGlet font.
std::vector<Typed> randomSet(std::mt19937& random) {
    std::vector<Typed> set;
    const auto figlet = [&set] { return !set.empty() && set.front().name == "font" && set.front().value == "slant"; };
    for (const std::string group : {"font", "layout", "output", "panel"})
        for (std::size_t index = 0; index < punctavo_option_count(); ++index) {
            const std::string name = punctavo_option_name(index);
            if (punctavo_option_group(index) != group || !(punctavo_option_calls(index) & PUNCTAVO_CALLS_BANNER) ||
                random() % 6 != 0 || ((name == "layout" || name == "vertical_layout") && !figlet()))
                continue;
            const auto values = candidates(index);
            set.push_back({punctavo_option_name(index), values[random() % values.size()]});
        }
    return set;
}

std::string dashed(std::string name) {
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

// punctavo-cli's message with options spelled as the library spells them and
// without the pointers to its own listings.
std::string inLibraryWords(std::string message) {
    for (const std::string suffix : {" (see --list-fonts)"})
        if (message.ends_with(suffix)) message.erase(message.size() - suffix.size());
    message = std::regex_replace(message, std::regex("; see --list-values [a-z-]+\\)"), ")");
    std::string spelled;
    const std::regex option("--([a-z]+(-[a-z]+)*)");
    auto from = message.cbegin();
    for (std::sregex_iterator match(message.begin(), message.end(), option), end; match != end; ++match) {
        spelled.append(from, (*match)[0].first);
        std::string name = (*match)[1];
        std::replace(name.begin(), name.end(), '-', '_');
        spelled += name;
        from = (*match)[0].second;
    }
    return spelled.append(from, message.cend());
}

struct Outcome {
    bool drawn = false;
    std::string art;      // when drawn
    std::string message;  // when refused, in the library's words
};

Outcome throughCli(const std::vector<Typed>& set) {
    std::vector<std::string> args;
    for (const Typed& typed : set)
        args.push_back("--" + dashed(typed.name) + (typed.value == "1" && typed.name != "ambiguous_width" &&
                                                            punctavo_option_type_of(punctavo_option_find(
                                                                typed.name.c_str())) == PUNCTAVO_OPTION_FLAG
                                                        ? ""
                                                        : "=" + typed.value));
    args.push_back("Hi");
    std::istringstream in;
    std::ostringstream out, err;
    const int status = punctavo::cli::runCli(args, in, out, err, {std::nullopt, "0", "truecolor"});
    EXPECT_NE(status, 1) << err.str();
    if (status == 0) return {true, out.str(), ""};
    std::string message = err.str();
    message = message.substr(std::string("punctavo-cli: ").size());
    message.pop_back();  // the line end
    return {false, "", inLibraryWords(message)};
}

Outcome throughLibrary(const std::vector<Typed>& set) {
    static punctavo::Context context;
    try {
        punctavo::Options options;
        for (const Typed& typed : set) options.set(typed.name, typed.value);
        return {true, context.banner("Hi", options), ""};
    } catch (const punctavo::Error& refused) {
        return {false, "", refused.what()};
    }
}

std::string described(const std::vector<Typed>& set) {
    std::string text;
    for (const Typed& typed : set) text += typed.name + "='" + typed.value + "' ";
    return text;
}

TEST(CliAndLibrary, TakeAndRefuseTheSameValues) {
    std::mt19937 random(20261214);
    int refused = 0;
    for (int i = 0; i < 600; ++i) {
        const auto set = randomSet(random);
        const Outcome cli = throughCli(set);
        const Outcome library = throughLibrary(set);
        ASSERT_EQ(cli.drawn, library.drawn) << described(set) << "\ncli: " << cli.message
                                            << "\nlibrary: " << library.message;
        EXPECT_EQ(cli.art, library.art) << described(set);
        EXPECT_EQ(cli.message, library.message) << described(set);
        refused += !cli.drawn;
    }
    // Both kinds of outcome were tried.
    EXPECT_GT(refused, 50);
    EXPECT_LT(refused, 550);
}

}  // namespace
