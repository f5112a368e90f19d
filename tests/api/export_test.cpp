// punctavo_export_font's refusals: a status, one line naming the options as
// the library does, and nothing handed out. Its fonts are punctavo-cli's
// (golden_test.cpp compares them with the recorded files).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "punctavo/punctavo.hpp"

namespace {

struct Refusal {
    const char* name;
    // Applied in order over a working font and pixel_size, so an entry for either replaces it. An
    // empty value means unset: {"pixel_size", ""} leaves the export without a size.
    std::vector<std::pair<std::string, std::string>> options;  // over font DejaVu Sans Mono at 12 pixels
    punctavo_status status;
    std::string message;
};

// GoogleTest finds this by argument type and prints the case's name instead of the struct's bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class ExportRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(ExportRefuses, WithAStatusAndOneLine) {
    punctavo::Options options;
    options.set("font", "DejaVu Sans Mono").set("pixel_size", 12);
    for (const auto& [name, value] : GetParam().options) {
        if (value.empty()) options.unset(name);
        else options.set(name, value);
    }
    // The C calls are used directly because the status, the message and the untouched font pointer
    // are all checked.
    punctavo_context* context = nullptr;
    ASSERT_EQ(punctavo_context_open(&context, nullptr), PUNCTAVO_OK);
    // Starts null, so that a refusal that stored anything here would show below.
    char* font = nullptr;
    char* error = nullptr;
    EXPECT_EQ(punctavo_export_font(context, options.get(), &font, nullptr, &error), GetParam().status);
    EXPECT_EQ(font, nullptr);
    // Stops the test on a null message, from which no std::string can be built.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::string(error), GetParam().message);
    // The message is the caller's to free, and with the library's own function.
    punctavo_string_free(error);
    punctavo_context_close(context);
}

// Each message is compared whole, so a change of wording in the library must be made here too. In
// BitmapPastTheOffsets, U+4FA0 has 0x4FA0 - 0x4E00 = 416 code points before it in the range; their
// bitmaps fill 65592 bytes, 57 more than the 65535 an offset can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRefuses,
    ::testing::Values(
        Refusal{"ReversedRange", {{"chars", "126-32"}}, PUNCTAVO_ERROR_OUT_OF_RANGE,
                "chars: the range 126-32 runs backwards"},
        Refusal{"EmptyList", {{"chars", ","}}, PUNCTAVO_ERROR_OUT_OF_RANGE,
                "chars names no characters (write a list such as 32-126,0xA9)"},
        Refusal{"NoCodePoint", {{"chars", "A-Z"}}, PUNCTAVO_ERROR_OUT_OF_RANGE,
                "chars: 'A' is no code point (write 65, 0x41 or U+0041)"},
        Refusal{"Surrogate", {{"chars", "0xD800"}}, PUNCTAVO_ERROR_OUT_OF_RANGE,
                "chars: 0xD800 is no Unicode character"},
        Refusal{"MissingCharacters", {{"chars", "65,0x4E00-0x4E02"}}, PUNCTAVO_ERROR_CONFLICT,
                "DejaVu Sans Mono lacks U+4E00, U+4E01, U+4E02 (allow_missing leaves them out)"},
        Refusal{"NoneOfTheCharacters", {{"chars", "0x4E00"}, {"allow_missing", "1"}}, PUNCTAVO_ERROR_CONFLICT,
                "DejaVu Sans Mono has none of the characters of chars"},
        Refusal{"NoPixelSize", {{"pixel_size", ""}}, PUNCTAVO_ERROR_OUT_OF_RANGE,
                "export_font needs pixel_size, 1 to 127 pixels"},
        Refusal{"PixelSizeBeyondTheRange", {{"pixel_size", "128"}}, PUNCTAVO_ERROR_OUT_OF_RANGE,
                "pixel_size needs 1 to 127 pixels with export_font, got 128"},
        Refusal{"NameOfBdf", {{"export_font", "bdf"}, {"name", "font"}}, PUNCTAVO_ERROR_CONFLICT,
                "export_font bdf does not take name"},
        Refusal{"FigletFont", {{"font", "standard"}}, PUNCTAVO_ERROR_CONFLICT,
                "export_font draws outline fonts, and 'standard' is a FIGlet font"},
        Refusal{"BitmapPastTheOffsets", {{"font", "AR PL UMing CN"}, {"pixel_size", "40"}, {"chars", "0x4E00-0x4FFF"}},
                PUNCTAVO_ERROR_OUT_OF_RANGE,
                "the glyph of U+4FA0 starts 65592 bytes into the bitmap, past the 65535 a GFX font's offsets reach"},
        Refusal{"UnknownFace", {{"font", "Nonesuch"}}, PUNCTAVO_ERROR_UNKNOWN_FACE, "unknown font face 'Nonesuch'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first call lacks only the context that the second has, the second the place for the font
// that the first has. With error null too, the status alone tells of the refusal.
TEST(Export, RefusesNullArguments) {
    char* font = nullptr;
    EXPECT_EQ(punctavo_export_font(nullptr, nullptr, &font, nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    punctavo_context* context = nullptr;
    ASSERT_EQ(punctavo_context_open(&context, nullptr), PUNCTAVO_OK);
    EXPECT_EQ(punctavo_export_font(context, nullptr, nullptr, nullptr, nullptr), PUNCTAVO_ERROR_NULL_ARGUMENT);
    punctavo_context_close(context);
}

// Without a font the export draws the banners' face and is named after it, as when that face is named.
TEST(Export, WithoutAFontIsTheBannersFace) {
    punctavo::Context context;
    // Two characters, A and B, keep the export short.
    const auto options = punctavo::Options().set("pixel_size", 12).set("chars", "65-66");
    const std::string drawn = context.exportFont(options);
    // Set on a copy, as options is const and must stay without a font.
    EXPECT_EQ(drawn, context.exportFont(punctavo::Options(options).set("font", PUNCTAVO_BANNER_FACE)));
    EXPECT_NE(drawn.find("DejaVuSansBold12px"), std::string::npos) << drawn;
}

// A name that is no C identifier is refused when it is set, as for the art's arrays.
TEST(Export, TakesOnlyAnIdentifierAsName) {
    punctavo::Options options;
    // No context is needed: the name is checked by set, before an export could read it.
    EXPECT_THROW(options.set("name", "2fast"), punctavo::Error);
}

}  // namespace
