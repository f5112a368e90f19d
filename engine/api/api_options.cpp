#include "engine/api/api_options.h"

#include <filesystem>
#include <limits>

#include "engine/api/api_error.h"
#include "engine/api/limits.h"
#include "engine/banner/art_checks.h"
#include "engine/banner/choices.h"
#include "engine/banner/face_names.h"
#include "engine/banner/terminal_columns.h"
#include "engine/cp936.h"
#include "engine/panel_job.h"

namespace punctavo::api {
namespace {

constexpr std::int32_t kMostGridSide = 100000;
constexpr std::int64_t kMostGridCells = 1 << 24;
constexpr std::int32_t kMostScale = 1024;

[[noreturn]] void fail(punctavo_status status, std::string message) { throw ApiError{status, std::move(message)}; }

std::int32_t checkedRange(std::int32_t value, std::int32_t lowest, std::int32_t highest, const std::string& what) {
    if (value < lowest || value > highest)
        fail(PUNCTAVO_ERROR_OUT_OF_RANGE, what + " needs " + std::to_string(lowest) + " to " +
                                              std::to_string(highest) + ", got " + std::to_string(value));
    return value;
}

// A number that must be one of the choices' names, as punctavo-cli names them.
template <typename Value>
Value numbered(const banners::Choices<Value>& choices, std::int32_t number, const std::string& what) {
    const auto value = banners::valueNamed(choices, std::to_string(number));
    if (!value) fail(PUNCTAVO_ERROR_OUT_OF_RANGE, banners::unknownChoice(choices, what, std::to_string(number)));
    return *value;
}

template <typename Value>
Value named(const banners::Choices<Value>& choices, const char* name, Value byDefault, const std::string& what) {
    if (name == nullptr) return byDefault;
    const Text text = validUtf8(name);
    const auto value = banners::valueNamed(choices, text);
    if (!value) fail(PUNCTAVO_ERROR_UNKNOWN_NAME, banners::unknownChoice(choices, what, text));
    return *value;
}

Text symbolOr(const char* symbol, const char* byDefault) { return symbol == nullptr ? byDefault : validUtf8(symbol); }

// The stored font the options describe, field by field as the window's chooser writes them.
PanelFont description(const punctavo_options& o, const std::optional<Text>& faceName) {
    PanelFont font;
    if (faceName) font = withName(font, utf8ToCp936(*faceName));
    if (o.size_unit != PUNCTAVO_POINTS && o.size_unit != PUNCTAVO_PIXELS)
        fail(PUNCTAVO_ERROR_OUT_OF_RANGE, "size_unit needs PUNCTAVO_POINTS or PUNCTAVO_PIXELS");
    const bool pixels = o.size_unit == PUNCTAVO_PIXELS;
    if (o.size != 0) {
        checkedRange(o.size, 1, pixels ? kMostPixels : kMostPoints, pixels ? "size in pixels" : "size in points");
        if (pixels)
            font.height = -o.size;  // a negative height is the character height
        else
            font = withSize(font, o.size, kStandardDpi);
    }
    if (flagArgument(o.bold, "bold")) font = withBold(font, true);
    if (flagArgument(o.italic, "italic")) font = withItalic(font, true);
    if (flagArgument(o.underline, "underline")) font = withUnderline(font, true);
    if (flagArgument(o.strikeout, "strikeout")) font = withStrikeout(font, true);
    if (o.angle != 0) font = withAngle(font, checkedRange(o.angle, -kMostAngle, kMostAngle, "angle"));
    return font;
}

std::shared_ptr<const DrawingFont> drawingFont(FontLibrary& fonts, const punctavo_options& o, PanelFont& font) {
    if (o.font == nullptr || *o.font == '\0') {
        font = description(o, std::nullopt);
        return fonts.build(font);
    }
    const Text name = validUtf8(o.font);
    std::error_code ignored;
    if (name.find('/') != Text::npos || std::filesystem::is_regular_file(name, ignored)) {
        font = description(o, std::nullopt);
        if (auto drawing = fonts.buildFromFile(font, name)) return drawing;
        fail(PUNCTAVO_ERROR_FONT_FILE, "cannot read a font from '" + name + "'");
    }
    // As punctavo-cli: an installed family, else the family a generic name stands for.
    if (fonts.knowsFamily(name) && faceNameFits(name)) {
        font = description(o, name);
        return fonts.build(font);
    }
    if (const auto family = banners::genericFamily(name); family && faceNameFits(*family)) {
        font = description(o, *family);
        return fonts.build(font);
    }
    if (const auto styled = banners::styledFamily(fonts, name); styled && faceNameFits(styled->family)) {
        punctavo_options inStyle = o;
        inStyle.bold |= styled->bold ? 1 : 0;
        inStyle.italic |= styled->italic ? 1 : 0;
        font = description(inStyle, styled->family);
        return fonts.build(font);
    }
    font = description(o, std::nullopt);
    if (auto drawing = fonts.buildFromStyle(font, name)) return drawing;
    if (fonts.knowsFamily(name))
        fail(PUNCTAVO_ERROR_UNKNOWN_FACE, "font face name '" + name + "' does not fit " +
                                              std::to_string(PanelFont::kMaxFaceNameBytes) + " code page 936 bytes");
    fail(PUNCTAVO_ERROR_UNKNOWN_FACE, "unknown font face '" + name + "'");
}

}  // namespace

Text validUtf8(std::string_view bytes) { return encodeUtf8(decodeUtf8(bytes)); }

Text textArgument(const char* text, std::size_t length) {
    if (length > 0) require(text, "text");
    return length == 0 ? Text() : validUtf8({text, length});
}

bool flagArgument(int value, const char* what) { return checkedRange(value, 0, 1, what) != 0; }

void require(const void* pointer, const char* name) {
    if (pointer == nullptr) fail(PUNCTAVO_ERROR_NULL_ARGUMENT, std::string(name) + " is NULL");
}

ChosenFont chooseFont(FontLibrary& fonts, const punctavo_options& o) {
    ChosenFont chosen;
    chosen.drawing = drawingFont(fonts, o, chosen.description);
    if (!chosen.drawing->hasFace())
        fail(PUNCTAVO_ERROR_NO_FACE, "no font face can be opened; install one, e.g. fonts-dejavu-core");
    return chosen;
}

banners::LineRenderer lineRenderer(const ChosenFont& font, const punctavo_options& o) {
    return {font.drawing, font.description.escapement, checkedRange(o.spacing, -kMostSpacing, kMostSpacing, "spacing")};
}

banners::BannerLayout bannerLayout(const punctavo_options& o) {
    return {checkedRange(o.width, 0, kMostWidth, "width"),
            named(banners::kAlignNames, o.align, banners::Align::Left, "alignment"), flagArgument(o.flip, "flip"),
            flagArgument(o.flop, "flop")};
}

ArtSettings artSettings(const punctavo_options& o) {
    ArtSettings art;
    if (o.color != nullptr) {
        const Text name = validUtf8(o.color);
        art.colours.ink = banners::InkColour::named(name);
        if (!art.colours.ink) fail(PUNCTAVO_ERROR_UNKNOWN_NAME, banners::unknownInkColour(name));
    }
    if (o.background_color != nullptr) {
        const Text name = validUtf8(o.background_color);
        art.colours.background = banners::namedRgb(name);
        if (!art.colours.background) fail(PUNCTAVO_ERROR_UNKNOWN_NAME, banners::unknownBackgroundColour(name));
    }
    art.colours.depth =
        o.color_depth == 0 ? banners::ColourDepth::TrueColour
                            : numbered(banners::kColourDepths, o.color_depth, "colour depth");
    // As punctavo-cli: a colour alone asks for ansi, a symbol alone for one symbol per pixel.
    const bool coloured = art.colours.ink || art.colours.background;
    art.format =
        named(banners::kFormatNames, o.format, coloured ? banners::Format::Ansi : banners::Format::Text, "format");
    const bool symbols = o.ink != nullptr || o.background != nullptr;
    art.pixels =
        named(banners::kPixelNames, o.pixels, symbols ? banners::Pixels::Full : banners::Pixels::Half, "packing");
    art.ambiguousColumns = numbered(banners::kAmbiguousWidths, o.ambiguous_width, "ambiguous width");
    art.ink = symbolOr(o.ink, kDefaultInk);
    // As punctavo-cli's banners: the background is as many spaces as the ink is wide.
    art.background = o.background != nullptr
                         ? validUtf8(o.background)
                         : std::string(
                               static_cast<std::size_t>(banners::terminalColumns(art.ink, art.ambiguousColumns)), ' ');
    art.border = flagArgument(o.border, "border");
    art.crlf = flagArgument(o.crlf, "crlf");
    if (const auto conflict = banners::artConflict({art.format, coloured, art.crlf, art.border}))
        fail(PUNCTAVO_ERROR_CONFLICT, *conflict);
    if (const auto bad = banners::badScale(o.scale)) fail(PUNCTAVO_ERROR_OUT_OF_RANGE, *bad);
    art.scale = checkedRange(o.scale, 1, kMostScale, "scale");
    return art;
}

banners::Packing ArtSettings::packing() const {
    return banners::packingFor(format, pixels, ink, background, ambiguousColumns, border);
}

std::unique_ptr<banners::ArtWriter> ArtSettings::writer(banners::ByteSink& out,
                                                        const std::optional<Text>& title) const {
    return banners::makeWriter(format, out, {crlf ? kCrLf : "\n", colours, scale, title});
}

banners::PanelGrid panelGrid(const punctavo_options& o, GridLimit limit) {
    const std::int32_t most = limit == GridLimit::InMemory ? kMostGridSide : std::numeric_limits<std::int32_t>::max();
    const std::int32_t rows = checkedRange(o.rows, 0, most, "rows");
    const std::int32_t columns = checkedRange(o.columns, 0, most, "columns");
    if (limit == GridLimit::InMemory && std::int64_t{rows} * columns > kMostGridCells)
        fail(PUNCTAVO_ERROR_OUT_OF_RANGE, "rows times columns needs at most " + std::to_string(kMostGridCells) +
                                              " cells, got " + std::to_string(std::int64_t{rows} * columns));
    return {rows, columns, symbolOr(o.ink, kDefaultInk), symbolOr(o.background, kDefaultBackground)};
}

}  // namespace punctavo::api
