// The C API: argument checks and ownership at the edge, the engine behind it.
#include "punctavo/punctavo.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <stdexcept>
#include <utility>

#include "engine/api/api_error.h"
#include "engine/api/api_options.h"
#include "engine/banner/art_checks.h"
#include "engine/banner/choices.h"
#include "engine/banner/line_renderer.h"
#include "engine/cp936.h"
#include "engine/window_job.h"

#ifndef PUNCTAVO_VERSION
#define PUNCTAVO_VERSION "unknown"
#endif

using namespace punctavo;
using namespace punctavo::api;

struct punctavo_context {
    std::unique_ptr<FontLibrary> fonts;
};

namespace {

// A gigapixel: far beyond any art a terminal or a page shows.
constexpr std::int64_t kMostBitmapPixels = std::int64_t{1} << 30;

// Bytes the writers produce, gathered until the caller takes them.
class StringSink : public banners::ByteSink {
public:
    void write(std::string_view utf8) override { bytes_ += utf8; }
    std::string take() { return std::exchange(bytes_, {}); }

private:
    std::string bytes_;
};

// Bytes handed to the caller's write function in large pieces, each of whole
// symbols; once it asks to stop, nothing more is handed over.
class CallbackSink : public banners::ByteSink {
public:
    CallbackSink(punctavo_write_fn write, void* user) : write_(write), user_(user) {}

    void write(std::string_view utf8) override {
        if (stopped_) return;
        gathered_ += utf8;
        if (gathered_.size() >= kPiece) flush();
    }
    bool stopped() const { return stopped_; }
    // Hands over what is left; a call whose write function asked to stop fails.
    void finish() {
        flush();
        if (stopped_) throw ApiError{PUNCTAVO_ERROR_STOPPED, "the write function asked to stop"};
    }

private:
    void flush() {
        if (!stopped_ && !gathered_.empty()) stopped_ = write_(user_, gathered_.data(), gathered_.size()) != 0;
        gathered_.clear();
    }

    static constexpr std::size_t kPiece = std::size_t{1} << 16;
    punctavo_write_fn write_;
    void* user_;
    std::string gathered_;
    bool stopped_ = false;
};

// A NUL-terminated copy the caller frees with punctavo_string_free.
char* copyString(std::string_view text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

punctavo_status failed(char** error, punctavo_status status, std::string_view message) {
    if (error != nullptr) *error = static_cast<char*>(std::malloc(message.size() + 1));
    if (error != nullptr && *error != nullptr) {
        std::memcpy(*error, message.data(), message.size());
        (*error)[message.size()] = '\0';
    }
    return status;
}

// Runs the body of a call: every failure becomes a status and a message, nothing escapes.
template <typename Body>
punctavo_status guarded(char** error, Body body) {
    try {
        body();
        return PUNCTAVO_OK;
    } catch (const ApiError& e) {
        return failed(error, e.status, e.message);
    } catch (const std::bad_alloc&) {
        return failed(error, PUNCTAVO_ERROR_OUT_OF_MEMORY, "out of memory");
    } catch (const std::length_error&) {
        return failed(error, PUNCTAVO_ERROR_TOO_LARGE, "the text is too large to draw");
    } catch (const std::exception& e) {
        return failed(error, PUNCTAVO_ERROR_SYSTEM, e.what());
    }
}

// Runs the body of a call that hands its art to the caller's write function:
// the arguments every such call takes are checked, and the body gets the sink.
template <typename Body>
punctavo_status written(punctavo_context* context, const punctavo_options* options, punctavo_write_fn write,
                        void* user, char** error, Body body) {
    return guarded(error, [&] {
        require(context, "context");
        require(options, "options");
        require(reinterpret_cast<const void*>(write), "write");
        CallbackSink sink(write, user);
        body(sink);
        sink.finish();
    });
}

// Hands art to the caller: the string, and its length where asked for.
void handOut(const std::string& art, char** out, std::size_t* length) {
    *out = copyString(art);
    if (length != nullptr) *length = art.size();
}

// The banner's cells as pixels: one pixel per cell, blank columns and rows as background.
class PixelRows : public banners::ArtWriter {
public:
    void space(std::int32_t columns) override { rows_.back().insert(rows_.back().end(), columns, 0); }
    void cell(const Text&, bool ink) override { rows_.back().push_back(ink ? 1 : 0); }
    void endRow() override { rows_.emplace_back(); }
    void finish() override {}

    // The rows ended so far, each as long as it was written.
    std::vector<std::vector<std::uint8_t>>& rows() {
        if (!rows_.empty() && rows_.back().empty()) rows_.pop_back();
        return rows_;
    }

private:
    std::vector<std::vector<std::uint8_t>> rows_{1};
};

struct Bitmap : punctavo_bitmap {
    std::vector<std::uint8_t> pixels;
};

struct FaceList : punctavo_face_list {
    std::deque<std::string> texts;  // a deque: its strings never move
    std::vector<std::vector<punctavo_face_name>> names;
    std::vector<punctavo_face> entries;

    const char* keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
};

}  // namespace

namespace {

// A banner's drawing state, its art written to `out`.
struct BannerJob {
    // `title`: the text of an html page or an svg, when the whole text is known at the start.
    BannerJob(FontLibrary& fonts, const punctavo_options& o, banners::ByteSink& out,
              const std::optional<Text>& title = std::nullopt)
        : font(chooseFont(fonts, o)),
          art(artSettings(o)),
          renderer(lineRenderer(font, o)),
          packing(art.packing()),
          layout(bannerLayout(o)),
          writer(art.writer(out, title)),
          printer(renderer, packing, layout, *writer) {
        if (const auto narrow = banners::widthTooNarrow(layout.width, packing))
            throw ApiError{PUNCTAVO_ERROR_OUT_OF_RANGE, *narrow};
    }

