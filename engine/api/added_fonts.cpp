/*
 * Writes font bytes to uniquely named temporary files and maps each caller-given name to its
 * file's path. Adding writes the file, then tries it by building a drawing font from it, and
 * enters it in the map last, so a failed add leaves earlier entries as they were. Destroying the
 * object removes the files still in the map.
 */
#include "engine/api/added_fonts.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/api/api_error.h"

namespace punctavo::api {
namespace {

[[noreturn]] void cannotKeep(int error) {
    throw ApiError{PUNCTAVO_ERROR_SYSTEM, "cannot keep the font in the temporary folder: " +
                                              std::generic_category().message(error)};
}

// A new file in $TMPDIR (else /tmp) holding the bytes.
Text keptFile(std::span<const unsigned char> bytes) {
    const char* folder = std::getenv("TMPDIR");
    Text path = Text(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/punctavo-font-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) cannotKeep(errno);
    // write() may take fewer bytes than offered, so each round goes on from `done`; an interrupted
    // call is simply repeated.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // Saved before close() and remove(), either of which may overwrite errno.
            const int error = errno;
            close(fd);
            std::remove(path.c_str());
            cannotKeep(error);
        }
        done += static_cast<std::size_t>(wrote);
    }
    close(fd);
    return path;
}

}  // namespace

AddedFontFiles::~AddedFontFiles() {
    for (const auto& [name, path] : paths_) std::remove(path.c_str());
}

void AddedFontFiles::add(FontLibrary& fonts, const Text& name, std::span<const unsigned char> bytes) {
    const Text path = keptFile(bytes);
    const auto font = fonts.buildFromFile(PanelFont{}, path);
    if (font == nullptr || !font->hasFace()) {
        std::remove(path.c_str());
        throw ApiError{PUNCTAVO_ERROR_FONT_FILE, "the bytes given for '" + name + "' hold no font"};
    }
    // The name's former file goes only after the new one has opened.
    if (const auto known = paths_.find(name); known != paths_.end()) std::remove(known->second.c_str());
    paths_[name] = path;
}

const Text* AddedFontFiles::pathOf(const Text& name) const {
    const auto known = paths_.find(name);
    return known == paths_.end() ? nullptr : &known->second;
}

}  // namespace punctavo::api
