// The C API's behaviour: faces, bitmaps, packing, streaming, and an error for
// every argument it cannot accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <string>

#include "punctavo/punctavo.hpp"

namespace {

constexpr const char* kDejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

punctavo::Context& context() {
    static punctavo::Context shared;
    return shared;
}

std::string rows(const punctavo::Bitmap& bitmap) {
    std::string text;
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.width(); ++x) text += bitmap.ink(x, y) ? '#' : ' ';
        text += '\n';
    }
    return text;
}

punctavo::Options font(const char* name, int bold = 0) {
    punctavo::Options options;
    options.font = name;
    options.bold = bold;
    return options;
}

TEST(Faces, ListEveryFamilyOnceWithItsNames) {
    const auto faces = context().faces();
    ASSERT_FALSE(faces.empty());
    for (std::size_t i = 1; i < faces.size(); ++i) EXPECT_LT(faces[i - 1].family, faces[i].family);
    const auto dejaVu = std::find_if(faces.begin(), faces.end(), [](const auto& f) { return f.family == "DejaVu Sans"; });
    ASSERT_NE(dejaVu, faces.end());
    ASSERT_FALSE(dejaVu->names.empty());
    EXPECT_EQ(dejaVu->names.front().first, "DejaVu Sans");
}

TEST(Gallery, ShowsEachFaceNameAndTheSampleInIt) {
    std::string expected;
    for (const auto& face : context().faces()) {
        punctavo::Options inFace;
        inFace.font = face.family.c_str();
        std::string banner;
        try {
            banner = context().banner("Ab", inFace);
        } catch (const punctavo::Error&) {
            continue;  // a name options.font cannot choose is left out
        }
        expected += (expected.empty() ? "" : "\n") + face.family + "\n" + banner;
    }
    std::string gallery;
    context().gallery("Ab", punctavo::Options(), [&gallery](std::string_view piece) { gallery += piece; });
    EXPECT_EQ(gallery, expected);
}

TEST(Render, IsWhatTheBannerPrintsWithOneSymbolPerPixel) {
    punctavo::Options full;
    full.pixels = "full", full.ink = "#", full.background = " ";
    const punctavo::Bitmap bitmap = context().render("Hi");
    EXPECT_GT(bitmap.width(), 0);
    EXPECT_EQ(rows(bitmap), context().banner("Hi", full));
    EXPECT_EQ(punctavo::pack(bitmap.get(), full), context().banner("Hi", full));
}

TEST(Render, OfATextWithoutInkIsEmpty) {
    const punctavo::Bitmap bitmap = context().render("   ");
    EXPECT_EQ(bitmap.width(), 0);
    EXPECT_EQ(bitmap.height(), 0);
    EXPECT_EQ(bitmap.get().ink, nullptr);
}

TEST(Render, DrawsInvalidUtf8AsTheReplacementCharacter) {
    EXPECT_EQ(rows(context().render("a\xFF")), rows(context().render("a\xEF\xBF\xBD")));
}

TEST(Render, FindsAFaceByFileByStyleNameAndByGenericName) {
    EXPECT_EQ(rows(context().render("Ag", font(kDejaVuSansFile))), rows(context().render("Ag", font("DejaVu Sans"))));
    EXPECT_EQ(rows(context().render("Ag", font("DejaVu Sans Bold"))),
              rows(context().render("Ag", font("DejaVu Sans", 1))));
    EXPECT_GT(context().render("Ag", font("monospace")).width(), 0);
}

// As punctavo-cli's --font: style words after a family, or the full name of a face.
TEST(Render, FindsAFaceByFamilyAndStyleWordsAndByItsFullName) {
    EXPECT_EQ(rows(context().render("Ag", font("DejaVu Sans Mono Book"))),
              rows(context().render("Ag", font("DejaVu Sans Mono"))));
    EXPECT_EQ(rows(context().render("Ag", font("DejaVu Sans ExtraLight"))),
              rows(context().render("Ag", font("/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf"))));
}