    ChosenFont font;
    ArtSettings art;
    banners::LineRenderer renderer;
    banners::Packing packing;
    banners::BannerLayout layout;
    std::unique_ptr<banners::ArtWriter> writer;
    banners::BannerPrinter printer;
};

// The whole banner of a text, its art written to `out`.
void drawBanner(FontLibrary& fonts, const punctavo_options& o, const Text& text, banners::ByteSink& out) {
    BannerJob banner(fonts, o, out, text);
    banner.printer.print(decodeUtf8(text));
    banner.writer->finish();
}

}  // namespace

struct punctavo_banner {
    punctavo_banner(FontLibrary& fonts, const punctavo_options& o) : job(fonts, o, sink) {}

    StringSink sink;
    BannerJob job;
    bool finished = false;
};

extern "C" {

const char* punctavo_version(void) { return PUNCTAVO_VERSION; }

void punctavo_string_free(char* string) { std::free(string); }

punctavo_status punctavo_context_open(punctavo_context** context, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        auto opened = std::make_unique<punctavo_context>();
        opened->fonts = openFontLibrary();
        *context = opened.release();
    });
}

void punctavo_context_close(punctavo_context* context) { delete context; }

punctavo_status punctavo_faces(punctavo_context* context, punctavo_face_list** faces, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(faces, "faces");
        auto list = std::make_unique<FaceList>();
        const auto families = context->fonts->families();
        for (const auto& family : families) {
            auto& names = list->names.emplace_back();
            for (const auto& name : context->fonts->familyNames(family))
                names.push_back({list->keep(name.name), list->keep(name.language)});
        }
        for (std::size_t i = 0; i < families.size(); ++i)
            list->entries.push_back({list->keep(families[i]), list->names[i].data(), list->names[i].size()});
        list->faces = list->entries.data();
        list->count = list->entries.size();
        *faces = list.release();
    });
}

void punctavo_face_list_free(punctavo_face_list* faces) { delete static_cast<FaceList*>(faces); }

void punctavo_options_init(punctavo_options* options) {
    if (options == nullptr) return;
    *options = punctavo_options{};
    options->rows = kDefaultRows;
    options->columns = kDefaultColumns;
    options->ambiguous_width = 1;
    options->scale = banners::kDefaultScale;
}

