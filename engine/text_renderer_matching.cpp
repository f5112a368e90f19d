// The face source on the desktop: fontconfig, with the library's own
// configuration, picks the installed faces.
#include "engine/text_renderer_parts.h"

#include <fontconfig/fontconfig.h>
// After fontconfig.h, which it needs.
#include <fontconfig/fcfreetype.h>

#include <algorithm>
#include <set>

namespace punctavo {

namespace {

// The language that decides the fallback order: the program's texts are
// simplified Chinese.
constexpr const char* kTextLanguage = "zh-cn";
// Slant of a synthesised oblique style, as fontconfig's own synthesis uses.
constexpr double kObliqueShear = 0.2;

// FcPatternDestroy drops one reference, so a PatternPtr may hold only a pattern it owns, not one
// borrowed from a font set's array.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
// Destroying the set releases the patterns in it too, so a pattern read from `fonts[i]` must not
// be used after its FontSetPtr is gone.
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, ObjectSetDeleter>;

// Points into `text` without copying, so the string has to outlive the fontconfig call that
// receives the pointer.
const FcChar8* fcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Copies the `n`-th value out, because fontconfig's pointer belongs to the pattern. An index past
// the last value gives nothing, which is what ends the loops that count `n` upwards.
std::optional<std::string> stringOf(const FcPattern* font, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, n, &value) != FcResultMatch || value == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(value));
}

// Reads the first value only. A property that is missing or has no integer form gives nothing, and
// each caller picks its own default.
std::optional<int> integerOf(const FcPattern* font, const char* object) {
    int value = 0;
    if (FcPatternGetInteger(font, object, 0, &value) != FcResultMatch) return {};
    return value;
}

// The face a prepared font pattern names, with the synthesis it asks for.
// fontconfig's embolden and matrix hints decide; where the configuration
// gives none, a bold request on a lighter face and an italic request on an
// upright face are synthesised.
std::optional<FaceChoice> choiceFrom(const FcPattern* font, const StyleRequest& request) {
    // A pattern without a file cannot be opened, so it yields no choice at all rather than one
    // with an empty path.
    auto path = stringOf(font, FC_FILE);
    if (!path) return {};
    FaceChoice choice;
    choice.file = {*path, integerOf(font, FC_INDEX).value_or(0)};

    FcBool embolden = FcFalse;
    // An explicit hint wins either way: a configured false turns synthesis off even for a bold
    // request on a light face.
    if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        choice.embolden = embolden != FcFalse;
    } else {
        // A face of unknown weight counts as regular. With a bold request, a regular face lies
        // below demibold and is emboldened, while a face that is already bold is left alone.
        choice.embolden = request.bold && integerOf(font, FC_WEIGHT).value_or(FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
    }

    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix != nullptr) {
        // The values are copied because the matrix belongs to the pattern. A matrix given here
        // also rules out the slant below, so the two are not combined.
        choice.matrix = {matrix->xx, matrix->xy, matrix->yx, matrix->yy};
    } else if (request.italic && integerOf(font, FC_SLANT).value_or(FC_SLANT_ROMAN) == FC_SLANT_ROMAN) {
        // Gives x' = x + 0.2y with y unchanged: a point 10 units above the baseline moves 2 to the
        // right, and points on the baseline stay put.
        choice.matrix = {1.0, kObliqueShear, 0.0, 1.0};
    }
    return choice;
}

// Builds the query that both matching and fallback sorting use. An empty family is left out, so
// language, weight and slant decide. The result is null when the pattern cannot be allocated, and
// callers check for that.
PatternPtr patternFor(FcConfig* config, const StyleRequest& style) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return pattern;
    if (!style.family.empty()) FcPatternAddString(pattern.get(), FC_FAMILY, fcText(style.family));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(kTextLanguage));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // The configuration's rules must run before the defaults: they are meant to see what was asked
    // for, and the defaults then fill only what is still unset. FcFontMatch and FcFontSort expect
    // both steps done.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

constexpr std::size_t kMostKeptRequests = 256;

// The installed face whose full name is `fullName`, as fontconfig lists it.
std::optional<FoundFace> faceListed(FcConfig* config, std::string_view fullName, const StyleRequest& request) {
    PatternPtr pattern(FcPatternCreate());
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr));
    const std::string name(fullName);
    if (!pattern || !objects || !FcPatternAddString(pattern.get(), FC_FULLNAME, fcText(name))) return {};
    FontSetPtr fonts(FcFontList(config, pattern.get(), objects.get()));
    std::optional<FoundFace> found;
    // Of several files with that face, the first by path, so the choice does not depend on listing order.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        auto choice = choiceFrom(fonts->fonts[i], request);
        if (choice && (!found || choice->file < found->choice.file))
            found = FoundFace{*choice, stringOf(fonts->fonts[i], FC_FAMILY).value_or("")};
    }
    return found;
}