TEST(Render, TakesASizeInPixels) {
    punctavo::Options pixels;
    pixels.size = 40, pixels.size_unit = PUNCTAVO_PIXELS;
    punctavo::Options points;
    points.size = 30;  // 40 pixels at 96 dpi
    EXPECT_EQ(rows(context().render("H", pixels)), rows(context().render("H", points)));
}

TEST(Pack, WritesACallersBitmapInEveryPacking) {
    std::uint8_t ink[] = {1, 0, 0, 1, 1, 1, 0, 0};  // 2 x 4
    const punctavo_bitmap bitmap{2, 4, ink};
    punctavo::Options options;
    options.pixels = "braille";
    EXPECT_EQ(punctavo::pack(bitmap, options), "\u2835\n");
    options.pixels = "half";
    EXPECT_EQ(punctavo::pack(bitmap, options), "▀▄\n▀▀\n");
    options.pixels = "full", options.ink = "#", options.background = ".";
    EXPECT_EQ(punctavo::pack(bitmap, options), "#.\n.#\n##\n..\n");
}

TEST(Banner, BackgroundIsAsWideAsTheInkUnlessGiven) {
    punctavo::Options narrow;
    narrow.ink = "#";
    punctavo::Options given = narrow;
    given.background = " ";
    EXPECT_EQ(context().banner("Hi", narrow), context().banner("Hi", given));
}

TEST(Banner, PiecesJoinedAreTheWholeBanner) {
    punctavo::Options options;
    options.format = "html";
    punctavo_banner* banner = nullptr;
    ASSERT_EQ(punctavo_banner_open(context().get(), &options, &banner, nullptr), PUNCTAVO_OK);
    std::string joined;
    for (const char* piece : {"one", "two three"}) {
        char* art = nullptr;
        std::size_t length = 0;
        ASSERT_EQ(punctavo_banner_add(banner, piece, std::strlen(piece), &art, &length, nullptr), PUNCTAVO_OK);
        joined.append(art, length);
        punctavo_string_free(art);
    }
    char* art = nullptr;
    ASSERT_EQ(punctavo_banner_finish(banner, &art, nullptr, nullptr), PUNCTAVO_OK);
    joined += art;
    punctavo_string_free(art);
    EXPECT_EQ(punctavo_banner_finish(banner, &art, nullptr, nullptr), PUNCTAVO_ERROR_CONFLICT);
    punctavo_banner_close(banner);
    // The whole text is the page's title and text alternative; pieces give the page neither, as
    // punctavo-cli's standard input does not.
    std::string whole = context().banner("one\ntwo three", options);
    const auto replace = [&whole](const std::string& from, const std::string& to) {
        const auto at = whole.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        whole.replace(at, from.size(), to);
    };
    replace("<title>one\ntwo three</title>", "<title>punctavo-cli</title>");
    replace(" role=\"img\" aria-label=\"one\ntwo three\"", "");
    EXPECT_EQ(joined, whole);
}

// A line added a part at a time, with its line breaks wherever the parts put
// them, is the banner of the whole line.
TEST(Banner, PartsOfALineAreTheWholeLine) {
    punctavo::Options options;
    options.width = 30;
    punctavo::Banner whole(context(), options);
    std::string expected = whole.add("Hello world\nagain");
    expected += whole.finish();
    punctavo::Banner parts(context(), options);
    std::string joined = parts.addPart("Hel", false);
    joined += parts.addPart("lo wor", false);
    joined += parts.addPart("ld\r\nag", false);
    joined += parts.addPart("ain", true);
    joined += parts.finish();
    EXPECT_EQ(joined, expected);
}

// The panel job written piece by piece has no limit on its grid: nothing of it is held.
TEST(PanelWrite, DrawsAGridTooLargeToHold) {
    punctavo::Options options;
    options.rows = 4100, options.columns = 4100;  // more cells than punctavo_panel returns at once
    char* art = nullptr;
    EXPECT_EQ(punctavo_panel(context().get(), "Hi", 2, &options, &art, nullptr, nullptr), PUNCTAVO_ERROR_OUT_OF_RANGE);
    std::size_t bytes = 0;
    std::size_t pieces = 0;
    context().panel("Hi", options, [&](std::string_view piece) { bytes += piece.size(), ++pieces; });
    EXPECT_EQ(bytes, std::size_t{4100} * (4100 * 2 + 1));  // "**" or two spaces a cell, LF a row
    EXPECT_GT(pieces, 1U);
}

