// Fuzzes the C API with option values and texts: every option of the table set
// or not, from a likely value, any bytes or a number; every call answers with a
// status, a message on failure and a result on success, and never crashes. A
// value refused leaves the option as it was. Sizes are drawn no larger than
// is quick to draw.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "punctavo/punctavo.h"

namespace {

void check(punctavo_status status, const void* result, char* error) {
    if (status == PUNCTAVO_OK ? result == nullptr : error == nullptr) std::abort();
    punctavo_string_free(error);
}

// Texts worth trying where the table lists no choices.
const std::map<std::string, std::vector<const char*>> kLikelyTexts{
    {"font", {"DejaVu Sans", "monospace", "DejaVu Serif Bold", "/etc/passwd", "/nonexistent/a.ttf", ""}},
    {"ink", {"#", "点", "<&>"}},
    {"background", {" ", "", "。"}},
    {"color", {"#00aa88", "red:blue", "#12345"}},
    {"background_color", {"#fff", "rainbow"}},
};

// The most an integer option is set to (either way, where it may be negative),
// so that every call draws quickly: larger sizes, spacings and grids draw the
// same code on a larger canvas. Beyond it only the ends of its range are tried,
// and a value set is then drawn at the nearest of these bounds.
std::int64_t quickest(const std::string& name) {
    static const std::map<std::string, std::int64_t> most{
        {"size", 18}, {"pixel_size", 24}, {"angle", 3600}, {"width", 120},
        {"spacing", 16}, {"scale", 4}, {"rows", 90}, {"columns", 280}};
    const auto found = most.find(name);
    return found != most.end() ? found->second : 40;
}

std::string value(const punctavo_options* options, const char* name, int* isSet) {
    char* text = nullptr;
    if (punctavo_options_get(options, name, &text, isSet, nullptr) != PUNCTAVO_OK) std::abort();
    std::string copy = text;
    punctavo_string_free(text);
    return copy;
}

// A ranged option set beyond what draws quickly is set again to the nearest value that does.
void drawQuickly(punctavo_options* options, const char* name, const std::string& set, std::int64_t lowest,
                 std::int64_t highest) {
    std::int64_t number = 0;
    if (std::from_chars(set.data(), set.data() + set.size(), number).ec != std::errc()) std::abort();
    const std::int64_t most = quickest(name);
    const std::int64_t quick = std::clamp(number, std::max(lowest, -most), std::max(lowest, std::min(highest, most)));
    if (quick != number && punctavo_options_set_int(options, name, quick, nullptr) != PUNCTAVO_OK) std::abort();
}

// Sets the option at `index` as the data says, or leaves it unset.
void setOne(FuzzedDataProvider& data, punctavo_options* options, std::size_t index) {
    const char* name = punctavo_option_name(index);
    std::int64_t lowest = 0, highest = 0;
    const bool ranged = punctavo_option_range(index, &lowest, &highest) != 0;
    int wasSet = 0;
    const std::string before = value(options, name, &wasSet);

    std::string typed;
    char* error = nullptr;
    punctavo_status status = PUNCTAVO_OK;
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: return;
        case 1: {  // a likely value: a choice, a listed text, an integer near its range
            std::vector<const char*> likely;
            for (std::size_t c = 0; c < punctavo_option_choice_count(index); ++c)
                likely.push_back(punctavo_option_choice(index, c));
            if (const auto listed = kLikelyTexts.find(name); listed != kLikelyTexts.end())
                likely.insert(likely.end(), listed->second.begin(), listed->second.end());
            if (ranged) {
                const std::int64_t high = std::min(highest, std::max(lowest, quickest(name)));
                typed = std::to_string(data.ConsumeBool() ? data.PickValueInArray({lowest - 1, highest + 1, lowest})
                                                          : data.ConsumeIntegralInRange(lowest, high));
            } else if (!likely.empty()) {
                typed = likely[data.ConsumeIntegralInRange<std::size_t>(0, likely.size() - 1)];
            }
            status = punctavo_options_set(options, name, typed.c_str(), &error);
            break;
        }
        case 2:  // any bytes
            typed = data.ConsumeRandomLengthString(8);
            status = punctavo_options_set(options, name, typed.c_str(), &error);
            break;
        default:  // a number, to options of any kind
            status = punctavo_options_set_int(options, name,
                                              data.ConsumeIntegralInRange<std::int64_t>(-3, quickest(name)), &error);
            break;
    }
    if ((status == PUNCTAVO_OK) == (error != nullptr)) std::abort();
    punctavo_string_free(error);
    int isSet = 0;
    const std::string after = value(options, name, &isSet);
    if (status == PUNCTAVO_OK ? isSet != 1 : (isSet != wasSet || after != before)) std::abort();
    if (status == PUNCTAVO_OK && ranged) drawQuickly(options, name, after, lowest, highest);
}