// What is kept of a request holds no pattern of fontconfig's: a pattern
// reaches its elements by an offset from itself, not a pointer, so one kept
// to the process's end (punctavo-cli's context, the window's) shows in
// valgrind's memcheck as definitely lost. The substituted pattern is made
// anew where a call needs it, which is rare: each answer below is kept.
struct Request {
    bool matched = false;
    std::optional<FaceChoice> primary;
    bool sorted = false;
    FontSetPtr fallbackOrder;  // references the configuration's own fonts
    std::map<int, std::optional<FaceChoice>> prepared;  // by place in the fallback order
    std::map<char32_t, std::optional<FaceChoice>> covering;
};

// The result of one pass over the whole font list, kept as plain copies that do not depend on
// fontconfig's objects. `lowerCaseNames` holds every name a family carries, while `families` and
// the keys of `names` use just the first.
struct Installed {
    std::vector<std::string> families;
    std::map<std::string, std::vector<FamilyName>, std::less<>> names;  // by first family name
    std::set<std::string> lowerCaseNames;
    std::optional<FaceChoice> anyFace;
};

}  // namespace

struct FontMatcher::State {
    State() : config(FcInitLoadConfigAndFonts()) {}
    // Members are destroyed only after this body has run, so the cached patterns and font sets are
    // released by hand before the configuration they came from.
    ~State() {
        requests.clear();
        installedFaces.reset();
        if (config != nullptr) FcConfigDestroy(config);
    }

    Request& request(const StyleRequest& style) {
        // A long-lived library may be asked for any number of families (a font file's own, say), each
        // holding its fallback order and answers: only the latest are kept.
        if (requests.size() >= kMostKeptRequests && !requests.contains(style)) requests.clear();
        auto& slot = requests[style];
        if (!slot) slot = std::make_unique<Request>();
        return *slot;
    }

    const Installed& installed();

    FcConfig* config;  // null: fontconfig's current configuration, when the library's own cannot be loaded
    std::map<StyleRequest, std::unique_ptr<Request>> requests;
    std::unique_ptr<Installed> installedFaces;
    std::map<std::string, bool, std::less<>> installedAnswers;  // by lower-case family, before the whole list is read
    // The face of each full name asked for, none for most (a FIGlet font's name, a family's), by the
    // name and the bold and italic asked for (the family asked for is the name): the latest only.
    std::map<StyleRequest, std::optional<FoundFace>> fullNameFaces;
};

// fontconfig loads its configuration and cache only once a face is asked for:
// a banner in a FIGlet font given by its path needs none.
FontMatcher::FontMatcher() = default;

FontMatcher::State& FontMatcher::state() {
    if (!state_) state_ = std::make_unique<State>();
    return *state_;
}

FontMatcher::~FontMatcher() = default;

std::optional<FaceChoice> FontMatcher::match(const StyleRequest& style) {
    Request& entry = state().request(style);
    if (!entry.matched) {
        const PatternPtr pattern = patternFor(state().config, style);
        FcResult result = FcResultNoMatch;
        const PatternPtr font(pattern ? FcFontMatch(state().config, pattern.get(), &result) : nullptr);
        if (font) entry.primary = choiceFrom(font.get(), style);
    }
    entry.matched = true;
    return entry.primary;
}

std::optional<FaceChoice> FontMatcher::coveringFace(const StyleRequest& style, char32_t character) {
    Request& entry = state().request(style);
    if (auto known = entry.covering.find(character); known != entry.covering.end()) return known->second;

    PatternPtr pattern;
    if (!entry.sorted) {
        pattern = patternFor(state().config, style);
        FcResult result = FcResultNoMatch;
        if (pattern) entry.fallbackOrder.reset(FcFontSort(state().config, pattern.get(), FcTrue, nullptr, &result));
    }
    entry.sorted = true;

    std::optional<FaceChoice> choice;
    for (int i = 0; entry.fallbackOrder && i < entry.fallbackOrder->nfont; ++i) {
        FcPattern* font = entry.fallbackOrder->fonts[i];
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            !FcCharSetHasChar(charset, character)) {
            continue;
        }
        auto [place, isNew] = entry.prepared.try_emplace(i);
        if (isNew) {
            if (!pattern) pattern = patternFor(state().config, style);
            const PatternPtr prepared(pattern ? FcFontRenderPrepare(state().config, pattern.get(), font) : nullptr);
            if (prepared) place->second = choiceFrom(prepared.get(), style);
        }
        choice = place->second;
        break;
    }
    entry.covering.emplace(character, choice);
    return choice;
}

