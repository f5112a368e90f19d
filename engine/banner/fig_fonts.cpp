#include "engine/banner/fig_fonts.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/banner/shipped_fonts.h"

namespace punctavo::banners {
namespace {

namespace fs = std::filesystem;

// FIGlet's own fonts and Debian's TOIlet fonts.
constexpr const char* kFigletFolder = "/usr/share/figlet";
constexpr const char* kExtensions[] = {".flf", ".tlf"};
// Far larger than any font: the largest shipped is under a megabyte.
constexpr std::uintmax_t kMostFontBytes = 64 * 1024 * 1024;

bool isBareName(const Text& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == Text::npos &&
           name.find('\0') == Text::npos;
}

// The regular file at `path`, none for anything else; one look at the file, as each draw looks.
std::optional<FigletFile> regularFile(Text path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FigletFile{std::move(path), {status.st_mtim.tv_sec, status.st_mtim.tv_nsec}};
}

std::optional<std::vector<unsigned char>> regularFileBytes(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kMostFontBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

}  // namespace

std::vector<Text> figletFolders() {
    std::vector<Text> folders;
    if (const char* named = std::getenv("FIGLET_FONTDIR"); named != nullptr && *named != '\0') folders.emplace_back(named);
    if (!shippedFigletFolder().empty()) folders.push_back(shippedFigletFolder().native());
    folders.emplace_back(kFigletFolder);
    return folders;
}

std::optional<FigletFile> findFigletFont(const Text& name) {
    if (!isBareName(name)) return std::nullopt;
    // A name may end in its extension, as figlet users sometimes type it.
    const bool extended = std::any_of(std::begin(kExtensions), std::end(kExtensions),
                                      [&name](const char* extension) { return name.ends_with(extension); });
    // Paths joined as text: each draw looks, and a path object would parse each one.
    for (const Text& folder : figletFolders()) {
        if (extended)
            if (auto file = regularFile(folder + '/' + name)) return file;
        for (const char* extension : kExtensions)
            if (auto file = regularFile(folder + '/' + name + extension)) return file;
    }
    return std::nullopt;
}

std::vector<Text> figletFontNames() {
    std::set<Text> names;
    for (const Text& folder : figletFolders()) {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const fs::path& file = entry->path();
            const auto extension = file.extension().string();
            if (std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions) &&
                entry->is_regular_file(error))
                names.insert(file.stem().string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::vector<unsigned char>> figletFileBytes(const fs::path& path) {
    auto bytes = regularFileBytes(path);
    if (!bytes || !figlet::hasFigFontSignature(*bytes)) return std::nullopt;
    return bytes;
}

void FigletShelf::add(const Text& name, std::span<const unsigned char> bytes) { added_[name] = read(name, bytes); }

std::shared_ptr<const figlet::FigFont> FigletShelf::find(const Text& nameOrPath) {
    if (auto font = added(nameOrPath)) return font;
    // A bare name is looked up in the folders first; else it is the path of a file.
    std::optional<FigletFile> file = findFigletFont(nameOrPath);
    if (!file) file = regularFile(nameOrPath);
    if (!file) return nullptr;
    // A file is read again only once it has changed.
    const auto known = read_.find(file->path);
    if (known != read_.end() && known->second.changed == file->changed) return known->second.font;
    const auto bytes = figletFileBytes(file->path);
    if (!bytes) return nullptr;
    auto font = read(nameOrPath, *bytes);
    read_[file->path] = {file->changed, font};
    return font;
}

std::shared_ptr<const figlet::FigFont> FigletShelf::added(const Text& name) const {
    const auto known = added_.find(name);
    return known == added_.end() ? nullptr : known->second;
}

std::vector<Text> FigletShelf::names() const {
    std::vector<Text> names;
    for (const auto& [name, font] : added_) names.push_back(name);
    for (Text& name : figletFontNames())
        if (!added_.contains(name)) names.push_back(std::move(name));
    return names;
}

std::shared_ptr<const figlet::FigFont> FigletShelf::read(const Text& name, std::span<const unsigned char> bytes) {
    figlet::FigFontRead font = figlet::readFigFont(bytes, name);
    if (!font.font) throw BrokenFigletFont(font.problem);
    return std::make_shared<const figlet::FigFont>(std::move(*font.font));
}

}  // namespace punctavo::banners
