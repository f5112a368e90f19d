// Fuzzes the C API with option values and texts: every call answers with a
// status, a message on failure and a result on success, and never crashes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "punctavo/punctavo.h"

namespace {

// A name from the list, or now and then any bytes at all; NULL stands for the default.
const char* pick(FuzzedDataProvider& data, std::initializer_list<const char*> names, std::string& any) {
    const auto index = data.ConsumeIntegralInRange<std::size_t>(0, names.size() + 1);
    if (index == names.size()) return nullptr;
    if (index > names.size()) return (any = data.ConsumeRandomLengthString(8)).c_str();
    return names.begin()[index];
}

void check(punctavo_status status, const void* result, char* error) {
    if (status == PUNCTAVO_OK ? result == nullptr : error == nullptr) std::abort();
    punctavo_string_free(error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static punctavo_context* context = [] {
        punctavo_context* opened = nullptr;
        if (punctavo_context_open(&opened, nullptr) != PUNCTAVO_OK) std::abort();
        return opened;
    }();
    FuzzedDataProvider data(bytes, size);
    std::string font, align, pixels, format, colour, ink, background, backgroundColour;
    punctavo_options o;
    punctavo_options_init(&o);
    o.font = pick(data, {"DejaVu Sans", "monospace", "DejaVu Serif Bold", "/etc/passwd", "/nonexistent/a.ttf", ""}, font);
    // Sizes just beyond the limits, and small ones that draw quickly.
    o.size = data.ConsumeBool() ? data.PickValueInArray({-1, 1639, 2049, 4}) : data.ConsumeIntegralInRange(0, 40);
    o.size_unit = data.ConsumeIntegralInRange(0, 2);
    o.bold = data.ConsumeIntegralInRange(0, 2);
    o.italic = data.ConsumeIntegralInRange(0, 1);
    o.underline = data.ConsumeIntegralInRange(0, 1);
    o.strikeout = data.ConsumeIntegralInRange(0, 1);
    o.angle = data.ConsumeIntegralInRange(-3700, 3700);
    o.width = data.ConsumeIntegralInRange(-2, 120);
    o.align = pick(data, {"left", "center", "right"}, align);
    o.pixels = pick(data, {"full", "half", "quadrant", "braille"}, pixels);
    o.format = pick(data, {"text", "ansi", "html", "svg", "png"}, format);
    o.color = pick(data, {"red", "#00aa88", "rainbow"}, colour);
    o.ink = pick(data, {"#", "点"}, ink);
    o.background = pick(data, {" ", ""}, background);
    o.crlf = data.ConsumeIntegralInRange(0, 2);
    o.rows = data.ConsumeIntegralInRange(-1, 90);
    o.columns = data.ConsumeIntegralInRange(-1, 280);
    o.spacing = data.ConsumeIntegralInRange(-2100, 40);
    o.border = data.ConsumeIntegralInRange(0, 2);
    o.flip = data.ConsumeIntegralInRange(0, 1);
    o.flop = data.ConsumeIntegralInRange(0, 1);
    o.ambiguous_width = data.ConsumeIntegralInRange(0, 3);
    o.background_color = pick(data, {"navy", "#fff", "rainbow"}, backgroundColour);
    o.color_depth = data.PickValueInArray({0, 16, 24, 256, 8});
    o.scale = data.ConsumeIntegralInRange(0, 20);
    const int piecesBeforeStop = data.ConsumeIntegralInRange(0, 3);
    const std::string text = data.ConsumeRemainingBytesAsString().substr(0, 48);

    char* error = nullptr;
    punctavo_bitmap* bitmap = nullptr;
    punctavo_status status = punctavo_render(context, text.data(), text.size(), &o, &bitmap, &error);
    check(status, bitmap, error);
    if (status == PUNCTAVO_OK) {
        char* art = nullptr;
        error = nullptr;
        check(punctavo_pack(bitmap, &o, &art, nullptr, &error), art, error);
        punctavo_string_free(art);
    }
    punctavo_bitmap_free(bitmap);

    for (auto draw : {punctavo_draw_banner, punctavo_panel}) {
        char* art = nullptr;
        error = nullptr;
        check(draw(context, text.data(), text.size(), &o, &art, nullptr, &error), art, error);
        punctavo_string_free(art);
    }

    // Streamed: the banner and the panel job, stopped after a random number of pieces, and the text as
    // parts of a line.
    const auto write = [](void* user, const char*, std::size_t) { return --*static_cast<int*>(user) < 0 ? 1 : 0; };
    for (auto draw : {punctavo_draw_banner_write, punctavo_panel_write}) {
        int piecesLeft = piecesBeforeStop;
        error = nullptr;
        status = draw(context, text.data(), text.size(), &o, write, &piecesLeft, &error);
        if ((status == PUNCTAVO_OK) != (error == nullptr)) std::abort();
        punctavo_string_free(error);
    }
    punctavo_banner* banner = nullptr;
    error = nullptr;
    status = punctavo_banner_open(context, &o, &banner, &error);
    check(status, banner, error);
    for (std::size_t at = 0; status == PUNCTAVO_OK && at < text.size(); at += 5) {
        char* art = nullptr;
        error = nullptr;
        const std::string part = text.substr(at, 5);
        status = punctavo_banner_add_part(banner, part.data(), part.size(), at + 5 >= text.size(), &art, nullptr, &error);
        check(status, art, error);
        punctavo_string_free(art);
    }
    punctavo_banner_close(banner);
    return 0;
}
