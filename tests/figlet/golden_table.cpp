/*
 * Turns the lines of cases.txt into test cases and draws the art of one case. goldenCases() reads
 * the table, splits a line into fonts, texts and options, and makes a case of each font with each
 * text, its flags translated into layout settings and its name built from all three. drawnCase()
 * then loads that case's font and text from disk, lays the text out and joins the rows as UTF-8.
 * Unreadable files, unknown flags, short lines and repeated names throw, so a mistake in the table
 * does not quietly drop a case.
 */
#include "tests/figlet/golden_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/cp936.h"
#include "engine/figlet/fig_font.h"

namespace punctavo::figlet::golden {
namespace {

const std::string tableFolder = PUNCTAVO_FIGLET_TABLE;
const std::string fontFolder = PUNCTAVO_FIGLET_FONTS;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Without this a missing file would read as empty, and an empty text or table looks valid.
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::vector<std::string> everyFont() {
    std::vector<std::string> fonts;
    for (const auto& entry : std::filesystem::directory_iterator(fontFolder)) {
        const auto extension = entry.path().extension();
        // Only the folder itself is searched, not its subfolders, and the extension must be in
        // lower case.
        if (extension == ".flf" || extension == ".tlf") fonts.push_back(entry.path().filename().string());
    }
    // The order of a directory listing is unspecified; sorting keeps the order of the cases the
    // same between runs.
    std::sort(fonts.begin(), fonts.end());
    return fonts;
}

std::vector<std::string> fontsOf(const std::string& field) {
    std::vector<std::string> words = wordsOf(field);
    // The first word "every" stands for the whole font folder, and the words after it are fonts to
    // leave out, by file name with extension.
    if (words.empty() || words[0] != "every") return words;
    std::vector<std::string> fonts = everyFont();
    std::erase_if(fonts, [&](const std::string& font) { return std::find(words.begin() + 1, words.end(), font) != words.end(); });
    return fonts;
}

// figlet's flags, as the table writes them, in the engine's settings.
FigLayoutSettings settingsOf(const std::vector<std::string>& flags) {
    // Flags apply from left to right on top of the defaults, so of two for the same setting the
    // later wins: "-W -k" ends as Fitted.
    FigLayoutSettings settings;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Only -w takes a value, the next word, and steps over it; a -w with nothing after it ends
        // in the error for unknown flags.
        const std::string& flag = flags[i];
        if (flag == "-W") settings.horizontal = HorizontalLayout::Full;
        else if (flag == "-k") settings.horizontal = HorizontalLayout::Fitted;
        else if (flag == "-S") settings.horizontal = HorizontalLayout::Smushed;
        else if (flag == "-o") settings.horizontal = HorizontalLayout::Overlapped;
        else if (flag == "-w" && i + 1 < flags.size()) settings.width = std::stoi(flags[++i]);
        else if (flag == "-l") settings.align = FigAlign::Left;
        else if (flag == "-c") settings.align = FigAlign::Center;
        else if (flag == "-r") settings.align = FigAlign::Right;
        else if (flag == "-p") settings.paragraph = true;
        else if (flag == "-L") settings.printDirection = 0;
        else if (flag == "-R") settings.printDirection = 1;
        else if (flag == "vertical=fitted") settings.vertical = VerticalLayout::Fitted;
        else if (flag == "vertical=smushed") settings.vertical = VerticalLayout::Smushed;
        else throw std::runtime_error("cases.txt: unknown flag " + flag);
    }
    return settings;
}

// As record.sh names the options in a file name: dashes dropped, words joined by '-'.
std::string slugOf(const std::vector<std::string>& flags) {
    // The flags "-w 40 -c" become "w-40-c". Letter case is kept, which tells -l from -L.
    std::string slug;
    for (const std::string& flag : flags) {
        if (!slug.empty()) slug += '-';
        std::copy_if(flag.begin(), flag.end(), std::back_inserter(slug), [](char c) { return c != '-'; });
    }
    return slug.empty() ? "font" : slug;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    // Nothing after the last '|' yields no field, so a line without flags needs at least a blank
    // there to have its three parts.
    for (std::string field; std::getline(in, field, '|');) out.push_back(field);
    return out;
}

}  // namespace

std::vector<GoldenCase> goldenCases() {
    std::vector<GoldenCase> cases;
    std::istringstream table(readFile(tableFolder + "/cases.txt"));
    for (std::string line; std::getline(table, line);) {
        // The test for blank lines comes first, so line[0] exists; '#' and '!' count only in the
        // first column.
        if (wordsOf(line).empty() || line[0] == '#') continue;
        const bool deliberate = line[0] == '!';
        std::vector<std::string> parts = fields(deliberate ? line.substr(1) : line);
        if (parts.size() < 3) throw std::runtime_error("cases.txt: a line needs fonts | texts | options: " + line);
        const std::vector<std::string> flags = wordsOf(parts[2]);
        for (const std::string& font : fontsOf(parts[0])) {
            // A font written with a folder, such as "x/y.flf", is found under the table's folder;
            // a bare name is one of the shipped fonts.
            const bool testFont = font.find('/') != std::string::npos;
            // Drops folder and extension, so two different fonts can have the same stem.
            const std::string stem = std::filesystem::path(font).stem().string();
            for (const std::string& text : wordsOf(parts[1]))
                cases.push_back({stem + "." + text + "." + slugOf(flags),
                                 (testFont ? tableFolder : fontFolder) + "/" + font,
                                 tableFolder + "/texts/" + text + ".txt", settingsOf(flags), deliberate});
        }
    }
    // The name also picks the golden file, so two cases of one name would be compared with the
    // same art.
    std::set<std::string> names;
    for (const GoldenCase& c : cases)
        if (!names.insert(c.name).second) throw std::runtime_error("cases.txt: the case " + c.name + " comes twice");
    return cases;
}

std::string drawnCase(const GoldenCase& c) {
    // Must stay alive through the call below, whose span points into it.
    const std::string bytes = readFile(c.fontPath);
    const FigFontRead read = readFigFont(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), c.fontPath);
    if (!read.font) throw std::runtime_error(read.problem);
    std::string art;
    for (const std::u32string& row : layOut(*read.font, decodeUtf8(readFile(c.textPath)), c.settings))
        art += encodeUtf8(row) + '\n';
    return art;
}

}  // namespace punctavo::figlet::golden
