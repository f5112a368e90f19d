#pragma once
// Outline font files a caller hands over as bytes: each kept in a file of its
// own in the temporary folder while the context lives, found by the name it
// was given.
#include <map>
#include <span>

#include "engine/text.h"
#include "engine/text_renderer.h"

namespace punctavo::api {

class AddedFontFiles {
public:
    AddedFontFiles() = default;
    AddedFontFiles(const AddedFontFiles&) = delete;
    AddedFontFiles& operator=(const AddedFontFiles&) = delete;
    ~AddedFontFiles();

    // Throws an ApiError when the bytes hold no face the library can open or
    // cannot be kept; a name added before then stands for the new file.
    void add(FontLibrary& fonts, const Text& name, std::span<const unsigned char> bytes);
    // The file kept for the name, none when no file has that name.
    const Text* pathOf(const Text& name) const;

private:
    std::map<Text, Text> paths_;
};

}  // namespace punctavo::api
