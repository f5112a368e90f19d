// UTF-8 decoding and writeText with arbitrary bytes in changing fonts.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/cp936.h"
#include "engine/draw_surface.h"
#include "engine/panel_font.h"
#include "engine/text_renderer.h"
#include "tests/support/test_fonts.h"

namespace {

// Every pixel is read, so the loop is left without coverage tracing: its
// comparisons would cost more than the drawing and tell the fuzzer nothing.
__attribute__((no_sanitize("coverage"))) bool onlyInkAndFace(std::span<const punctavo::Colour> pixels) {
    return std::all_of(pixels.begin(), pixels.end(),
                       [](punctavo::Colour c) { return c == punctavo::kBlack || c == punctavo::kStandaloneButtonFace; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    using namespace punctavo;
    // The first bytes pick the font and the position, the rest is the text.
    PanelFont font;
    font.height = static_cast<std::int8_t>(data[0]);
    font.weight = data[1] & 1 ? PanelFont::kBoldWeight : PanelFont::kNormalWeight;
    font.italic = (data[1] >> 1) & 1;
    font.underline = (data[1] >> 2) & 1;
    font.strikeout = (data[1] >> 3) & 1;
    font = withAngle(font, static_cast<std::int8_t>(data[2]) * 50);
    const std::int32_t x = static_cast<std::int8_t>(data[3]) * 4;
    const std::int32_t y = static_cast<std::int8_t>(data[4]) * 2;
    const Text text(reinterpret_cast<const char*>(data + 5), size - 5);

    for (char32_t c : decodeUtf8(text))
        if (!isUnicodeScalar(c)) std::abort();

    // One surface for the process, its font and pixels set anew for every input.
    static DrawSurface surface(DrawSurface::kPanelWidth, DrawSurface::kPanelHeight, kButtonFaceColour, kBlack,
                               [] { return kStandaloneButtonFace; }, nullptr);
    surface.setFont(testFonts().build(font));
    surface.clear();
    surface.writeText(x, y, text);
    const std::span<const Colour> pixels(surface.pixels(), std::size_t(surface.width()) * surface.height());
    if (!onlyInkAndFace(pixels)) std::abort();
    return 0;
}
