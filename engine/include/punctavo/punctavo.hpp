// Punctavo for C++: the C API (punctavo.h) with owning types, string views
// and exceptions. Header-only; link with the same library.
#ifndef PUNCTAVO_PUNCTAVO_HPP
#define PUNCTAVO_PUNCTAVO_HPP

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
// libstdc++ ends a thread (pthread_exit, cancellation) by unwinding it with
// abi::__forced_unwind; other standard libraries have no such type, libc++
// not even in its <cxxabi.h>.
#if defined(__GLIBCXX__)
#include <cxxabi.h>
#endif

#include "punctavo/punctavo.h"

namespace punctavo {

// A failed call: its status and its one-line message.
class Error : public std::runtime_error {
public:
    Error(punctavo_status status, const std::string& message) : std::runtime_error(message), status_(status) {}
    punctavo_status status() const { return status_; }

private:
    punctavo_status status_;
};

namespace detail {

// Makes a call that takes an error message as its last argument; throws when it fails.
template <typename Call>
void call(Call&& makeCall) {
    char* message = nullptr;
    const punctavo_status status = makeCall(&message);
    if (status == PUNCTAVO_OK) return;
    const std::string text = message != nullptr ? message : "punctavo: call failed";
    punctavo_string_free(message);
    throw Error(status, text);
}

// Takes a string the library handed out.
inline std::string take(char* art, std::size_t length) {
    std::string copy(art, length);
    punctavo_string_free(art);
    return copy;
}

// Makes a call that writes through a punctavo_write_fn, each piece passed on
// to `write`; an exception `write` throws stops the call and comes out here.
template <typename Write, typename Draw>
void streamed(Write& write, Draw&& draw) {
    struct Caller {
        Write& write;
        std::exception_ptr failure;
        static int call(void* user, const char* bytes, std::size_t length) {
            auto* self = static_cast<Caller*>(user);
            try {
                self->write(std::string_view(bytes, length));
                return 0;
#if defined(__GLIBCXX__)
            } catch (abi::__forced_unwind&) {
                throw;  // a thread being ended must go on ending
#endif
            } catch (...) {
                self->failure = std::current_exception();
                return 1;
            }
        }
    } caller{write, nullptr};
    try {
        call([&](char** error) { return draw(&Caller::call, &caller, error); });
    } catch (const Error&) {
        if (caller.failure) std::rethrow_exception(caller.failure);
        throw;
    }
}

}  // namespace detail

// Options with every value unset (its default) until set; copies are independent.
class Options {
public:
    Options() {
        punctavo_options* options = nullptr;
        detail::call([&](char** error) { return punctavo_options_new(&options, error); });
        options_.reset(options);
    }
    Options(const Options& other) {
        punctavo_options* copy = nullptr;
        detail::call([&](char** error) { return punctavo_options_copy(other.get(), &copy, error); });
        options_.reset(copy);
    }
    Options& operator=(const Options& other) {
        if (this != &other) *this = Options(other);
        return *this;
    }
    Options(Options&&) noexcept = default;
    Options& operator=(Options&&) noexcept = default;

    // A value as its text; a NUL inside it, which the C API cannot take, is
    // refused as out of range (PUNCTAVO_ERROR_OUT_OF_RANGE), not cut off.
    Options& set(const std::string& name, const std::string& value) {
        if (value.find('\0') != std::string::npos)
            throw Error(PUNCTAVO_ERROR_OUT_OF_RANGE, "option " + name + " holds a NUL character");
        detail::call([&](char** error) { return punctavo_options_set(get(), name.c_str(), value.c_str(), error); });
        return *this;
    }
    Options& set(const std::string& name, const char* value) { return set(name, std::string(value)); }
    // An integer or a flag.
    Options& set(const std::string& name, std::int64_t value) {
        detail::call([&](char** error) { return punctavo_options_set_int(get(), name.c_str(), value, error); });
        return *this;
    }
    Options& set(const std::string& name, int value) { return set(name, std::int64_t{value}); }
    Options& set(const std::string& name, bool value) { return set(name, std::int64_t{value ? 1 : 0}); }
    // How the messages of calls with these options spell option names.
    Options& setNaming(punctavo_naming naming) {
        detail::call([&](char** error) { return punctavo_options_set_naming(get(), naming, error); });
        return *this;
    }
    Options& unset(const std::string& name) {
        detail::call([&](char** error) { return punctavo_options_unset(get(), name.c_str(), error); });
        return *this;
    }
    // The value set, else the default ("" where it is none).
    std::string value(const std::string& name) const { return lookUp(name).first; }
    bool isSet(const std::string& name) const { return lookUp(name).second; }

    punctavo_options* get() const { return options_.get(); }

private:
    std::pair<std::string, bool> lookUp(const std::string& name) const {
        char* value = nullptr;
        int set = 0;
        detail::call([&](char** error) { return punctavo_options_get(get(), name.c_str(), &value, &set, error); });
        std::string text(value);
        punctavo_string_free(value);
        return {text, set != 0};
    }