using Draw = punctavo_status (*)(punctavo_context*, const char*, std::size_t, const punctavo_options*, char**,
                                 std::size_t*, char**);
using DrawWritten = punctavo_status (*)(punctavo_context*, const char*, std::size_t, const punctavo_options*,
                                        punctavo_write_fn, void*, char**);

void renderAndPack(punctavo_context* context, const std::string& text, const punctavo_options* used) {
    char* error = nullptr;
    punctavo_bitmap* bitmap = nullptr;
    const punctavo_status status = punctavo_render(context, text.data(), text.size(), used, &bitmap, &error);
    check(status, bitmap, error);
    if (status == PUNCTAVO_OK) {
        char* art = nullptr;
        error = nullptr;
        check(punctavo_pack(bitmap, used, &art, nullptr, &error), art, error);
        punctavo_string_free(art);
    }
    punctavo_bitmap_free(bitmap);
}

void drawn(Draw draw, punctavo_context* context, const std::string& text, const punctavo_options* used) {
    char* art = nullptr;
    char* error = nullptr;
    check(draw(context, text.data(), text.size(), used, &art, nullptr, &error), art, error);
    punctavo_string_free(art);
}

// Stopped by the write function after a number of pieces.
void written(DrawWritten draw, punctavo_context* context, const std::string& text, const punctavo_options* used,
             int piecesBeforeStop) {
    const auto write = [](void* user, const char*, std::size_t) { return --*static_cast<int*>(user) < 0 ? 1 : 0; };
    char* error = nullptr;
    const punctavo_status status = draw(context, text.data(), text.size(), used, write, &piecesBeforeStop, &error);
    if ((status == PUNCTAVO_OK) != (error == nullptr)) std::abort();
    punctavo_string_free(error);
}

// The text as parts of a line.
void inParts(punctavo_context* context, const std::string& text, const punctavo_options* used) {
    punctavo_banner* banner = nullptr;
    char* error = nullptr;
    punctavo_status status = punctavo_banner_open(context, used, &banner, &error);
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Opened once, as a long-running program would; what it keeps are caches of faces and fonts.
    static punctavo_context* context = [] {
        punctavo_context* opened = nullptr;
        if (punctavo_context_open(&opened, nullptr) != PUNCTAVO_OK) std::abort();
        return opened;
    }();
    FuzzedDataProvider data(bytes, size);
    // One call an input, the drawing being what takes the time; it is chosen before anything else, so that every
    // call is made however soon the data runs out. Numbers are read from the data's end and texts from its start:
    // the last byte of a seed picks the call, its first bytes are the text and the rest sets the options.
    const int call = data.ConsumeIntegralInRange(0, 5);
    const std::string text = data.ConsumeRandomLengthString(48);
    punctavo_options* o = nullptr;
    if (punctavo_options_new(&o, nullptr) != PUNCTAVO_OK) std::abort();
    for (std::size_t index = 0; index < punctavo_option_count(); ++index) setOne(data, o, index);
    // NULL options now and then: every default.
    const punctavo_options* used = data.ConsumeIntegralInRange(0, 7) == 7 ? nullptr : o;

    switch (call) {
        case 0: renderAndPack(context, text, used); break;
        case 1: drawn(punctavo_draw_banner, context, text, used); break;
        case 2: drawn(punctavo_panel, context, text, used); break;
        case 3: written(punctavo_draw_banner_write, context, text, used, data.ConsumeIntegralInRange(0, 3)); break;
        case 4: written(punctavo_panel_write, context, text, used, data.ConsumeIntegralInRange(0, 3)); break;
        default: inParts(context, text, used); break;
    }
    punctavo_options_free(o);
    return 0;
}