// Builds the list on first use and returns the same object afterwards, so references into it last
// as long as the State. Later changes to the installed fonts are not picked up.
const Installed& FontMatcher::State::installed() {
    if (installedFaces) return *installedFaces;
    installedFaces = std::make_unique<Installed>();
    Installed& found = *installedFaces;

    PatternPtr all(FcPatternCreate());
    // The listed patterns carry only the properties named here, so anything read in the loop below
    // has to be in this set.
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, nullptr));
    FontSetPtr fonts(all && objects ? FcFontList(config, all.get(), objects.get()) : nullptr);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        auto first = stringOf(font, FC_FAMILY);
        if (!first) continue;
        found.families.push_back(*first);
        auto& names = found.names[*first];
        for (int n = 0; auto name = stringOf(font, FC_FAMILY, n); ++n) {
            found.lowerCaseNames.insert(lowerAscii(*name));
            // The languages run parallel to the names, so index `n` pairs the two; a name without
            // a language gets an empty one.
            FamilyName named{*name, stringOf(font, FC_FAMILYLANG, n).value_or("")};
            // The regular and bold files of a family usually repeat the same names, hence the
            // check before adding.
            if (std::find(names.begin(), names.end(), named) == names.end()) names.push_back(std::move(named));
        }
        // A default request asks for neither bold nor italic, so this choice gets no synthesis of
        // its own.
        auto choice = choiceFrom(font, StyleRequest{});
        // Keeps the lowest path, then the lowest index, so the pick does not depend on listing
        // order.
        if (choice && (!found.anyFace || choice->file < found.anyFace->file)) found.anyFace = choice;
    }
    auto& families = found.families;
    // std::unique removes adjacent equals only, so the sort has to come first.
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return found;
}

std::optional<FaceChoice> FontMatcher::anyFace() { return state().installed().anyFace; }

// Describes a face that is already open. The index 0 agrees with the library, which loads the
// file's face 0. A face without a family name gets an empty family, so its fallback order then
// rests on language and style.
std::optional<FoundFace> FontMatcher::fileFace(FT_Face opened, const std::string& path, const StyleRequest& request) {
    PatternPtr face(FcFreeTypeQueryFace(opened, fcText(path), 0, nullptr));
    if (!face) return {};
    auto choice = choiceFrom(face.get(), request);
    if (!choice) return {};
    return FoundFace{*choice, stringOf(face.get(), FC_FAMILY).value_or("")};
}

std::optional<FoundFace> FontMatcher::styleFace(std::string_view fullName, const StyleRequest& request) {
    // Every draw asks again, and the configuration, loaded once, answers the same: keep the answers.
    auto& answers = state().fullNameFaces;
    const StyleRequest asked{std::string(fullName), request.bold, request.italic};
    if (const auto known = answers.find(asked); known != answers.end()) return known->second;
    if (answers.size() >= kMostKeptRequests) answers.clear();
    return answers[asked] = faceListed(state().config, fullName, request);
}

std::vector<FamilyName> FontMatcher::familyNames(std::string_view family) {
    const auto& names = state().installed().names;
    const auto found = names.find(family);
    return found == names.end() ? std::vector<FamilyName>{} : found->second;
}

const std::vector<std::string>& FontMatcher::families() { return state().installed().families; }

bool FontMatcher::isInstalled(std::string_view family) {
    const std::string wanted = lowerAscii(family);
    if (state().installedFaces) return state().installedFaces->lowerCaseNames.contains(wanted);
    // Every draw asks again for the same few families: keep the answers.
    auto& answers = state().installedAnswers;
    if (const auto known = answers.find(wanted); known != answers.end()) return known->second;
    // Without the whole list at hand, ask for the fonts of that family alone:
    // fontconfig ignores case and blanks, so its answer holds every candidate.
    PatternPtr pattern(FcPatternCreate());
    const std::string name(family);
    ObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects ||
        !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str())))
        return state().installed().lowerCaseNames.contains(wanted);
    FontSetPtr fonts(FcFontList(state().config, pattern.get(), objects.get()));
    bool found = false;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i)
        for (int n = 0; auto candidate = stringOf(fonts->fonts[i], FC_FAMILY, n); ++n)
            if (lowerAscii(*candidate) == wanted) found = true;
    answers.emplace(wanted, found);
    return found;
}

std::optional<std::string> FontMatcher::genericFamily(std::string_view name) {
    PatternPtr wanted(FcNameParse(fcText(std::string(name))));
    if (!wanted) return {};
    FcConfigSubstitute(state().config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const PatternPtr found(FcFontMatch(state().config, wanted.get(), &result));
    return found ? stringOf(found.get(), FC_FAMILY) : std::nullopt;
}

}  // namespace punctavo