punctavo_status punctavo_render(punctavo_context* context, const char* text, std::size_t length,
                                const punctavo_options* options, punctavo_bitmap** bitmap, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(options, "options");
        require(bitmap, "bitmap");
        const Text line = textArgument(text, length);
        const ChosenFont font = chooseFont(*context->fonts, *options);
        const banners::LineRenderer renderer = lineRenderer(font, *options);
        // One single-column symbol per pixel: a block's columns are its pixels.
        const banners::Packing onePerPixel(banners::Pixels::Full, "#", " ");
        PixelRows cells;
        banners::BannerPrinter(renderer, onePerPixel, bannerLayout(*options), cells).print(decodeUtf8(line));

        auto& rows = cells.rows();
        std::size_t width = 0;
        for (const auto& row : rows) width = std::max(width, row.size());
        if (width == 0) rows.clear();  // no ink at all: an empty bitmap
        auto made = std::make_unique<Bitmap>();
        for (auto& row : rows) {
            row.resize(width, 0);
            made->pixels.insert(made->pixels.end(), row.begin(), row.end());
        }
        made->width = static_cast<std::int32_t>(width);
        made->height = static_cast<std::int32_t>(rows.size());
        made->ink = made->pixels.empty() ? nullptr : made->pixels.data();
        *bitmap = made.release();
    });
}

void punctavo_bitmap_free(punctavo_bitmap* bitmap) { delete static_cast<Bitmap*>(bitmap); }

punctavo_status punctavo_pack(const punctavo_bitmap* bitmap, const punctavo_options* options, char** art,
                              std::size_t* length, char** error) {
    return guarded(error, [&] {
        require(bitmap, "bitmap");
        require(options, "options");
        require(art, "art");
        const std::int64_t pixels = std::int64_t{bitmap->width} * bitmap->height;
        if (bitmap->width < 0 || bitmap->height < 0 || pixels > kMostBitmapPixels)
            throw ApiError{PUNCTAVO_ERROR_OUT_OF_RANGE, "a bitmap needs a width and a height of 0 or more and at most " +
                                                            std::to_string(kMostBitmapPixels) + " pixels"};
        banners::PixelGrid grid{bitmap->width, bitmap->height, {}};
        if (pixels > 0) require(bitmap->ink, "bitmap->ink");
        grid.ink.reserve(static_cast<std::size_t>(pixels));
        for (std::int64_t i = 0; i < pixels; ++i) grid.ink.push_back(bitmap->ink[i] != 0 ? 1 : 0);

        const ArtSettings settings = artSettings(*options);
        StringSink sink;
        const auto writer = settings.writer(sink, std::nullopt);
        settings.packing().write(grid, 0, *writer);
        writer->finish();
        handOut(sink.take(), art, length);
    });
}

punctavo_status punctavo_banner_open(punctavo_context* context, const punctavo_options* options,
                                     punctavo_banner** banner, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(options, "options");
        require(banner, "banner");
        *banner = new punctavo_banner(*context->fonts, *options);
    });
}

punctavo_status punctavo_banner_add(punctavo_banner* banner, const char* text, std::size_t length, char** art,
                                    std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(banner, "banner");
        require(art, "art");
        if (banner->finished) throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the banner is finished"};
        banner->job.printer.print(decodeUtf8(textArgument(text, length)));
        handOut(banner->sink.take(), art, art_length);
    });
}

punctavo_status punctavo_banner_add_part(punctavo_banner* banner, const char* text, std::size_t length,
                                         int ends_line, char** art, std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(banner, "banner");
        require(art, "art");
        if (banner->finished) throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the banner is finished"};
        const bool endsLine = flagArgument(ends_line, "ends_line");
        const std::u32string part = decodeUtf8(textArgument(text, length));
        std::u32string_view rest(part);
        // A line break inside the part ends a line there; CR LF is one break.
        for (auto end = rest.find_first_of(U"\r\n"); end != std::u32string_view::npos;
             end = rest.find_first_of(U"\r\n")) {
            banner->job.printer.add(rest.substr(0, end));
            banner->job.printer.endLine();
            const bool crLf = rest[end] == U'\r' && end + 1 < rest.size() && rest[end + 1] == U'\n';
            rest.remove_prefix(end + (crLf ? 2 : 1));
        }
        banner->job.printer.add(rest);
        if (endsLine) banner->job.printer.endLine();
        handOut(banner->sink.take(), art, art_length);
    });
}