    struct Free {
        void operator()(punctavo_options* options) const { punctavo_options_free(options); }
    };
    std::unique_ptr<punctavo_options, Free> options_;
};

class Bitmap {
public:
    explicit Bitmap(punctavo_bitmap* bitmap) : bitmap_(bitmap) {}
    std::int32_t width() const { return bitmap_->width; }
    std::int32_t height() const { return bitmap_->height; }
    bool ink(std::int32_t x, std::int32_t y) const {
        return bitmap_->ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] != 0;
    }
    const punctavo_bitmap& get() const { return *bitmap_; }

private:
    struct Free {
        void operator()(punctavo_bitmap* bitmap) const { punctavo_bitmap_free(bitmap); }
    };
    std::unique_ptr<punctavo_bitmap, Free> bitmap_;
};

// A row of the library's table of formats.
struct Format {
    std::string name, extension, mediaType, help;
    unsigned traits;  // PUNCTAVO_FORMAT_* bits
    bool is(unsigned trait) const { return (traits & trait) != 0; }
};

inline std::vector<Format> formats() {
    std::vector<Format> table;
    for (std::size_t i = 0; i < punctavo_format_count(); ++i)
        table.push_back({punctavo_format_name(i), punctavo_format_extension(i), punctavo_format_media_type(i),
                         punctavo_format_help(i), punctavo_format_traits(i)});
    return table;
}

// The format named `name`; throws for a name no format has.
inline Format format(const std::string& name) {
    for (Format& format : formats())
        if (format.name == name) return format;
    throw Error(PUNCTAVO_ERROR_UNKNOWN_NAME, "unknown format '" + name + "'");
}

// A run of cells that look alike; colours as 0xRRGGBB.
struct Run {
    std::string text;
    bool ink;
    std::optional<std::uint32_t> color, backgroundColor;
};

struct Face {
    std::string family;
    std::vector<std::pair<std::string, std::string>> names;  // name, language
};

// A bitmap as art.
inline std::string pack(const punctavo_bitmap& bitmap, const Options& options = {}) {
    char* art = nullptr;
    std::size_t length = 0;
    detail::call([&](char** error) { return punctavo_pack(&bitmap, options.get(), &art, &length, error); });
    return detail::take(art, length);
}

class Context {
public:
    Context() {
        punctavo_context* context = nullptr;
        detail::call([&](char** error) { return punctavo_context_open(&context, error); });
        context_.reset(context, punctavo_context_close);
    }

    std::vector<Face> faces() {
        punctavo_face_list* listed = nullptr;
        detail::call([&](char** error) { return punctavo_faces(context_.get(), &listed, error); });
        const std::unique_ptr<punctavo_face_list, void (*)(punctavo_face_list*)> list(listed, punctavo_face_list_free);
        std::vector<Face> faces;
        for (std::size_t i = 0; i < list->count; ++i) {
            const punctavo_face& face = list->faces[i];
            Face& copy = faces.emplace_back(Face{face.family, {}});
            for (std::size_t n = 0; n < face.name_count; ++n)
                copy.names.emplace_back(face.names[n].name, face.names[n].language);
        }
        return faces;
    }

