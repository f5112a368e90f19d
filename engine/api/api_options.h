#pragma once
// The C API's options turned into the engine's settings, with the checks of
// options that do not go together; each function throws an ApiError for what
// it cannot accept, naming options as the options' naming spells them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/api/added_fonts.h"
#include "engine/api/option_set.h"
#include "engine/banner/art_writer.h"
#include "engine/banner/banner.h"
#include "engine/banner/comments.h"
#include "engine/banner/fig_fonts.h"
#include "engine/figlet/fig_layout.h"
#include "engine/banner/line_renderer.h"
#include "engine/banner/packing.h"
#include "engine/banner/panel_art.h"
#include "engine/filters/filters.h"
#include "engine/panel_font.h"
#include "engine/text_renderer.h"
#include "punctavo/punctavo.h"

namespace punctavo::api {

// Bytes as UTF-8 text, any invalid sequence replaced by U+FFFD.
Text validUtf8(std::string_view bytes);
// A text argument: `length` bytes at `text`, which may be NULL only when `length` is 0.
Text textArgument(const char* text, std::size_t length);
// The same decoded, any invalid sequence as U+FFFD.
std::u32string decodedArgument(const char* text, std::size_t length);
// A flag argument, 0 or 1.
bool flagArgument(int value, const char* what);
// Throws for a NULL pointer, naming the argument.
void require(const void* pointer, const char* name);

// A context's fonts: the outline faces, the FIGlet fonts, and the outline font files added to it.
struct FontSources {
    FontLibrary& outline;
    banners::FigletShelf& figlet;
    const AddedFontFiles& added;
};

// An outline face, or else a FIGlet font.
struct ChosenFont {
    PanelFont description;
    std::shared_ptr<const DrawingFont> drawing;
    std::shared_ptr<const figlet::FigFont> figlet;
};

// The options' font: one added to the context under the name first, then an
// installed outline family of the name, else a FIGlet font; throws when no face can be opened, and when the options ask
// what only outline fonts do of a FIGlet font or the other way round.
// `family`, when given, stands in for the font option.
ChosenFont chooseFont(FontSources fonts, const OptionReader& o, const std::optional<Text>& family = std::nullopt);
// The same font without those checks of what the options ask of its kind.
ChosenFont namedFont(FontSources fonts, const OptionReader& o, const std::optional<Text>& family = std::nullopt);

// The FIGlet layout the options ask for.
figlet::FigLayoutSettings figletLayout(const OptionReader& o);

// The font drawn with the options' spacing.
banners::LineRenderer lineRenderer(const ChosenFont& font, const OptionReader& o);

// What the filters are asked to do, of what the call reads.
banners::FilterSettings filterSettings(const OptionReader& o);

banners::BannerLayout bannerLayout(const OptionReader& o);

struct ArtSettings {
    banners::Format format = banners::Format::Text;
    banners::Pixels pixels = banners::Pixels::Half;
    Text ink, background;
    std::int32_t ambiguousColumns = 1;
    bool border = false;
    bool crlf = false;
    banners::TerminalColours colours;
    std::int32_t scale = banners::kDefaultScale;
    banners::FilterSettings filters;
    const banners::CommentStyle* comment = nullptr;
    std::optional<banners::BitLayout> layout;  // none: json's strings of 0 and 1
    Text name;
    bool textCells = false;  // the cells are a FIGlet font's sub-characters

    banners::Packing packing() const;
    // `title`: the text of an html page or an svg, when it is known before the art is written.
    std::unique_ptr<banners::ArtWriter> writer(banners::ByteSink& out, const std::optional<Text>& title) const;
};

ArtSettings artSettings(const OptionReader& o);

// Throws when not even one cell and the frame fit in the layout's width, so
// that every block would be empty.
void requireWidthFits(const banners::BannerLayout& layout, const banners::Packing& packing, const OptionReader& o);

// The art held in memory has a limit on its cells; art handed out as it is
// made has none.
enum class GridLimit { InMemory, Streamed };

banners::PanelGrid panelGrid(const OptionReader& o, GridLimit limit);

}  // namespace punctavo::api
