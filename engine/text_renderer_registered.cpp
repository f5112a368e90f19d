// The face source where there is no fontconfig: the faces of the font files
// registered with registerFontFile, looked up by the rules the desktop's
// fontconfig configuration follows for the same names (families in any ASCII
// case, full names, generic names, the nearest style with the rest
// synthesised, and fallback faces for the characters a face lacks).
#include "engine/registered_faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "engine/cp936.h"
#include "engine/text_renderer_parts.h"

namespace punctavo {
namespace {

// Slant of a synthesised oblique style, as on the desktop.
constexpr double kObliqueShear = 0.2;
// OS/2 weights: regular, bold, and from semibold up counted as bold.
constexpr int kRegularWeight = 400;
constexpr int kBoldWeight = 700;
constexpr int kSemiboldWeight = 600;
// OS/2 width class of a face neither condensed nor expanded.
constexpr int kNormalWidth = 5;
// The default face is the first that has this character, the best face for
// Chinese text as on the desktop; else the first face registered.
constexpr char32_t kChineseProbe = U'的';

struct Face {
    FaceFile file;
    RegisteredFace names;
    int weight = kRegularWeight;  // OS/2 weight class
    int widthClass = kNormalWidth;
    bool italic = false;
    bool fixedWidth = false;
    std::vector<std::pair<char32_t, char32_t>> coverage;  // sorted ranges of characters, both ends included

    bool has(char32_t character) const {
        auto after = std::upper_bound(coverage.begin(), coverage.end(), std::make_pair(character, char32_t(-1)));
        return after != coverage.begin() && std::prev(after)->second >= character;
    }
};

std::vector<Face>& registry() {
    static std::vector<Face> faces;
    return faces;
}

bool sameName(std::string_view a, std::string_view b) { return lowerAscii(a) == lowerAscii(b); }

// The face's full name from its name table (Windows, UTF-16), else family and style.
std::string fullNameOf(FT_Face face, const std::string& family, const std::string& style) {
    for (FT_UInt i = 0, count = FT_Get_Sfnt_Name_Count(face); i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_FULL_NAME ||
            name.platform_id != TT_PLATFORM_MICROSOFT || name.language_id != TT_MS_LANGID_ENGLISH_UNITED_STATES)
            continue;
        std::u32string full;
        for (FT_UInt at = 0; at + 1 < name.string_len; at += 2) {
            const char32_t unit = (char32_t(name.string[at]) << 8) | name.string[at + 1];
            if (unit < 0xD800 || unit >= 0xE000) full += unit;  // no full name leaves the BMP
        }
        if (!full.empty()) return encodeUtf8(full);
    }
    return style.empty() || style == "Regular" ? family : family + " " + style;
}

Face faceFrom(FT_Face face, const FaceFile& file) {
    Face found;
    found.file = file;
    found.names.family = face->family_name != nullptr ? face->family_name : "";
    found.names.style = face->style_name != nullptr ? face->style_name : "";
    found.names.fullName = fullNameOf(face, found.names.family, found.names.style);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass != 0) {
        found.weight = os2->usWeightClass;
        found.widthClass = os2->usWidthClass;
    } else if ((face->style_flags & FT_STYLE_FLAG_BOLD) != 0) {
        found.weight = kBoldWeight;
    }
    found.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    found.fixedWidth = FT_IS_FIXED_WIDTH(face);
    FT_UInt glyph = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph)) {
        auto& ranges = found.coverage;
        if (!ranges.empty() && ranges.back().second + 1 == c) {
            ranges.back().second = static_cast<char32_t>(c);
        } else {
            ranges.emplace_back(static_cast<char32_t>(c), static_cast<char32_t>(c));
        }
    }
    return found;
}

// The face as chosen for the request: a bold request on a lighter face and an
// italic request on an upright face are synthesised.
FaceChoice choiceOf(const Face& face, const StyleRequest& request) {
    FaceChoice choice;
    choice.file = face.file;
    choice.embolden = request.bold && face.weight < kSemiboldWeight;
    if (request.italic && !face.italic) choice.matrix = {1.0, kObliqueShear, 0.0, 1.0};
    return choice;
}

// How far a face is from the requested style, in the order fontconfig weighs
// them: slant, then weight, then width.
auto styleDistance(const Face& face, const StyleRequest& request) {
    const int weight = request.bold ? kBoldWeight : kRegularWeight;
    return std::make_tuple(face.italic != request.italic, std::abs(face.weight - weight),
                           std::abs(face.widthClass - kNormalWidth));
}

// The faces in `faces` nearest to the requested style first, else in registration order.
void sortByStyle(std::vector<const Face*>& faces, const StyleRequest& request) {
    std::stable_sort(faces.begin(), faces.end(),
                     [&](auto* a, auto* b) { return styleDistance(*a, request) < styleDistance(*b, request); });
}

std::vector<const Face*> familyFaces(std::string_view family, const StyleRequest& request) {
    std::vector<const Face*> faces;
    for (const Face& face : registry())
        if (sameName(face.names.family, family)) faces.push_back(&face);
    sortByStyle(faces, request);
    return faces;
}

