#pragma once
// FIGlet and TOIlet fonts as their users name them: NAME.flf or NAME.tlf in
// the folders FIGlet users keep them in, or the file a path names. Files are
// told apart by their signature, not their names.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/figlet/fig_font.h"
#include "engine/text.h"

namespace punctavo::banners {

// The folders searched, in order: the one $FIGLET_FONTDIR names, the fonts
// installed with Punctavo, FIGlet's and TOIlet's own.
std::vector<Text> figletFolders();

// A font's file, and when it last changed: seconds and nanoseconds.
struct FigletFile {
    Text path;
    std::pair<std::int64_t, std::int64_t> changed;
};

// The file of the font called `name` (NAME.flf or NAME.tlf, or NAME itself
// when it ends so) in the first folder that has one; none for a name that is
// not a bare file name (empty, '/', or "..").
std::optional<FigletFile> findFigletFont(const Text& name);

// Every font name in the folders, each once, sorted.
std::vector<Text> figletFontNames();

// The file's bytes when it holds a FIGlet font; none for any other file or
// one that cannot be read. Only a regular file is opened.
std::optional<std::vector<unsigned char>> figletFileBytes(const std::filesystem::path& path);

// A FIGlet font that cannot be read: the reader's message, naming the font and the line.
struct BrokenFigletFont : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A context's FIGlet fonts: those added from bytes, and those read from
// files, each file read again only once it has changed.
class FigletShelf {
public:
    // Throws BrokenFigletFont when the bytes hold no good font.
    void add(const Text& name, std::span<const unsigned char> bytes);
    // The font a name or a path stands for: one added, else one found in the
    // folders; a path is read when it holds a FIGlet font. None when nothing
    // FIGlet answers to it; throws as add() does for a broken font.
    std::shared_ptr<const figlet::FigFont> find(const Text& nameOrPath);
    // The font added under the name, none when no font was.
    std::shared_ptr<const figlet::FigFont> added(const Text& name) const;
    // The added fonts' names, then the folders', each once.
    std::vector<Text> names() const;

private:
    std::shared_ptr<const figlet::FigFont> read(const Text& name, std::span<const unsigned char> bytes);

    struct ReadFont {
        std::pair<std::int64_t, std::int64_t> changed;  // the file's time when it was read
        std::shared_ptr<const figlet::FigFont> font;
    };
    std::map<Text, std::shared_ptr<const figlet::FigFont>> added_;
    std::map<Text, ReadFont> read_;  // by the file's path
};

}  // namespace punctavo::banners
