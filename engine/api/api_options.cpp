/*
 * Turns the options and raw arguments of an API call into checked settings: a font, the art's
 * format, packing and filters, the layout and the panel's grid. Values come from an OptionReader,
 * whose isSet() separates what the caller gave from defaults, so conflicts are raised for options
 * really given. The font is found first by trying the name's possible meanings in order, and the
 * art settings are settled step by step, later fields resting on earlier ones. A failed check
 * throws an ApiError, with messages that spell options as the reader names them.
 */
#include "engine/api/api_options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/api/api_error.h"
#include "engine/api/limits.h"
#include "engine/window_job.h"
#include "engine/banner/choices.h"
#include "engine/banner/face_names.h"
#include "engine/banner/formats.h"
#include "engine/banner/terminal_columns.h"
#include "engine/cp936.h"
#include "engine/panel_job.h"

namespace punctavo::api {
namespace {

// Limits for grids held in memory. Both are needed: 5000 rows by 4000 columns pass the side limit,
// but their 20000000 cells exceed 1 << 24, which is 16777216.
constexpr std::int32_t kMostGridSide = 100000;
constexpr std::int64_t kMostGridCells = 1 << 24;

// Marked noreturn so that functions ending in a call to it need no return value after it.
[[noreturn]] void fail(punctavo_status status, std::string message) { throw ApiError{status, std::move(message)}; }

// Both ends are allowed. The value comes back unchanged, so a check can stand inside an
// expression.
std::int32_t checkedRange(std::int32_t value, std::int32_t lowest, std::int32_t highest, const std::string& what) {
    if (value < lowest || value > highest)
        fail(PUNCTAVO_ERROR_OUT_OF_RANGE, what + " needs " + std::to_string(lowest) + " to " +
                                              std::to_string(highest) + ", got " + std::to_string(value));
    return value;
}

// The cast checks nothing: an option read this way must have a range that fits 32 bits.
std::int32_t int32Of(const OptionReader& o, Option option) { return static_cast<std::int32_t>(o.integer(option)); }

// Styles found in a font's name. description() joins them with the options by "or", so they can
// add bold or italic but not take it away.
struct StyleWords {
    bool bold = false, italic = false;
};

// The stored font the options describe, field by field as the window's chooser writes them.
PanelFont description(const OptionReader& o, const std::optional<Text>& faceName, StyleWords styled = {}) {
    // Starts from PanelFont's defaults, so what neither the options nor the name mention keeps its
    // default value.
    PanelFont font;
    // The stored face name is in code page 936, while names arrive as UTF-8. Callers check
    // faceNameFits() first, because the field is short.
    if (faceName) font = withName(font, utf8ToCp936(*faceName));
    if (o.isSet(Option::Size) && o.isSet(Option::PixelSize))
        fail(PUNCTAVO_ERROR_CONFLICT, "give " + o.named(Option::Size) + " or " + o.named(Option::PixelSize) +
                                          ", not both");
    // The pixel size goes straight into the height, 20 becoming -20, while a size in points is
    // converted at the standard resolution.
    if (o.isSet(Option::PixelSize))
        font.height = -int32Of(o, Option::PixelSize);  // a negative height is the character height
    else if (o.isSet(Option::Size))
        font = withSize(font, int32Of(o, Option::Size), kStandardDpi);
    if (o.flag(Option::Bold) || styled.bold) font = withBold(font, true);
    if (o.flag(Option::Italic) || styled.italic) font = withItalic(font, true);
    if (o.flag(Option::Underline)) font = withUnderline(font, true);
    if (o.flag(Option::Strikeout)) font = withStrikeout(font, true);
    // An angle of 0 needs no write, since the font starts upright.
    if (const auto angle = int32Of(o, Option::Angle); angle != 0) font = withAngle(font, angle);
    return font;
}

// Why the file at `path` gave no font, from what the path is. A FIFO is
// never opened: a regular file alone is, without blocking.
std::string whyNoFont(const Text& path) {
    namespace fs = std::filesystem;
    // The error_code forms are used so that a file problem becomes text for the message, not a
    // filesystem exception in place of the ApiError being built.
    std::error_code error;
    // status() follows symbolic links, so a link to a folder is reported as a folder.
    const fs::file_type type = fs::status(path, error).type();
    if (error) return error.message();
    const auto notAFont = [](const char* what) { return std::string("it is ") + what + ", not a font file"; };
    switch (type) {
        case fs::file_type::regular: break;
        case fs::file_type::directory: return notAFont("a folder");
        case fs::file_type::fifo: return notAFont("a pipe");
        case fs::file_type::socket: return notAFont("a socket");
        case fs::file_type::character:
        case fs::file_type::block: return notAFont("a device");
        default: return notAFont("no regular file");
    }
    // Opened just to learn whether it can be read: a failure gives the system's own reason, such
    // as a missing permission. Nothing is read from the descriptor.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::generic_category().message(errno);
    close(fd);
    return fs::file_size(path, error) == 0 ? notAFont("empty") : "it holds no font face that can be opened";
}

// The file at `path` as a FIGlet font, when it holds one.
std::shared_ptr<const figlet::FigFont> figletFile(banners::FigletShelf& shelf, const Text& path) {
    // A broken FIGlet font ends the search with its own message, whereas a null result lets the
    // caller try the file as something else.
    try {
        return shelf.find(path);
    } catch (const banners::BrokenFigletFont& broken) {
        fail(PUNCTAVO_ERROR_FONT_FILE, broken.what());
    }
}

// The outline face a name or path stands for, else the FIGlet font in `figletFont`.
std::shared_ptr<const DrawingFont> drawingFont(FontSources sources, const OptionReader& o,
                                               const std::optional<Text>& chosenName, PanelFont& font,
                                               std::shared_ptr<const figlet::FigFont>& figletFont) {
    // The first meaning that fits the name wins: an added FIGlet font, an added outline file, a
    // path, an installed family, a generic name, a family with style words, a style looked up by
    // name, and last a FIGlet font. A FIGlet hit returns null and sets `figletFont`, leaving the
    // drawing font empty, so callers must look at `figletFont` before using the result.
    FontLibrary& fonts = sources.outline;
    if (!chosenName) {
        // A banner's own default where it is installed; the window's face in a panel, as in the window.
        const bool panel = (o.call() & (PUNCTAVO_CALLS_PANEL | PUNCTAVO_CALLS_PANEL_WRITE)) != 0;
        // Without a styled family, the description keeps PanelFont's default face name.
        const auto styled = panel ? std::nullopt : banners::styledFamily(fonts, PUNCTAVO_BANNER_FACE);
        font = styled ? description(o, styled->family, {styled->bold, styled->italic}) : description(o, std::nullopt);
        return fonts.build(font);
    }
    const Text& name = *chosenName;
    if ((figletFont = sources.figlet.added(name))) return nullptr;
    // The file itself settles the face, so the description carries size and style but no family
    // name.
    if (const Text* path = sources.added.pathOf(name)) {
        font = description(o, std::nullopt);
        if (auto drawing = fonts.buildFromFile(font, *path)) return drawing;
        fail(PUNCTAVO_ERROR_FONT_FILE, "cannot read the font added as '" + name + "'");
    }
    std::error_code ignored;
    // A name with a slash is taken as a path even if nothing is there, and then fails with the
    // reason instead of being tried as a family. A bare name counts as a path only when a regular
    // file of that name exists, and that file then goes before an installed family of the same
    // name.
    if (name.find('/') != Text::npos || std::filesystem::is_regular_file(name, ignored)) {
        if ((figletFont = figletFile(sources.figlet, name))) return nullptr;
        font = description(o, std::nullopt);
        if (auto drawing = fonts.buildFromFile(font, name)) return drawing;
        fail(PUNCTAVO_ERROR_FONT_FILE, "cannot read a font from '" + name + "': " + whyNoFont(name));
    }
    // An installed family, else the family a generic name stands for, else a family with style words.
    if (fonts.knowsFamily(name) && faceNameFits(name)) {
        font = description(o, name);
        return fonts.build(font);
    }
    // The name that must fit is the family found, not the generic name that was asked for.
    if (const auto family = banners::genericFamily(fonts, name); family && faceNameFits(*family)) {
        font = description(o, *family);
        return fonts.build(font);
    }
    if (const auto styled = banners::styledFamily(fonts, name); styled && faceNameFits(styled->family)) {
        font = description(o, styled->family, {styled->bold, styled->italic});
        return fonts.build(font);
    }
    font = description(o, std::nullopt);
    // The name is passed beside the description, not stored in it, so its length does not matter
    // here.
    if (auto drawing = fonts.buildFromStyle(font, name)) return drawing;
    // A family that is installed but could not be used gets a message about its length, not one
    // calling it unknown.
    if (fonts.knowsFamily(name))
        fail(PUNCTAVO_ERROR_UNKNOWN_FACE, "font face name '" + name + "' does not fit " +
                                              std::to_string(PanelFont::kMaxFaceNameBytes) + " code page 936 bytes");
    // Tried last, so an installed family wins over a FIGlet font of the same name.
    if ((figletFont = figletFile(sources.figlet, name))) return nullptr;
    fail(PUNCTAVO_ERROR_UNKNOWN_FACE, "unknown font face '" + name + "'");
}

// What draws pixels of an outline face means nothing to a FIGlet font's sub-characters, and the other way round.
constexpr Option kOutlineOnly[] = {Option::Size,  Option::PixelSize, Option::Bold,    Option::Italic,
                                   Option::Underline, Option::Strikeout, Option::Angle, Option::Spacing,
                                   Option::Pixels, Option::Ink,       Option::Background};
// Layout options that requireFontKindFits() refuses for an outline font.
constexpr Option kFigletOnly[] = {Option::Layout, Option::VerticalLayout};

// Tests isSet(), not the values, so defaults of the other kind's options do no harm, while giving
// one explicitly is an error even if it equals the default.
void requireFontKindFits(const OptionReader& o, const ChosenFont& font, const Text& name) {
    if (font.figlet) {
        for (const Option option : kOutlineOnly)
            if (o.isSet(option))
                fail(PUNCTAVO_ERROR_CONFLICT, o.named(option) + " applies to outline fonts, and '" + name +
                                                  "' is a FIGlet font");
        return;
    }
    for (const Option option : kFigletOnly)
        if (o.isSet(option))
            fail(PUNCTAVO_ERROR_CONFLICT, o.named(option) + " applies to FIGlet fonts only");
}

std::string columnCount(std::int32_t columns) {
    return std::to_string(columns) + (columns == 1 ? " column" : " columns");
}

std::string formatName(banners::Format format) { return banners::formatOf(format).name; }

// The packing, settled from the format and the symbols: svg and png draw
// every pixel, and symbols are those of one symbol per pixel.
banners::Pixels settledPixels(const OptionReader& o, banners::Format format) {
    // Either symbol is enough to ask for one symbol per pixel.
    const bool symbols = o.isSet(Option::Ink) || o.isSet(Option::Background);
    const std::string symbolNames = o.named(Option::Ink) + " and " + o.named(Option::Background);
    if (banners::drawsEveryPixel(format)) {
        const std::string which = o.named(Option::Format) + " " + formatName(format) + ", which draws every pixel";
        if (o.isSet(Option::Pixels))
            fail(PUNCTAVO_ERROR_CONFLICT, o.named(Option::Pixels) + " does not apply to " + which);
        if (symbols) fail(PUNCTAVO_ERROR_CONFLICT, symbolNames + " do not apply to " + which);
        return banners::Pixels::Full;
    }
    const auto pixels = o.chosen(Option::Pixels, banners::kPixelNames);
    if (!symbols) return pixels;
    // Symbols alone switch the packing to Full whatever the default is. Only a different packing
    // given explicitly contradicts them.
    if (o.isSet(Option::Pixels) && pixels != banners::Pixels::Full)
        fail(PUNCTAVO_ERROR_CONFLICT, symbolNames + " are the symbols of " + o.named(Option::Pixels) +
                                          " full; leave out " + o.named(Option::Pixels) + " " +
                                          banners::nameOf(banners::kPixelNames, pixels));
    return banners::Pixels::Full;
}

// Reads the settled format, so artSettings() calls it after the format and the fields tested here
// are filled. Each rule looks at a flag in the format's table entry, and most messages list the
// formats having that same flag, so a change in the table changes both the check and its wording.
void requireArtFits(const ArtSettings& art, bool coloured, const OptionReader& o) {
    const std::string format = o.named(Option::Format);
    const banners::FormatEntry& entry = banners::formatOf(art.format);
    if (coloured && !entry.colour)
        fail(PUNCTAVO_ERROR_CONFLICT, o.named(Option::Color) + " and " + o.named(Option::BackgroundColor) + " need " +
                                          format + " " + banners::formatNamesWhere(&banners::FormatEntry::colour, " or "));
    if (art.crlf && !entry.lineEnds)
        fail(PUNCTAVO_ERROR_CONFLICT,
             o.named(Option::Crlf) + " applies to " + format + " " +
                 banners::formatNamesWhere(&banners::FormatEntry::lineEnds) + " only");
    if (art.border && banners::drawsEveryPixel(art.format))
        fail(PUNCTAVO_ERROR_CONFLICT, o.named(Option::Border) + " does not apply to " + format + " " +
                                          formatName(art.format) + ", which draws every pixel");
    if (o.isSet(Option::Scale) && !entry.scaled)
        fail(PUNCTAVO_ERROR_CONFLICT, o.named(Option::Scale) + " applies to " + format + " " +
                                          banners::formatNamesWhere(&banners::FormatEntry::scaled) + " only");
    // The message names the ink's option when both colours were given, and the background's only
    // when it stands alone.
    if (art.comment && coloured)
        fail(PUNCTAVO_ERROR_CONFLICT,
             o.named(Option::Comment) + " and " + o.named(art.colours.ink ? Option::Color : Option::BackgroundColor) +
                 " do not go together: a comment holds text without colours");
    if (art.comment && !entry.commented)
        fail(PUNCTAVO_ERROR_CONFLICT, o.named(Option::Comment) + " and " + format + " " + formatName(art.format) +
                                          " do not go together: a comment holds " + format + " " +
                                          banners::formatNamesWhere(&banners::FormatEntry::commented, " or "));
    // Tested through isSet() because both options have a usable value even when not given.
    for (const Option option : {Option::Scan, Option::BitOrder})
        if (o.isSet(option) && !entry.bitLayout)
            fail(PUNCTAVO_ERROR_CONFLICT, o.named(option) + " applies to " + format + " " +
                                              banners::formatNamesWhere(&banners::FormatEntry::bitLayout) + " only");
    if (o.isSet(Option::Name) && !entry.arrayNamed)
        fail(PUNCTAVO_ERROR_CONFLICT, o.named(Option::Name) + " applies to " + format + " " +
                                          banners::formatNamesWhere(&banners::FormatEntry::arrayNamed) + " only");
}

// The layout of the bytes; none for json's strings when neither the scan nor the bit order is asked for.
std::optional<banners::BitLayout> bitLayout(const OptionReader& o, banners::Format format) {
    // For json the missing layout is what selects strings; giving either option, even with its
    // default value, selects bytes.
    if (format == banners::Format::Json && !o.isSet(Option::Scan) && !o.isSet(Option::BitOrder)) return std::nullopt;
    const auto scan = o.chosen(Option::Scan, banners::kScanNames);
    // The usual bit order depends on the scan, so the scan is settled first and an unset order
    // follows it.
    return banners::BitLayout{scan, o.isSet(Option::BitOrder) ? o.chosen(Option::BitOrder, banners::kBitOrderNames)
                                                              : banners::usualBitOrder(scan)};
}

}  // namespace

// Decoding and encoding again leaves nothing but what encodeUtf8() writes, whatever bytes came in.
Text validUtf8(std::string_view bytes) { return encodeUtf8(decodeUtf8(bytes)); }

// NULL is accepted together with length 0 and gives an empty text; with a positive length it is an
// error. The length rules, so the text needs no closing NUL.
Text textArgument(const char* text, std::size_t length) {
    if (length > 0) require(text, "text");
    return length == 0 ? Text() : validUtf8({text, length});
}

// Follows the same rule for NULL and length as textArgument(), but keeps the decoded characters.
std::u32string decodedArgument(const char* text, std::size_t length) {
    if (length > 0) require(text, "text");
    return length == 0 ? std::u32string() : decodeUtf8({text, length});
}

// Only 0 and 1 pass: 2 or -1 is out of range, not another way to say true.
bool flagArgument(int value, const char* what) { return checkedRange(value, 0, 1, what) != 0; }

void require(const void* pointer, const char* name) {
    if (pointer == nullptr) fail(PUNCTAVO_ERROR_NULL_ARGUMENT, std::string(name) + " is NULL");
}

// A family passed in goes before the Font option. The face check is skipped for a FIGlet font,
// whose drawing font is null, so the order of the test below matters. No check is made here that
// the options suit the kind of font found; chooseFont() adds that.
ChosenFont namedFont(FontSources fonts, const OptionReader& o, const std::optional<Text>& family) {
    ChosenFont chosen;
    chosen.drawing = drawingFont(fonts, o, family ? family : o.text(Option::Font), chosen.description, chosen.figlet);
    if (!chosen.figlet && !chosen.drawing->hasFace())
        fail(PUNCTAVO_ERROR_NO_FACE, "no font face can be opened; install one, e.g. fonts-dejavu-core");
    return chosen;
}

ChosenFont chooseFont(FontSources fonts, const OptionReader& o, const std::optional<Text>& family) {
    ChosenFont chosen = namedFont(fonts, o, family);
    // The name serves the message for a FIGlet font, which is found only through a name; the empty
    // fallback covers the default face.
    requireFontKindFits(o, chosen, (family ? family : o.text(Option::Font)).value_or(""));
    return chosen;
}

figlet::FigLayoutSettings figletLayout(const OptionReader& o) {
    figlet::FigLayoutSettings layout;
    layout.horizontal = o.chosen(Option::Layout, banners::kHorizontalLayoutNames);
    layout.vertical = o.chosen(Option::VerticalLayout, banners::kVerticalLayoutNames);
    layout.width = int32Of(o, Option::Width);
    // When no alignment is given, the layout keeps its own default instead of the option's, unlike
    // bannerLayout(), which reads the option either way.
    if (o.isSet(Option::Align)) {
        switch (o.chosen(Option::Align, banners::kAlignNames)) {
            case banners::Align::Left: layout.align = figlet::FigAlign::Left; break;
            case banners::Align::Center: layout.align = figlet::FigAlign::Center; break;
            case banners::Align::Right: layout.align = figlet::FigAlign::Right; break;
        }
    }
    layout.paragraph = o.flag(Option::Paragraph);
    return layout;
}

// The escapement comes from the description that drawingFont() filled, so the font must be chosen
// before this is called.
banners::LineRenderer lineRenderer(const ChosenFont& font, const OptionReader& o) {
    return {font.drawing, font.description.escapement, int32Of(o, Option::Spacing)};
}

// The values are placed by position and must keep the order of FilterSettings' fields. Both
// bannerLayout() and artSettings() take their filters from here, so layout and packing agree on
// borders and flips.
banners::FilterSettings filterSettings(const OptionReader& o) {
    return {o.flag(Option::Flip),
            o.flag(Option::Flop),
            o.flag(Option::Border),
            o.flag(Option::Invert),
            o.inkColour(),
            o.chosen(Option::Gradient, banners::kGradientNames),
            o.backgroundColour(),
            int32Of(o, Option::AmbiguousWidth)};
}

// In an image each pixel of the text counts as the square of scale pixels it becomes.
banners::PixelLimit pixelLimit(const OptionReader& o) {
    // Null when no format is given; the art is then text or ansi, not an image, and the scale
    // counts as 1.
    const banners::FormatEntry* format = o.isSet(Option::Format) ? &banners::formatTable()[o.choiceIndex(Option::Format)] : nullptr;
    const bool image = format != nullptr && format->image();
    const std::int64_t scale = image ? o.integer(Option::Scale) : 1;
    const std::int64_t most = o.integer(Option::MaxPixels);
    // The second value is the cost of one text pixel. At scale 4 it is 16, so a limit of 1600000
    // leaves room for 100000 pixels of text. The product is taken in 64 bits.
    return {most, scale * scale,
            "the art would be more than " + std::to_string(most) + " pixels; " + o.named(Option::MaxPixels) +
                " raises the limit"};
}

banners::BannerLayout bannerLayout(const OptionReader& o) {
    return {int32Of(o, Option::Width), o.chosen(Option::Align, banners::kAlignNames), o.flag(Option::Paragraph),
            filterSettings(o), pixelLimit(o)};
}

// The order matters: colours help to choose the format, the format settles the packing, and the
// ink's width gives the default background. The check of the whole comes once these are known.
ArtSettings artSettings(const OptionReader& o) {
    ArtSettings art;
    art.colours.ink = o.inkColour();
    art.colours.background = o.backgroundColour();
    art.colours.depth = o.chosen(Option::ColorDepth, banners::kColourDepths);
    art.filters = filterSettings(o);
    // A colour alone asks for ansi.
    const bool coloured = art.colours.ink || art.colours.background;
    // The chosen index is a row of formatTable(). A format given explicitly stands even with
    // colours, and requireArtFits() refuses it if it cannot show them.
    art.format = o.isSet(Option::Format) ? banners::formatTable()[o.choiceIndex(Option::Format)].format
                 : coloured             ? banners::Format::Ansi
                                        : banners::Format::Text;
    art.pixels = settledPixels(o, art.format);
    art.ambiguousColumns = int32Of(o, Option::AmbiguousWidth);
    // Dereferenced untested, so the reader must supply a text for the ink even when the caller
    // gave none. An ink of "##" is two columns wide and gets a background of two spaces.
    art.ink = *o.text(Option::Ink);
    // The background is as many spaces as the ink is wide.
    art.background = o.isSet(Option::Background)
                         ? *o.text(Option::Background)
                         : std::string(
                               static_cast<std::size_t>(banners::terminalColumns(art.ink, art.ambiguousColumns)), ' ');
    // The window's grid may draw nothing for a symbol; packed cells need columns (the calls that read the packing).
    if (o.reads(Option::Pixels))
        for (const Option option : {Option::Ink, Option::Background})
            if (o.isSet(option) && o.text(option)->empty())
                fail(PUNCTAVO_ERROR_OUT_OF_RANGE, unprintedSymbol(option, o.naming(), ""));
    art.border = o.flag(Option::Border);
    art.crlf = o.flag(Option::Crlf);
    art.scale = int32Of(o, Option::Scale);
    // Points into the table of comment styles, which must outlive these settings. Null means the
    // art is not wrapped in a comment.
    if (o.isSet(Option::Comment)) art.comment = &banners::commentStyles()[o.choiceIndex(Option::Comment)];
    art.layout = bitLayout(o, art.format);
    art.name = *o.text(Option::Name);
    requireArtFits(art, coloured, o);
    // Asks for the ink's colour in particular: a background colour alone does not give the
    // gradient anything to run through.
    if (o.isSet(Option::Gradient) && !art.colours.ink)
        fail(PUNCTAVO_ERROR_CONFLICT, o.named(Option::Gradient) + " is the way the ink's colour runs; it needs " +
                                          o.named(Option::Color));
    return art;
}

// Worked out from the settled fields at each call, so a field changed after artSettings() is taken
// into account. The frame sides come from the filters, not from the separate border flag.
banners::Packing ArtSettings::packing() const {
    return banners::packingFor(format, pixels, ink, background, ambiguousColumns, banners::frameSides(filters));
}

// Makes the writer for the settled format. Its options are placed by position and must keep the
// field order of the struct they fill. artSettings() does not set textCells, so a caller that
// needs another value sets it before this call.
std::unique_ptr<banners::ArtWriter> ArtSettings::writer(banners::ByteSink& out,
                                                        const std::optional<Text>& title) const {
    return banners::makeWriter(
        format, out, {crlf ? kCrLf : "\n", colours, scale, title, comment, ambiguousColumns, layout, name, textCells});
}

// Only widths from 1 up to one column less than a cell fail. With cells of two columns, 1 is
// refused, 2 holds a single cell, and 0 or less passes because it sets no width to fit into.
void requireWidthFits(const banners::BannerLayout& layout, const banners::Packing& packing, const OptionReader& o) {
    const std::int32_t cell = packing.columns(1);
    if (layout.width <= 0 || layout.width >= cell) return;
    fail(PUNCTAVO_ERROR_OUT_OF_RANGE, "a width of " + columnCount(layout.width) + " is narrower than one cell of " +
                                          columnCount(cell) + " (see " + o.named(Option::Width) + ")");
}

banners::PanelGrid panelGrid(const OptionReader& o, GridLimit limit) {
    const std::int32_t rows = int32Of(o, Option::Rows);
    const std::int32_t columns = int32Of(o, Option::Columns);
    // The size limits apply to grids kept in memory; with another limit, the rows and columns pass
    // as the reader gave them.
    if (limit == GridLimit::InMemory) {
        for (const Option side : {Option::Rows, Option::Columns})
            if (o.integer(side) > kMostGridSide)
                fail(PUNCTAVO_ERROR_OUT_OF_RANGE, "option " + o.named(side) + " needs at most " +
                                                      std::to_string(kMostGridSide) + " here, got " +
                                                      std::to_string(o.integer(side)));
        // Multiplied in 64 bits, since two sides of 100000 pass the check above and make
        // 10000000000, too many for 32 bits.
        if (std::int64_t{rows} * columns > kMostGridCells)
            fail(PUNCTAVO_ERROR_OUT_OF_RANGE, "rows times columns needs at most " + std::to_string(kMostGridCells) +
                                                  " cells, got " + std::to_string(std::int64_t{rows} * columns));
    }
    // The window's grid keeps its two spaces whatever the ink.
    const Text background = o.isSet(Option::Background) ? *o.text(Option::Background) : kDefaultBackground;
    return {rows, columns, *o.text(Option::Ink), background};
}

}  // namespace punctavo::api