std::string defaultFamily() {
    const auto& faces = registry();
    if (faces.empty()) return "";
    auto chinese = std::find_if(faces.begin(), faces.end(), [](const Face& face) { return face.has(kChineseProbe); });
    return (chinese != faces.end() ? *chinese : faces.front()).names.family;
}

// The family a request is served from: its own when registered, else the default.
std::string servingFamily(const StyleRequest& request) {
    for (const Face& face : registry())
        if (!request.family.empty() && sameName(face.names.family, request.family)) return face.names.family;
    return defaultFamily();
}

}  // namespace

std::vector<RegisteredFace> registerFontFile(const std::string& path) {
    auto& faces = registry();
    std::vector<RegisteredFace> added;
    if (std::any_of(faces.begin(), faces.end(), [&](const Face& face) { return face.file.path == path; })) return added;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return added;
    FT_Long count = 1;
    for (FT_Long index = 0; index < count; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), index, &face) != 0) break;
        count = face->num_faces;
        if (face->family_name != nullptr && (FT_IS_SCALABLE(face) || FT_HAS_FIXED_SIZES(face))) {
            faces.push_back(faceFrom(face, {path, static_cast<int>(index)}));
            added.push_back(faces.back().names);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return added;
}

void unregisterFontFile(const std::string& path) {
    std::erase_if(registry(), [&](const Face& face) { return face.file.path == path; });
}

struct FontMatcher::State {
    std::map<StyleRequest, std::optional<FaceChoice>> matched;
    std::map<std::pair<StyleRequest, char32_t>, std::optional<FaceChoice>> covering;
    std::vector<std::string> families;
};

FontMatcher::FontMatcher() : state_(std::make_unique<State>()) {}

FontMatcher::~FontMatcher() = default;

std::optional<FaceChoice> FontMatcher::match(const StyleRequest& request) {
    auto [slot, isNew] = state_->matched.try_emplace(request);
    if (isNew) {
        const auto faces = familyFaces(servingFamily(request), request);
        if (!faces.empty()) slot->second = choiceOf(*faces.front(), request);
    }
    return slot->second;
}

// The fallback order: the requested family's faces, then the faces for
// Chinese text, then the rest, each group nearest to the requested style first.
std::optional<FaceChoice> FontMatcher::coveringFace(const StyleRequest& request, char32_t character) {
    auto [slot, isNew] = state_->covering.try_emplace({request, character});
    if (!isNew) return slot->second;
    for (const Face* face : familyFaces(servingFamily(request), request))
        if (face->has(character)) return slot->second = choiceOf(*face, request);
    std::vector<const Face*> chinese, others;
    for (const Face& face : registry())
        if (face.has(character)) (face.has(kChineseProbe) ? chinese : others).push_back(&face);
    sortByStyle(chinese, request);
    sortByStyle(others, request);
    if (!chinese.empty()) return slot->second = choiceOf(*chinese.front(), request);
    if (!others.empty()) return slot->second = choiceOf(*others.front(), request);
    return {};
}

std::optional<FaceChoice> FontMatcher::anyFace() {
    const auto& faces = registry();
    auto first = std::min_element(faces.begin(), faces.end(), [](auto& a, auto& b) { return a.file < b.file; });
    if (first == faces.end()) return {};
    return choiceOf(*first, {});
}

std::optional<FoundFace> FontMatcher::fileFace(FT_Face opened, const std::string& path, const StyleRequest& request) {
    const Face face = faceFrom(opened, {path, 0});
    return FoundFace{choiceOf(face, request), face.names.family};
}

std::optional<FoundFace> FontMatcher::styleFace(std::string_view fullName, const StyleRequest& request) {
    const Face* found = nullptr;
    for (const Face& face : registry())
        if (sameName(face.names.fullName, fullName) && (!found || face.file < found->file)) found = &face;
    if (!found) return {};
    return FoundFace{choiceOf(*found, request), found->names.family};
}

const std::vector<std::string>& FontMatcher::families() {
    auto& families = state_->families;
    families.clear();
    for (const Face& face : registry()) families.push_back(face.names.family);
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

std::vector<FamilyName> FontMatcher::familyNames(std::string_view family) {
    for (const Face& face : registry())
        if (face.names.family == family) return {{face.names.family, ""}};
    return {};
}

bool FontMatcher::isInstalled(std::string_view family) {
    const auto& faces = registry();
    return std::any_of(faces.begin(), faces.end(), [&](const Face& face) { return sameName(face.names.family, family); });
}

std::optional<std::string> FontMatcher::genericFamily(std::string_view name) {
    const bool mono = name == "monospace" || name == "mono";
    const bool serif = name == "serif";
    auto fits = [&](const Face& face) {
        if (mono) return face.fixedWidth;
        const bool serifFamily = face.names.family.find("Serif") != std::string::npos;
        return !face.fixedWidth && serifFamily == serif;
    };
    const auto& faces = registry();
    if (auto found = std::find_if(faces.begin(), faces.end(), fits); found != faces.end()) return found->names.family;
    if (faces.empty()) return {};
    return faces.front().names.family;
}

}  // namespace punctavo