TEST(PanelWrite, StopsWhenTheWriteFunctionSaysSo) {
    punctavo::Options options;
    options.rows = 2000, options.columns = 2000;
    int calls = 0;
    const auto stopAtOnce = [](void* user, const char*, std::size_t) { return ++*static_cast<int*>(user), 1; };
    char* error = nullptr;
    EXPECT_EQ(punctavo_panel_write(context().get(), "Hi", 2, &options, stopAtOnce, &calls, &error),
              PUNCTAVO_ERROR_STOPPED);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "the write function asked to stop");
    punctavo_string_free(error);
}

TEST(BannerWrite, StopsWritingWhenTheWriteFunctionSaysSo) {
    punctavo::Options options;
    options.width = 40;
    std::string text;
    for (int i = 0; i < 200; ++i) text += "dot matrix ";
    int calls = 0;
    const auto stopAtOnce = [](void* user, const char*, std::size_t) { return ++*static_cast<int*>(user), 1; };
    EXPECT_EQ(punctavo_draw_banner_write(context().get(), text.data(), text.size(), &options, stopAtOnce, &calls,
                                         nullptr),
              PUNCTAVO_ERROR_STOPPED);
    EXPECT_EQ(calls, 1);
}

TEST(PanelWrite, PassesOnWhatTheCppWriteFunctionThrows) {
    punctavo::Options options;
    options.rows = 2000, options.columns = 2000;
    EXPECT_THROW(context().panel("Hi", options, [](std::string_view) { throw std::domain_error("closed"); }),
                 std::domain_error);
}

// ---- Bad arguments ----------------------------------------------------------

struct BadCall {
    const char* name;
    punctavo_status expected;
    std::function<punctavo_status(punctavo_context*, punctavo_options&, char** error)> call;
};

void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }

punctavo_status banner(punctavo_context* context, const punctavo_options& options, char** error,
                       const char* text = "Hi") {
    char* art = nullptr;
    const punctavo_status status = punctavo_draw_banner(context, text, std::strlen(text), &options, &art, nullptr, error);
    punctavo_string_free(art);
    return status;
}

punctavo_status panel(punctavo_context* context, const punctavo_options& options, char** error) {
    char* art = nullptr;
    const punctavo_status status = punctavo_panel(context, "Hi", 2, &options, &art, nullptr, error);
    punctavo_string_free(art);
    return status;
}

