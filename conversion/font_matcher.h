#pragma once
// Face matching through fontconfig: which installed face serves a requested
// family and style, which face covers a character the matched face lacks,
// and which families are installed. Results are cached for the process.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace punctavo {

struct FaceFile {
    std::string path;
    int index = 0;
    auto operator<=>(const FaceFile&) const = default;
};

// A matched face and the style the renderer must synthesise for it.
struct FaceChoice {
    FaceFile file;
    std::string family;  // the face's first family name
    bool embolden = false;
    // Glyph transform in font space (y up): xx, xy, yx, yy. Identity unless
    // an oblique style is synthesised.
    std::array<double, 4> matrix{1.0, 0.0, 0.0, 1.0};
};

struct StyleRequest {
    std::string family;  // empty: the best face for simplified Chinese text
    bool bold = false;
    bool italic = false;
    auto operator<=>(const StyleRequest&) const = default;
};

class FontMatcher {
public:
    FontMatcher();
    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    // fontconfig's best face for the request; nothing only when no face is installed.
    std::optional<FaceChoice> match(const StyleRequest& request);
    // The first face in the request's fallback order that has `character`.
    std::optional<FaceChoice> coveringFace(const StyleRequest& request, char32_t character);
    // Some installed face, whatever its family, for when matching gives nothing usable.
    std::optional<FaceChoice> anyFace();

    // First family name of every installed face, sorted, without duplicates.
    const std::vector<std::string>& families();
    // True when an installed face carries `family` among its names (ASCII case ignored).
    bool isInstalled(std::string_view family);

private:
    struct Request;
    struct Installed;
    Request& request(const StyleRequest& style);
    const Installed& installed();

    std::map<StyleRequest, std::unique_ptr<Request>> requests_;
    std::unique_ptr<Installed> installed_;
};

}  // namespace punctavo
