/*
 * Builds the chooser's list from the families the FontLibrary reports. Fontconfig is asked for the
 * Chinese names in each family's files, and the best-ranked one replaces the family name when it
 * fits the face-name field and the library knows it; the replaced name is kept as the entry's
 * other name. The Song face is renamed in a separate step, and the list is sorted last, by the
 * names shown.
 */
#include "ui/font_chooser/face_list.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/cp936.h"
#include "engine/text_renderer.h"

namespace punctavo {
namespace {

// Languages of a Chinese family name, the most wanted first.
constexpr std::array<std::string_view, 4> kChineseNameLanguages = {"zh-cn", "zh-sg", "zh-tw", "zh-hk"};

// The Chinese name the font files of `family` carry, by kChineseNameLanguages;
// empty when they carry none.
std::string chineseNameInFiles(const std::string& family) {
    // Fontconfig objects have their own destroy functions; the guards call them on the early
    // returns too.
    const auto patternDeleter = [](FcPattern* p) { FcPatternDestroy(p); };
    const auto objectsDeleter = [](FcObjectSet* o) { FcObjectSetDestroy(o); };
    const auto fontsDeleter = [](FcFontSet* f) { FcFontSetDestroy(f); };
    std::unique_ptr<FcPattern, decltype(patternDeleter)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), patternDeleter);
    std::unique_ptr<FcObjectSet, decltype(objectsDeleter)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr), objectsDeleter);
    if (!pattern || !objects) return {};
    std::unique_ptr<FcFontSet, decltype(fontsDeleter)> fonts(FcFontList(nullptr, pattern.get(), objects.get()),
                                                            fontsDeleter);
    if (!fonts) return {};

    // The rank one past the last language, 4, means no name yet; an unlisted language also gets 4
    // and so is never taken. A zh-tw name (2) gives way to a later zh-cn one (0).
    std::size_t bestRank = kChineseNameLanguages.size();
    std::string best;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        FcChar8* language = nullptr;
        // The two properties run in parallel: the n-th language belongs to the n-th name, so both
        // are read with the same n until one ends.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch &&
                        FcPatternGetString(fonts->fonts[i], FC_FAMILYLANG, n, &language) == FcResultMatch;
             ++n) {
            const auto rank = std::find(kChineseNameLanguages.begin(), kChineseNameLanguages.end(),
                                        reinterpret_cast<const char*>(language)) -
                              kChineseNameLanguages.begin();
            if (static_cast<std::size_t>(rank) < bestRank) {
                bestRank = rank;
                best = reinterpret_cast<const char*>(name);
            }
        }
    }
    return best;
}

}  // namespace

std::vector<FaceEntry> drawableFaces(FontLibrary& fonts) {
    std::vector<FaceEntry> faces;
    for (const std::string& family : fonts.families()) {
        if (!faceNameFits(family)) continue;
        const std::string chinese = chineseNameInFiles(family);
        if (chinese.empty() || !faceNameFits(chinese) || !fonts.knowsFamily(chinese))
            faces.push_back({QString::fromStdString(family), {}});
        else
            faces.push_back({QString::fromStdString(chinese), QString::fromStdString(family)});
    }
    // The Song face carries no Chinese name of its own; the engine draws it
    // for 宋体 unless an installed face has that name.
    const QString song = QString::fromStdString(cp936ToUtf8(kDefaultSongFaceName));
    const auto named = [](QString name) { return [name](const FaceEntry& f) { return f.name == name; }; };
    const auto songFace = std::find_if(faces.begin(), faces.end(), named(QString::fromLatin1(kSongFamily)));
    // The right side is built before the assignment, so the old name is still there to become the
    // other name.
    if (songFace != faces.end() && std::none_of(faces.begin(), faces.end(), named(song)))
        *songFace = {song, songFace->name};
    std::sort(faces.begin(), faces.end(), [](const FaceEntry& a, const FaceEntry& b) { return a.name < b.name; });
    return faces;
}

}  // namespace punctavo