punctavo_status punctavo_banner_finish(punctavo_banner* banner, char** art, std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(banner, "banner");
        require(art, "art");
        if (banner->finished) throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the banner is finished"};
        banner->job.writer->finish();
        banner->finished = true;
        handOut(banner->sink.take(), art, art_length);
    });
}

void punctavo_banner_close(punctavo_banner* banner) { delete banner; }

punctavo_status punctavo_draw_banner(punctavo_context* context, const char* text, std::size_t length,
                                     const punctavo_options* options, char** art, std::size_t* art_length,
                                     char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(options, "options");
        require(art, "art");
        StringSink sink;
        drawBanner(*context->fonts, *options, textArgument(text, length), sink);
        handOut(sink.take(), art, art_length);
    });
}

punctavo_status punctavo_draw_banner_write(punctavo_context* context, const char* text, std::size_t length,
                                           const punctavo_options* options, punctavo_write_fn write, void* user,
                                           char** error) {
    return written(context, options, write, user, error, [&](CallbackSink& sink) {
        drawBanner(*context->fonts, *options, textArgument(text, length), sink);
    });
}

punctavo_status punctavo_gallery_write(punctavo_context* context, const char* sample, std::size_t length,
                                      const punctavo_options* options, punctavo_write_fn write, void* user,
                                      char** error) {
    return written(context, options, write, user, error, [&](CallbackSink& sink) {
        const std::u32string text = decodeUtf8(textArgument(sample, length));
        const ArtSettings settings = artSettings(*options);
        if (banners::drawsEveryPixel(settings.format))
            throw ApiError{PUNCTAVO_ERROR_CONFLICT,
                           "a gallery writes the faces' names, which " +
                               std::string(banners::nameOf(banners::kFormatNames, settings.format)) + " cannot show"};
        const banners::Packing packing = settings.packing();
        const banners::BannerLayout layout = bannerLayout(*options);
        if (const auto narrow = banners::widthTooNarrow(layout.width, packing))
            throw ApiError{PUNCTAVO_ERROR_OUT_OF_RANGE, *narrow};
        const auto writer = settings.writer(sink, std::nullopt);
        bool first = true;
        for (const auto& family : context->fonts->families()) {
            if (sink.stopped()) break;
            if (!faceNameFits(family)) continue;  // options.font could not choose it
            punctavo_options inFace = *options;
            inFace.font = family.c_str();
            const ChosenFont font = chooseFont(*context->fonts, inFace);
            const banners::LineRenderer renderer = lineRenderer(font, inFace);
            if (!first) writer->endRow();
            first = false;
            writer->cell(family, false);
            writer->endRow();
            banners::BannerPrinter(renderer, packing, layout, *writer).print(text);
        }
        writer->finish();
    });
}

punctavo_status punctavo_panel(punctavo_context* context, const char* text, std::size_t length,
                               const punctavo_options* options, char** art, std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(options, "options");
        require(art, "art");
        const banners::PanelGrid grid = panelGrid(*options, GridLimit::InMemory);
        const ChosenFont font = chooseFont(*context->fonts, *options);
        StringSink sink;
        // The window's box: plain symbols, every row ended by CR LF.
        banners::WriterSettings windowBox;
        windowBox.lineEnd = kCrLf;
        const auto writer = banners::makeWriter(banners::Format::Text, sink, windowBox);
        banners::writePanelArt(font.drawing, grid, textArgument(text, length), *writer);
        handOut(sink.take(), art, art_length);
    });
}

punctavo_status punctavo_panel_write(punctavo_context* context, const char* text, std::size_t length,
                                     const punctavo_options* options, punctavo_write_fn write, void* user,
                                     char** error) {
    return written(context, options, write, user, error, [&](CallbackSink& sink) {
        const banners::PanelGrid grid = panelGrid(*options, GridLimit::Streamed);
        const ArtSettings settings = artSettings(*options);
        const ChosenFont font = chooseFont(*context->fonts, *options);
        const Text line = textArgument(text, length);
        const auto writer = settings.writer(sink, line);
        banners::writePanelArt(font.drawing, grid, line, *writer, [&sink] { return sink.stopped(); });
    });
}

}  // extern "C"