class BadArguments : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadArguments, GiveTheirStatusAndAOneLineMessage) {
    punctavo::Options options;
    char* error = nullptr;
    EXPECT_EQ(GetParam().call(context().get(), options, &error), GetParam().expected);
    ASSERT_NE(error, nullptr);
    const std::string message = error;
    punctavo_string_free(error);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    ::testing::Values(
        BadCall{"NullContextOut", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto*, auto&, char** e) { return punctavo_context_open(nullptr, e); }},
        BadCall{"NullContext", PUNCTAVO_ERROR_NULL_ARGUMENT, [](auto*, auto& o, char** e) { return banner(nullptr, o, e); }},
        BadCall{"NullOptions", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto* c, auto&, char** e) {
                    punctavo_bitmap* bitmap = nullptr;
                    return punctavo_render(c, "Hi", 2, nullptr, &bitmap, e);
                }},
        BadCall{"NullText", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto* c, auto& o, char** e) {
                    punctavo_bitmap* bitmap = nullptr;
                    return punctavo_render(c, nullptr, 3, &o, &bitmap, e);
                }},
        BadCall{"NullBitmapOut", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto* c, auto& o, char** e) { return punctavo_render(c, "Hi", 2, &o, nullptr, e); }},
        BadCall{"GalleryInSvg", PUNCTAVO_ERROR_CONFLICT,
                [](auto* c, auto& o, char** e) {
                    o.format = "svg";
                    return punctavo_gallery_write(c, "Ab", 2, &o, [](void*, const char*, std::size_t) { return 0; },
                                                  nullptr, e);
                }},
        BadCall{"NullWriteFunction", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto* c, auto& o, char** e) { return punctavo_panel_write(c, "Hi", 2, &o, nullptr, nullptr, e); }},
        BadCall{"EndsLineNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) {
                    punctavo_banner* banner = nullptr;
                    punctavo_banner_open(c, &o, &banner, nullptr);
                    char* art = nullptr;
                    const punctavo_status status = punctavo_banner_add_part(banner, "Hi", 2, 2, &art, nullptr, e);
                    punctavo_banner_close(banner);
                    return status;
                }},
        BadCall{"NullArtOut", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto* c, auto& o, char** e) { return punctavo_panel(c, "Hi", 2, &o, nullptr, nullptr, e); }},
        BadCall{"NullFacesOut", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto* c, auto&, char** e) { return punctavo_faces(c, nullptr, e); }},
        BadCall{"NullBitmapInk", PUNCTAVO_ERROR_NULL_ARGUMENT,
                [](auto*, auto& o, char** e) {
                    const punctavo_bitmap bitmap{2, 2, nullptr};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, &o, &art, nullptr, e);
                }},
        BadCall{"NegativeBitmapWidth", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto*, auto& o, char** e) {
                    std::uint8_t ink = 1;
                    const punctavo_bitmap bitmap{-1, 1, &ink};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, &o, &art, nullptr, e);
                }},
        BadCall{"GiganticBitmap", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto*, auto& o, char** e) {
                    std::uint8_t ink = 1;
                    const punctavo_bitmap bitmap{100000, 100000, &ink};
                    char* art = nullptr;
                    return punctavo_pack(&bitmap, &o, &art, nullptr, e);
                }},
        BadCall{"SizeTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.size = 1639, banner(c, o, e); }},
        BadCall{"PixelSizeTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.size = 2049, o.size_unit = PUNCTAVO_PIXELS, banner(c, o, e); }},
        BadCall{"NegativeSize", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.size = -5, banner(c, o, e); }},
        BadCall{"UnknownSizeUnit", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.size_unit = 7, banner(c, o, e); }},
        BadCall{"AngleBeyondATurn", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.angle = 3601, banner(c, o, e); }},
        BadCall{"BoldNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.bold = 2, banner(c, o, e); }},
        BadCall{"NegativeWidth", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.width = -1, banner(c, o, e); }},
        BadCall{"NegativeRows", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.rows = -1, panel(c, o, e); }},
        BadCall{"TooManyCells", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.rows = 100000, o.columns = 100000, panel(c, o, e); }},
        BadCall{"UnknownPacking", PUNCTAVO_ERROR_UNKNOWN_NAME,
                [](auto* c, auto& o, char** e) { return o.pixels = "hexagon", banner(c, o, e); }},
        BadCall{"UnknownFormat", PUNCTAVO_ERROR_UNKNOWN_NAME,
                [](auto* c, auto& o, char** e) { return o.format = "pdf", banner(c, o, e); }},
        BadCall{"UnknownAlignment", PUNCTAVO_ERROR_UNKNOWN_NAME,
                [](auto* c, auto& o, char** e) { return o.align = "middle", banner(c, o, e); }},
        BadCall{"UnknownColour", PUNCTAVO_ERROR_UNKNOWN_NAME,
                [](auto* c, auto& o, char** e) { return o.color = "#12345", banner(c, o, e); }},
        BadCall{"InvalidUtf8Name", PUNCTAVO_ERROR_UNKNOWN_NAME,
                [](auto* c, auto& o, char** e) { return o.format = "\xFF\xFE", banner(c, o, e); }},
        BadCall{"ColourWithPlainText", PUNCTAVO_ERROR_CONFLICT,
                [](auto* c, auto& o, char** e) { return o.color = "red", o.format = "text", banner(c, o, e); }},
        BadCall{"CrLfInSvg", PUNCTAVO_ERROR_CONFLICT,
                [](auto* c, auto& o, char** e) { return o.crlf = 1, o.format = "svg", banner(c, o, e); }},
        BadCall{"CrLfInPng", PUNCTAVO_ERROR_CONFLICT,
                [](auto* c, auto& o, char** e) { return o.crlf = 1, o.format = "png", banner(c, o, e); }},
        BadCall{"BorderInSvg", PUNCTAVO_ERROR_CONFLICT,
                [](auto* c, auto& o, char** e) { return o.border = 1, o.format = "svg", banner(c, o, e); }},
        BadCall{"BackgroundColourWithPlainText", PUNCTAVO_ERROR_CONFLICT,
                [](auto* c, auto& o, char** e) { return o.background_color = "navy", o.format = "text", banner(c, o, e); }},
        BadCall{"UnknownBackgroundColour", PUNCTAVO_ERROR_UNKNOWN_NAME,
                [](auto* c, auto& o, char** e) { return o.background_color = "rainbow", banner(c, o, e); }},
        BadCall{"SpacingTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.spacing = 2049, banner(c, o, e); }},
        BadCall{"SpacingTooNegative", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.spacing = -2049, banner(c, o, e); }},
        BadCall{"BorderNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.border = -1, banner(c, o, e); }},
        BadCall{"FlipNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.flip = 2, banner(c, o, e); }},
        BadCall{"FlopNeitherZeroNorOne", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.flop = 2, banner(c, o, e); }},
        BadCall{"AmbiguousWidthThree", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.ambiguous_width = 3, banner(c, o, e); }},
        BadCall{"ColourDepthEight", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.color_depth = 8, banner(c, o, e); }},
        BadCall{"WidthNarrowerThanACell", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.width = 1, o.ink = "##", banner(c, o, e); }},
        BadCall{"WidthNarrowerThanTheFrame", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.width = 2, o.border = 1, banner(c, o, e); }},
        BadCall{"ScaleZero", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.scale = 0, o.format = "png", banner(c, o, e); }},
        BadCall{"ScaleTooLarge", PUNCTAVO_ERROR_OUT_OF_RANGE,
                [](auto* c, auto& o, char** e) { return o.scale = 1025, o.format = "svg", banner(c, o, e); }},
        BadCall{"UnknownFace", PUNCTAVO_ERROR_UNKNOWN_FACE,
                [](auto* c, auto& o, char** e) { return o.font = "No Such Face Anywhere", banner(c, o, e); }},
        BadCall{"MissingFontFile", PUNCTAVO_ERROR_FONT_FILE,
                [](auto* c, auto& o, char** e) { return o.font = "/nonexistent/face.ttf", banner(c, o, e); }},
        BadCall{"FileThatIsNoFont", PUNCTAVO_ERROR_FONT_FILE,
                [](auto* c, auto& o, char** e) { return o.font = "/etc/passwd", banner(c, o, e); }},
        BadCall{"FolderForAFontFile", PUNCTAVO_ERROR_FONT_FILE,
                [](auto* c, auto& o, char** e) { return o.font = "/usr/share/fonts/", banner(c, o, e); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Errors, LeaveTheResultUntouchedAndMayGoUnread) {
    punctavo::Options options;
    options.pixels = "hexagon";
    char* art = nullptr;
    EXPECT_EQ(punctavo_draw_banner(context().get(), "Hi", 2, &options, &art, nullptr, nullptr),
              PUNCTAVO_ERROR_UNKNOWN_NAME);
    EXPECT_EQ(art, nullptr);
}

TEST(Errors, ReachTheCppWrapperAsExceptions) {
    try {
        context().render("Hi", font("No Such Face Anywhere"));
        FAIL() << "no exception";
    } catch (const punctavo::Error& e) {
        EXPECT_EQ(e.status(), PUNCTAVO_ERROR_UNKNOWN_FACE);
        EXPECT_STREQ(e.what(), "unknown font face 'No Such Face Anywhere'");
    }
}

}  // namespace