    // The FIGlet and TOIlet fonts the font option finds by name.
    std::vector<std::string> figletFonts() {
        punctavo_face_list* listed = nullptr;
        detail::call([&](char** error) { return punctavo_figlet_fonts(context_.get(), &listed, error); });
        const std::unique_ptr<punctavo_face_list, void (*)(punctavo_face_list*)> list(listed, punctavo_face_list_free);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list->count; ++i) names.emplace_back(list->faces[i].family);
        return names;
    }

    // Adds a font file's bytes (FIGlet, TOIlet or outline) for the font option to find as `name`.
    void addFont(const std::string& name, std::string_view bytes) {
        detail::call([&](char** error) {
            return punctavo_add_font(context_.get(), name.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size(), error);
        });
    }

    Bitmap render(std::string_view text, const Options& options = {}) {
        punctavo_bitmap* bitmap = nullptr;
        detail::call([&](char** error) {
            return punctavo_render(context_.get(), text.data(), text.size(), options.get(), &bitmap, error);
        });
        return Bitmap(bitmap);
    }

    // Exactly what punctavo-cli prints for the text with these options.
    std::string banner(std::string_view text, const Options& options = {}) {
        return art(punctavo_draw_banner, text, options);
    }

    // The banner as rows of runs, each with its colours.
    std::vector<std::vector<Run>> runs(std::string_view text, const Options& options = {}) {
        punctavo_art_runs* drawn = nullptr;
        detail::call([&](char** error) {
            return punctavo_draw_runs(context_.get(), text.data(), text.size(), options.get(), &drawn, error);
        });
        const std::unique_ptr<punctavo_art_runs, void (*)(punctavo_art_runs*)> art(drawn, punctavo_art_runs_free);
        std::vector<std::vector<Run>> rows(art->count);
        for (std::size_t y = 0; y < art->count; ++y)
            for (std::size_t i = 0; i < art->rows[y].count; ++i) {
                const punctavo_run& run = art->rows[y].runs[i];
                rows[y].push_back({std::string(run.text, run.length), run.ink != 0,
                                   run.has_color ? std::optional(run.color) : std::nullopt,
                                   run.has_background_color ? std::optional(run.background_color) : std::nullopt});
            }
        return rows;
    }

    // The function the banner calls ask as each block is drawn: nonzero stops them (an Error with status
    // PUNCTAVO_ERROR_STOPPED); nullptr for none. Since 1.4.
    void setInterrupt(punctavo_interrupt_fn asked, void* user) {
        detail::call([&](char** error) { return punctavo_context_set_interrupt(context_.get(), asked, user, error); });
    }

    // The options' face as a font file for a display: a GFX header or a BDF font. Since 1.4.
    std::string exportFont(const Options& options = {}) {
        char* font = nullptr;
        std::size_t length = 0;
        detail::call([&](char** error) { return punctavo_export_font(context_.get(), options.get(), &font, &length, error); });
        return detail::take(font, length);
    }

    // The window's art for the text, every row ended by CR LF.
    std::string panel(std::string_view text, const Options& options = {}) {
        return art(punctavo_panel, text, options);
    }

    // The same banner handed to `write` (called with a std::string_view)
    // piece by piece as it is made.
    template <typename Write>
    void banner(std::string_view text, const Options& options, Write&& write) {
        detail::streamed(write, [&](punctavo_write_fn pieces, void* user, char** error) {
            return punctavo_draw_banner_write(context_.get(), text.data(), text.size(), options.get(), pieces, user, error);
        });
    }

    // Every face's name and `sample` drawn in it, handed to `write` piece by piece as it is made.
    template <typename Write>
    void gallery(std::string_view sample, const Options& options, Write&& write) {
        detail::streamed(write, [&](punctavo_write_fn pieces, void* user, char** error) {
            return punctavo_gallery_write(context_.get(), sample.data(), sample.size(), options.get(), pieces, user, error);
        });
    }

    // The window's art in the options' format, handed to `write` piece by piece as it is made.
    template <typename Write>
    void panel(std::string_view text, const Options& options, Write&& write) {
        detail::streamed(write, [&](punctavo_write_fn pieces, void* user, char** error) {
            return punctavo_panel_write(context_.get(), text.data(), text.size(), options.get(), pieces, user, error);
        });
    }

    punctavo_context* get() const { return context_.get(); }

private:
    template <typename Draw>
    std::string art(Draw draw, std::string_view text, const Options& options) {
        char* art = nullptr;
        std::size_t length = 0;
        detail::call([&](char** error) {
            return draw(context_.get(), text.data(), text.size(), options.get(), &art, &length, error);
        });
        return detail::take(art, length);
    }

    // Shared with the banners opened on it, which need it until they close.
    std::shared_ptr<punctavo_context> context_;

    friend class Banner;
};

// A banner written piece by piece; each call returns the art it completes.
class Banner {
public:
    Banner(const Context& context, const Options& options = {}) : context_(context.context_) {
        punctavo_banner* banner = nullptr;
        detail::call([&](char** error) { return punctavo_banner_open(context_.get(), options.get(), &banner, error); });
        banner_.reset(banner);
    }

    // A text laid out on its own.
    std::string add(std::string_view text) {
        return art([&](char** art, std::size_t* length, char** error) {
            return punctavo_banner_add(banner_.get(), text.data(), text.size(), art, length, error);
        });
    }

    // Part of a line, ending it when `endsLine`.
    std::string addPart(std::string_view text, bool endsLine) {
        return art([&](char** art, std::size_t* length, char** error) {
            return punctavo_banner_add_part(banner_.get(), text.data(), text.size(), endsLine ? 1 : 0, art, length,
                                            error);
        });
    }

    std::string finish() {
        return art([&](char** art, std::size_t* length, char** error) {
            return punctavo_banner_finish(banner_.get(), art, length, error);
        });
    }

    // The same handed to `write` (called with a std::string_view) piece by piece.
    template <typename Write>
    void finish(Write&& write) {
        detail::streamed(write, [&](punctavo_write_fn pieces, void* user, char** error) {
            return punctavo_banner_finish_write(banner_.get(), pieces, user, error);
        });
    }

private:
    template <typename Call>
    std::string art(Call&& makeCall) {
        char* art = nullptr;
        std::size_t length = 0;
        detail::call([&](char** error) { return makeCall(&art, &length, error); });
        return detail::take(art, length);
    }

    struct Close {
        void operator()(punctavo_banner* banner) const { punctavo_banner_close(banner); }
    };
    std::shared_ptr<punctavo_context> context_;  // outlives the banner
    std::unique_ptr<punctavo_banner, Close> banner_;
};

}  // namespace punctavo

#endif  // PUNCTAVO_PUNCTAVO_HPP
