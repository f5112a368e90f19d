// The examples of README.md's command-line section and of the man page's
// EXAMPLES, run as a shell runs them: each succeeds with nothing on stderr,
// and prints what the document shows where it shows it. README marks them: a
// ``` block whose first line is "$ command" holds commands, each followed by
// its output; a ```sh block holds commands alone. In the man page each
// example is a .TP paragraph whose first line, .B, is the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Example {
    std::string name;                   // the document and the line of the command
    std::string command;                // as bash is given it
    std::optional<std::string> output;  // what the document shows, if it shows any
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.name << ": " << e.command; }

// The lines of a document's section: after the line `heading` up to the next
// that starts with `next`, and the number of the first in the document.
struct Section {
    std::vector<std::string> lines;
    std::size_t firstLine = 0;
};

Section sectionOf(const char* path, const std::string& heading, const std::string& next) {
    std::ifstream file(path);
    Section section;
    bool inside = false;
    std::size_t number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (inside && line.rfind(next, 0) == 0) break;
        if (inside) section.lines.push_back(line);
        if (line == heading) inside = true, section.firstLine = number + 1;
    }
    return section;
}

std::vector<Example> readmeExamples() {
    const auto [lines, firstLine] = sectionOf(PUNCTAVO_README, "## The command-line tool", "## ");
    std::vector<Example> examples;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("```", 0) != 0) continue;
        const std::string kind = lines[i].substr(3);
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end] != "```") ++end;
        const bool shown = kind.empty() && i + 1 < end && lines[i + 1].rfind("$ ", 0) == 0;
        for (std::size_t line = i + 1; line < end && (shown || kind == "sh"); ++line) {
            const std::string name = "Readme_" + std::to_string(firstLine + line);
            if (kind == "sh") {
                if (!lines[line].empty()) examples.push_back({name, lines[line], std::nullopt});
                continue;
            }
            if (lines[line].rfind("$ ", 0) != 0) {
                *examples.back().output += lines[line] + "\n";
                continue;
            }
            examples.push_back({name, lines[line].substr(2), ""});
        }
        i = end;
    }
    return examples;
}

// roff's text as the page shows it, for the escapes a command uses; none for any other escape.
std::optional<std::string> unescaped(const std::string& roff) {
    static const std::vector<std::pair<std::string, std::string>> escapes{
        {"\\-", "-"}, {"\\(dq", "\""}, {"\\(aq", "'"}, {"\\(rs", "\\"}, {"\\e", "\\"}, {"\\&", ""}};
    std::string text;
    for (std::size_t i = 0; i < roff.size();) {
        if (roff[i] != '\\') {
            text += roff[i++];
            continue;
        }
        const auto escape = std::find_if(escapes.begin(), escapes.end(),
                                         [&](const auto& e) { return roff.compare(i, e.first.size(), e.first) == 0; });
        if (escape == escapes.end()) return std::nullopt;
        text += escape->second;
        i += escape->first.size();
    }
    return text;
}

std::vector<Example> manExamples() {
    const auto [lines, firstLine] = sectionOf(PUNCTAVO_MAN_PAGE, ".SH EXAMPLES", ".SH");
    std::vector<Example> examples;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != ".TP") continue;
        const std::string& first = lines[i + 1];
        // A form this reader does not know is a failure, not an example passed over.
        const auto command = first.rfind(".B ", 0) == 0 ? unescaped(first.substr(3)) : std::nullopt;
        examples.push_back(
            {"Man_" + std::to_string(firstLine + i + 1), command.value_or("unreadable example: " + first), std::nullopt});
    }
    return examples;
}

std::vector<Example> allExamples() {
    auto examples = readmeExamples();
    const auto man = manExamples();
    examples.insert(examples.end(), man.begin(), man.end());
    return examples;
}

// What a command prints, its standard error and its exit status.
struct Outcome {
    int status;
    std::string out, err;
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs `command` with bash in a folder of its own, which holds what the examples
// read (notes.txt, and the program where README runs it from the build tree),
// with the program on the PATH and no terminal, $COLUMNS or colour settings.
Outcome runExample(const std::string& command) {
    char pattern[] = "/tmp/punctavo-example-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return {-1, "", "no folder for the example"};
    const std::filesystem::path folder = pattern;
    const std::filesystem::path cli = PUNCTAVO_CLI;
    std::filesystem::create_directories(folder / "build/cli");
    std::filesystem::create_symlink(cli, folder / "build/cli/punctavo-cli");
    std::ofstream(folder / "notes.txt") << "Dot matrix\nart\n\nin paragraphs\n";
    setenv("PUNCTAVO_EXAMPLE", command.c_str(), 1);
    const std::string shell = "cd '" + folder.string() + "' && env -u COLUMNS -u COLORTERM -u NO_COLOR PATH='" +
                              cli.parent_path().string() + "':\"$PATH\" timeout 60 bash -c \"$PUNCTAVO_EXAMPLE\" "
                              "</dev/null 2>'" + (folder / "stderr").string() + "'";
    Outcome outcome{-1, "", ""};
    if (FILE* pipe = popen(shell.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.out.append(buffer, n);
        const int status = pclose(pipe);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    outcome.err = readAll(folder / "stderr");
    std::filesystem::remove_all(folder);
    return outcome;
}

class DocumentExample : public ::testing::TestWithParam<Example> {};

TEST_P(DocumentExample, RunsAsTheDocumentShows) {
    const Outcome outcome = runExample(GetParam().command);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    if (GetParam().output) {
        EXPECT_EQ(outcome.out, *GetParam().output);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentExample, ::testing::ValuesIn(allExamples()),
                         [](const auto& info) { return info.param.name; });

// A change of either document's marks must not leave its examples untested.
TEST(DocumentExamples, AreFoundInBothDocuments) {
    std::size_t shown = 0;
    for (const Example& example : readmeExamples()) shown += example.output.has_value();
    EXPECT_GE(shown, 8u);
    EXPECT_GE(readmeExamples().size() - shown, 8u);
    EXPECT_GE(manExamples().size(), 12u);
}

}  // namespace
