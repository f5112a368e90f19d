// The C API: argument checks and ownership at the edge, the engine behind it.
#include "punctavo/punctavo.h"

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/api/api_error.h"
#include "engine/api/api_options.h"
#include "engine/api/exported_font.h"
#include "engine/banner/art_too_large.h"
#include "engine/banner/choices.h"
#include "engine/banner/fig_art.h"
#include "engine/banner/formats.h"
#include "engine/banner/gallery.h"
#include "engine/banner/runs_writer.h"
#include "engine/banner/text_bitmap.h"
#include "engine/banner/line_renderer.h"
#include "engine/cp936.h"
#include "engine/window_job.h"

#ifndef PUNCTAVO_VERSION
// Stands in when the build passes no version, so that punctavo_version still returns a string and
// not NULL.
#define PUNCTAVO_VERSION "unknown"
#endif

using namespace punctavo;
using namespace punctavo::api;

// What a caller opens once and passes to the drawing calls: where fonts are looked up, and the
// function that may interrupt them. Members are destroyed from the last to the first, so the added
// files go before the font library they were added with.
struct punctavo_context {
    // Filled in by punctavo_context_open before the caller sees the context; sources()
    // dereferences it without a test.
    std::unique_ptr<FontLibrary> fonts;
    banners::FigletShelf figlet;
    AddedFontFiles files;  // outline font files added from bytes
    std::function<void()> interrupt;  // asked as each block is drawn: throws to stop

    FontSources sources() { return {*fonts, figlet, files}; }
    // The options' layout, asking the interrupt function as it goes.
    banners::BannerLayout layout(const OptionReader& o) const {
        // The interrupt function is put in when the layout is made, so a banner works with the one
        // that was set when it was opened. It may be empty, meaning nothing is asked.
        banners::BannerLayout layout = bannerLayout(o);
        layout.checkpoint = interrupt;
        return layout;
    }
};

namespace {

// A gigapixel: far beyond any art a terminal or a page shows.
constexpr std::int64_t kMostBitmapPixels = std::int64_t{1} << 30;

// Bytes the writers produce, gathered until the caller takes them, or while
// a target is set, passed straight on to it.
class StringSink : public banners::ByteSink {
public:
    // While a target is set nothing is gathered here, so take() afterwards returns just what came
    // before.
    void write(std::string_view utf8) override {
        if (target_ != nullptr) target_->write(utf8);
        else bytes_ += utf8;
    }
    // Leaves the sink empty, so that the next result starts from nothing. This is how the calls on
    // one banner each return their own bytes.
    std::string take() { return std::exchange(bytes_, {}); }
    // The target is borrowed: it has to be unset with nullptr before it is destroyed.
    void passTo(banners::ByteSink* target) { target_ = target; }

private:
    std::string bytes_;
    banners::ByteSink* target_ = nullptr;
};

// Bytes passed on to another sink up to the max_bytes option: the art stops
// before the bytes that would pass it are made.
std::string tooManyBytes(const OptionReader& o) {
    // punctavo_draw_runs gives the same text to its RunsWriter, so both ways of counting refuse in
    // the same words. The option is spelled the way the options' naming asks, for example maxBytes
    // in camel case.
    return "the art would be more than " + std::to_string(o.integer(Option::MaxBytes)) + " bytes; " +
           o.named(Option::MaxBytes) + " raises the limit";
}

// Stands between a writer and the sink that keeps or forwards the bytes. The exception it throws
// is turned into PUNCTAVO_ERROR_TOO_LARGE by guarded.
class LimitedSink : public banners::ByteSink {
public:
    // The limit and the message are worked out here because the reader is not kept; the sink
    // behind is, and must outlive this one.
    LimitedSink(banners::ByteSink& to, const OptionReader& o)
        : to_(to), most_(o.integer(Option::MaxBytes)), refusal_(tooManyBytes(o)) {}

    void write(std::string_view utf8) override {
        // Compares with what is left and does not add first, so the sum cannot overflow. With a
        // limit of 100 and 90 written, 10 more bytes pass and 11 are refused; a refused write
        // passes nothing on and leaves the count as it was.
        if (static_cast<std::int64_t>(utf8.size()) > most_ - written_) throw banners::ArtTooLarge(refusal_);
        written_ += static_cast<std::int64_t>(utf8.size());
        to_.write(utf8);
    }
    // The bytes from here on are a result of their own.
    void restart() { written_ = 0; }

private:
    banners::ByteSink& to_;
    std::int64_t most_;
    std::int64_t written_ = 0;
    std::string refusal_;
};

// Bytes handed to the caller's write function in large pieces, each of whole
// symbols. Once it asks to stop, the call ends there: nothing more is laid
// out or handed over.
class CallbackSink : public banners::ByteSink {
public:
    CallbackSink(punctavo_write_fn write, void* user) : write_(write), user_(user) {}

    // Pieces are cut only between writes, never inside one, which keeps a symbol's bytes together.
    // A piece can therefore be longer than kPiece: the write that crosses the mark goes out whole.
    void write(std::string_view utf8) override {
        gathered_ += utf8;
        if (gathered_.size() >= kPiece) flush();
    }
    // Hands over what is left.
    void finish() { flush(); }

private:
    void flush() {
        // The caller's function is never called with zero bytes, not even for empty art.
        if (gathered_.empty()) return;
        const bool stop = write_(user_, gathered_.data(), gathered_.size()) != 0;
        // Emptied before the stop is thrown, so that no later flush could hand over the same bytes
        // again.
        gathered_.clear();
        if (stop) throw ApiError{PUNCTAVO_ERROR_STOPPED, "the write function asked to stop"};
    }

    // 65536 bytes: large enough that the caller's function is not called for each small write.
    static constexpr std::size_t kPiece = std::size_t{1} << 16;
    punctavo_write_fn write_;
    void* user_;
    std::string gathered_;
};

// A NUL-terminated copy the caller frees with punctavo_string_free.
char* copyString(std::string_view text) {
    // malloc and not new, because punctavo_string_free gives the memory back with free. The copy
    // goes by length, since the art of a picture format may hold zero bytes of its own.
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy == nullptr) throw std::bad_alloc();
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

// Runs inside the handlers of guarded, where an exception would leave the C API. It therefore uses
// malloc directly and not copyString, which throws: if memory is short, *error becomes NULL and
// the status alone tells of the failure.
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
    // The first handler that fits is taken, so std::exception has to come last: placed earlier it
    // would catch bad_alloc and length_error too and report them as system errors. *error is
    // written on failure only; a successful call leaves it as the caller set it.
    try {
        body();
        return PUNCTAVO_OK;
    } catch (const ApiError& e) {
        return failed(error, e.status, e.message);
    } catch (const std::bad_alloc&) {
        return failed(error, PUNCTAVO_ERROR_OUT_OF_MEMORY, "out of memory");
    } catch (const banners::ArtTooLarge& e) {
        return failed(error, PUNCTAVO_ERROR_TOO_LARGE, e.what());
    } catch (const std::length_error&) {
        // What the standard containers throw when asked to grow beyond their largest size.
        return failed(error, PUNCTAVO_ERROR_TOO_LARGE, "the text is too large to draw");
    } catch (const std::exception& e) {
        return failed(error, PUNCTAVO_ERROR_SYSTEM, e.what());
    }
}

// Runs the body of a call that hands its art to the caller's write function:
// the arguments every such call takes are checked, and the body gets the sink.
template <typename Body>
punctavo_status written(punctavo_context* context, punctavo_write_fn write, void* user, char** error, Body body) {
    return guarded(error, [&] {
        require(context, "context");
        // The function pointer is cast to an object pointer just to go through the same null check
        // as the other arguments.
        require(reinterpret_cast<const void*>(write), "write");
        CallbackSink sink(write, user);
        body(sink);
        // Reached only when the body returned normally. After an error the bytes still gathered
        // are dropped, while the pieces already handed over stay with the caller.
        sink.finish();
    });
}

// Hands art to the caller: the string, and its length where asked for.
void handOut(const std::string& art, char** out, std::size_t* length) {
    *out = copyString(art);
    // The length leaves out the closing NUL. If the copy fails, the line above throws before it
    // assigns, and neither output is changed.
    if (length != nullptr) *length = art.size();
}

// Turns a caller's name into its entry or throws, so callers need no null test. The name has to be
// in the library's spelling whatever naming the options have, which affects messages alone.
const OptionEntry& optionNamed(const char* name) {
    require(name, "name");
    const OptionEntry* entry = entryNamed(name);
    if (entry == nullptr) throw ApiError{PUNCTAVO_ERROR_UNKNOWN_NAME, "unknown option '" + std::string(name) + "'"};
    return *entry;
}

// The bounds check behind the punctavo_option_* queries: with 40 options the indexes 0 to 39 have
// an entry, and 40 or more gives null, which each query turns into its own empty answer.
const OptionEntry* entryAt(std::size_t index) {
    const auto table = optionTable();
    return index < table.size() ? &table[index] : nullptr;
}

// The same check for the punctavo_format_* queries.
const banners::FormatEntry* formatAt(std::size_t index) {
    const auto table = banners::formatTable();
    return index < table.size() ? &table[index] : nullptr;
}

// A text of the format at `index`; NULL beyond the table.
const char* formatText(std::size_t index, const char* banners::FormatEntry::*text) {
    // text is a pointer to a member, so one function serves the name, extension, media type and
    // help of a format.
    const banners::FormatEntry* format = formatAt(index);
    return format != nullptr ? format->*text : nullptr;
}

// The words punctavo_option_group gives to callers, so changing one changes what they see. The
// empty string is for a value that is no enumerator.
const char* groupName(OptionGroup group) {
    switch (group) {
        case OptionGroup::Font: return "font";
        case OptionGroup::Layout: return "layout";
        case OptionGroup::Output: return "output";
        case OptionGroup::Panel: return "panel";
        case OptionGroup::Export: return "export";
    }
    return "";
}

// The C struct the caller sees is the base, and the storage its pointers lead into follows it in
// the same object, so one delete frees all of it. An entry points into runs, and a run's text
// points into cells; none of the three may change once the pointers are taken.
struct ArtRuns : punctavo_art_runs {
    banners::RunRows cells;  // what the runs point into
    std::vector<std::vector<punctavo_run>> runs;
    std::vector<punctavo_art_row> entries;
};

// Red in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 255, 128, 0 gives 0xFF8000. No colour
// gives 0, the same as black, which is why a run also carries flags that tell whether each colour
// is set.
std::uint32_t packedRgb(const std::optional<banners::Rgb>& rgb) {
    return rgb ? std::uint32_t{rgb->red} << 16 | std::uint32_t{rgb->green} << 8 | rgb->blue : 0;
}

// Here too the storage sits behind the C struct. It has to be deleted as a Bitmap, since deleting
// through the base would not destroy the vector.
struct Bitmap : punctavo_bitmap {
    std::vector<std::uint8_t> pixels;
};

// The caller's list of faces together with the strings and arrays it points to. punctavo_faces
// fills all three members; punctavo_figlet_fonts leaves names empty.
struct FaceList : punctavo_face_list {
    std::deque<std::string> texts;  // a deque: its strings never move
    std::vector<std::vector<punctavo_face_name>> names;
    std::vector<punctavo_face> entries;

    // Stores the string and returns a pointer that lasts as long as the list. In a vector, growth
    // would move the strings, and a short one, whose characters may lie inside the string object,
    // would leave its pointer behind.
    const char* keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
};

}  // namespace

namespace {

// The printer of the chosen kind of font.
std::unique_ptr<banners::TextPrinter> textPrinter(const ChosenFont& font, const OptionReader& o,
                                                  const banners::LineRenderer& renderer,
                                                  const std::optional<banners::Packing>& packing,
                                                  const banners::BannerLayout& layout, banners::ArtWriter& writer) {
    // A FIGlet font is drawn in characters and not pixels, so it returns here before the packing
    // is used; from the layout it takes the filters alone.
    if (font.figlet) return std::make_unique<banners::FigletPrinter>(font.figlet, figletLayout(o), layout.filters, writer);
    // packing holds a value at this point: BannerJob leaves it empty only for a FIGlet font, which
    // has returned above.
    requireWidthFits(layout, *packing, o);
    return std::make_unique<banners::BannerPrinter>(renderer, *packing, layout, writer);
}

// The art's settings for the chosen font: a FIGlet font's cells are sub-characters.
ArtSettings artFor(const ChosenFont& font, const OptionReader& o) {
    // The one setting that depends on the font is added here, after the ones that come from the
    // options.
    ArtSettings art = artSettings(o);
    art.textCells = font.figlet != nullptr;
    return art;
}

// A banner's drawing state, its art written by the writer `makeWriter` makes for the settings.
struct BannerJob {
    // The constraint keeps this constructor apart from the one below: a call with a LimitedSink
    // would otherwise fit the template better than the ByteSink reference, which needs a
    // conversion to the base class.
    template <std::invocable<const ArtSettings&> MakeWriter>
    BannerJob(punctavo_context& context, const OptionReader& o, MakeWriter makeWriter)
        : font(chooseFont(context.sources(), o)),
          art(artFor(font, o)),
          renderer(lineRenderer(font, o)),
          packing(font.figlet ? std::nullopt : std::optional(art.packing())),
          layout(context.layout(o)),
          writer(makeWriter(art)),
          printer(textPrinter(font, o, renderer, packing, layout, *writer)) {}
    // The art written to `out`; `title`: the whole text when it is known at the start, for the formats that show it.
    BannerJob(punctavo_context& context, const OptionReader& o, banners::ByteSink& out,
              const std::u32string* title = nullptr)
        : BannerJob(context, o, [&](const ArtSettings& art) {
              // The title is encoded only for a format whose row says it is titled. A banner fed
              // piece by piece passes none, as its text is not known yet.
              const bool titled = title != nullptr && banners::formatOf(art.format).titled;
              return art.writer(out, titled ? std::optional(encodeUtf8(*title)) : std::nullopt);
          }) {}

    // Members are made in the order they stand here, whatever the order of the initialisers, and
    // each may use only those above it: the settings need the font, and the printer needs nearly
    // all of the rest.
    ChosenFont font;
    ArtSettings art;
    banners::LineRenderer renderer;
    std::optional<banners::Packing> packing;  // an outline font's pixels packed into cells
    banners::BannerLayout layout;
    std::unique_ptr<banners::ArtWriter> writer;
    // Last, so that it is destroyed first, before the writer and the renderer it was given.
    std::unique_ptr<banners::TextPrinter> printer;
};

// The window's panel draws outline faces only.
ChosenFont outlineFont(punctavo_context& context, const OptionReader& o) {
    // Chooses as the other calls do and then refuses a FIGlet font, so both panel calls can use
    // font.drawing without a test of their own.
    ChosenFont font = chooseFont(context.sources(), o);
    if (font.figlet)
        throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the window's panel draws outline fonts, and '" +
                                                    o.text(Option::Font).value_or("") + "' is a FIGlet font"};
    return font;
}

// The whole banner of a text, its art written to `out`.
void drawBanner(punctavo_context& context, const OptionReader& o, const std::u32string& text, banners::ByteSink& out) {
    // The text goes from the printer to the writer, through this limit, to out. Nothing restarts
    // the count, so max_bytes covers the whole art.
    LimitedSink limited(out, o);
    BannerJob banner(context, o, limited, &text);
    banner.printer->print(text);
    // Comes after the whole text has been printed, since some formats hold their art until the
    // end.
    banner.writer->finish();
}

}  // namespace

// A banner drawn over several calls. limited refers to sink and job writes to limited, so the
// object has to stay where it was made: callers get a pointer to it, and it is never copied or
// moved.
struct punctavo_banner {
    punctavo_banner(punctavo_context& context, const OptionReader& o) : limited(sink, o), job(context, o, limited) {}

    // The art of each line or part added is handed over as it is made, a
    // result of its own, unless the format holds the whole art until the end.
    void startPiece() {
        // A format that needs every pixel gives one result at the end, so its count runs on across
        // the pieces. For the others each piece has the limit to itself: with max_bytes at 1000,
        // two lines of 600 bytes both pass.
        if (banners::formatOf(job.art.format).everyPixel) return;
        limited.restart();
        job.printer->startResult();
    }

    // The order matters: sink before limited, which refers to it, and both before job, whose
    // writer is made with limited.
    StringSink sink;
    LimitedSink limited;
    BannerJob job;
    // Set by both finishing calls; after that, adding or finishing again is answered with
    // PUNCTAVO_ERROR_CONFLICT.
    bool finished = false;
};

extern "C" {

const char* punctavo_version(void) { return PUNCTAVO_VERSION; }

// For the art, messages and option values the calls hand out, which all come from malloc. NULL is
// allowed, as free ignores it.
void punctavo_string_free(char* string) { std::free(string); }

// The texts are constants and must not be freed. A number that is no status, which C code can
// pass, gets the last text and not NULL.
const char* punctavo_status_string(punctavo_status status) {
    switch (status) {
        case PUNCTAVO_OK: return "done";
        case PUNCTAVO_ERROR_NULL_ARGUMENT: return "a pointer that must not be NULL was NULL";
        case PUNCTAVO_ERROR_OUT_OF_RANGE: return "a value out of range";
        case PUNCTAVO_ERROR_UNKNOWN_NAME: return "an unknown name";
        case PUNCTAVO_ERROR_UNKNOWN_FACE: return "no installed face has that name";
        case PUNCTAVO_ERROR_FONT_FILE: return "a font file that cannot be read or holds no font";
        case PUNCTAVO_ERROR_NO_FACE: return "no font face can be opened";
        case PUNCTAVO_ERROR_TOO_LARGE: return "the art cannot be made at its size";
        case PUNCTAVO_ERROR_OUT_OF_MEMORY: return "out of memory";
        case PUNCTAVO_ERROR_SYSTEM: return "fontconfig or FreeType could not be set up";
        case PUNCTAVO_ERROR_CONFLICT: return "options that do not go together";
        case PUNCTAVO_ERROR_STOPPED: return "the write function asked to stop";
        case PUNCTAVO_ERROR_WRONG_TYPE: return "a value of the wrong type for the option";
    }
    return "an unknown status";
}

// The constant's name without its prefix, so PUNCTAVO_ERROR_TOO_LARGE gives TOO_LARGE. Unlike
// punctavo_status_string it answers NULL for an unknown status, so a caller can tell.
const char* punctavo_status_name(punctavo_status status) {
    switch (status) {
        case PUNCTAVO_OK: return "OK";
        case PUNCTAVO_ERROR_NULL_ARGUMENT: return "NULL_ARGUMENT";
        case PUNCTAVO_ERROR_OUT_OF_RANGE: return "OUT_OF_RANGE";
        case PUNCTAVO_ERROR_UNKNOWN_NAME: return "UNKNOWN_NAME";
        case PUNCTAVO_ERROR_UNKNOWN_FACE: return "UNKNOWN_FACE";
        case PUNCTAVO_ERROR_FONT_FILE: return "FONT_FILE";
        case PUNCTAVO_ERROR_NO_FACE: return "NO_FACE";
        case PUNCTAVO_ERROR_TOO_LARGE: return "TOO_LARGE";
        case PUNCTAVO_ERROR_OUT_OF_MEMORY: return "OUT_OF_MEMORY";
        case PUNCTAVO_ERROR_SYSTEM: return "SYSTEM";
        case PUNCTAVO_ERROR_CONFLICT: return "CONFLICT";
        case PUNCTAVO_ERROR_STOPPED: return "STOPPED";
        case PUNCTAVO_ERROR_WRONG_TYPE: return "WRONG_TYPE";
    }
    return nullptr;
}

punctavo_status punctavo_context_open(punctavo_context** context, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        // Owned here until it is complete: if opening the font library throws, the context is
        // freed and the caller's pointer stays as it was.
        auto opened = std::make_unique<punctavo_context>();
        opened->fonts = openFontLibrary();
        *context = opened.release();
    });
}

void punctavo_context_close(punctavo_context* context) { delete context; }

punctavo_status punctavo_context_set_interrupt(punctavo_context* context, punctavo_interrupt_fn asked, void* user,
                                               char** error) {
    return guarded(error, [&] {
        require(context, "context");
        // Cleared first, so passing NULL simply removes the function. Otherwise user is kept along
        // with the function and must stay valid until another is set or the context is closed.
        context->interrupt = nullptr;
        if (asked != nullptr)
            context->interrupt = [asked, user] {
                // Any answer but 0 stops: the exception travels out through the drawing code to
                // guarded, which ends the call with PUNCTAVO_ERROR_STOPPED.
                if (asked(user) != 0) throw ApiError{PUNCTAVO_ERROR_STOPPED, "the interrupt function asked to stop"};
            };
    });
}

punctavo_status punctavo_faces(punctavo_context* context, punctavo_face_list** faces, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(faces, "faces");
        auto list = std::make_unique<FaceList>();
        const auto families = context->fonts->families();
        for (const auto& family : families) {
            // The reference holds for the loop below because nothing is added to the outer vector
            // until the next family.
            auto& names = list->names.emplace_back();
            for (const auto& name : context->fonts->familyNames(family))
                names.push_back({list->keep(name.name), list->keep(name.language)});
        }
        // A second pass, since an entry takes the address of its family's names, and that address
        // is settled only once push_back has stopped growing them.
        for (std::size_t i = 0; i < families.size(); ++i)
            list->entries.push_back({list->keep(families[i]), list->names[i].data(), list->names[i].size()});
        // Set after the last push_back, which may move the entries to a new place.
        list->faces = list->entries.data();
        list->count = list->entries.size();
        *faces = list.release();
    });
}

// Cast back to the type it was made as, so that the strings and arrays go with it; NULL is
// allowed.
void punctavo_face_list_free(punctavo_face_list* faces) { delete static_cast<FaceList*>(faces); }

punctavo_status punctavo_figlet_fonts(punctavo_context* context, punctavo_face_list** fonts, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(fonts, "fonts");
        auto list = std::make_unique<FaceList>();
        // FIGlet fonts have no names by language, so each entry carries a null array with a count
        // of 0.
        for (const Text& name : context->figlet.names()) list->entries.push_back({list->keep(name), nullptr, 0});
        list->faces = list->entries.data();
        list->count = list->entries.size();
        *fonts = list.release();
    });
}

punctavo_status punctavo_add_font(punctavo_context* context, const char* name, const unsigned char* bytes,
                                  std::size_t length, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(name, "name");
        // An empty file may come with a NULL pointer; it then goes on as an empty span.
        if (length > 0) require(bytes, "bytes");
        const std::span<const unsigned char> file(bytes, length);
        const Text fontName = validUtf8(name);
        // The bytes decide the kind of font, not the name: those with a FIGlet signature go to the
        // shelf, and anything else is added as an outline font file.
        if (figlet::hasFigFontSignature(file)) {
            try {
                context->figlet.add(fontName, file);
            } catch (const banners::BrokenFigletFont& broken) {
                // guarded has no handler for this exception, so it is translated here to say that
                // the font file is at fault.
                throw ApiError{PUNCTAVO_ERROR_FONT_FILE, broken.what()};
            }
            // Leaves the lambda only; guarded then returns PUNCTAVO_OK.
            return;
        }
        context->files.add(*context->fonts, fontName, file);
    });
}

// New options have no value set and the library's naming. The caller frees them with
// punctavo_options_free.
punctavo_status punctavo_options_new(punctavo_options** options, char** error) {
    return guarded(error, [&] {
        require(options, "options");
        *options = new punctavo_options();
    });
}

// The copy takes the set values and the naming, and has to be freed on its own.
punctavo_status punctavo_options_copy(const punctavo_options* options, punctavo_options** copy, char** error) {
    return guarded(error, [&] {
        require(options, "options");
        require(copy, "copy");
        *copy = new punctavo_options(*options);
    });
}

void punctavo_options_free(punctavo_options* options) { delete options; }

punctavo_status punctavo_options_set(punctavo_options* options, const char* name, const char* value, char** error) {
    return guarded(error, [&] {
        require(options, "options");
        require(value, "value");
        const OptionEntry& entry = optionNamed(name);
        // The value is checked and converted before it is stored, so a refused one throws and
        // leaves the earlier value in place. Setting an option twice keeps the later value.
        options->values[static_cast<std::size_t>(entry.option)] = valueFromText(entry, options->naming, value);
    });
}

punctavo_status punctavo_options_set_int(punctavo_options* options, const char* name, std::int64_t value,
                                         char** error) {
    return guarded(error, [&] {
        require(options, "options");
        const OptionEntry& entry = optionNamed(name);
        // Stores into the same slot as punctavo_options_set, so whichever of the two comes last
        // decides.
        options->values[static_cast<std::size_t>(entry.option)] = valueFromInteger(entry, options->naming, value);
    });
}

punctavo_status punctavo_options_set_naming(punctavo_options* options, punctavo_naming naming, char** error) {
    // A C caller may pass any int: it is read as one, not as the enum.
    const int chosen = static_cast<int>(naming);
    return guarded(error, [&] {
        require(options, "options");
        switch (chosen) {
            case PUNCTAVO_NAMING_LIBRARY: options->naming = Naming::Library; return;
            case PUNCTAVO_NAMING_COMMAND_LINE: options->naming = Naming::CommandLine; return;
            case PUNCTAVO_NAMING_CAMEL_CASE: options->naming = Naming::CamelCase; return;
            default: throw ApiError{PUNCTAVO_ERROR_OUT_OF_RANGE, "no naming " + std::to_string(chosen)};
        }
    });
}

punctavo_status punctavo_options_unset(punctavo_options* options, const char* name, char** error) {
    return guarded(error, [&] {
        require(options, "options");
        // The option reads as its default again. Unsetting one that was not set changes nothing,
        // but an unknown name is still an error.
        options->values[static_cast<std::size_t>(optionNamed(name).option)].reset();
    });
}

punctavo_status punctavo_options_get(const punctavo_options* options, const char* name, char** value, int* is_set,
                                     char** error) {
    return guarded(error, [&] {
        require(options, "options");
        require(value, "value");
        const OptionEntry& entry = optionNamed(name);
        const auto& set = options->values[static_cast<std::size_t>(entry.option)];
        // An unset option answers with its default, which is empty where it has none. is_set tells
        // the two apart: an untouched width gives "0" with is_set 0.
        const std::string text = set ? textOf(entry, *set) : entry.byDefault;
        *value = copyString(text);
        if (is_set != nullptr) *is_set = set ? 1 : 0;
    });
}

std::size_t punctavo_option_count(void) { return optionTable().size(); }

// An unknown name or NULL gives the number of options, one past the last index, for which the
// queries below return NULL or 0.
std::size_t punctavo_option_find(const char* name) {
    const OptionEntry* entry = name != nullptr ? entryNamed(name) : nullptr;
    return entry != nullptr ? static_cast<std::size_t>(entry->option) : optionTable().size();
}

const char* punctavo_option_name(std::size_t index) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr ? entry->name : nullptr;
}

// Beyond the table the answer is the text type, which is also a real type, so the index has to be
// checked against the count first.
punctavo_option_type punctavo_option_type_of(std::size_t index) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr ? entry->type : PUNCTAVO_OPTION_TEXT;
}

// Returns 1 and fills in the bounds for integers and flags; otherwise it returns 0 and leaves both
// outputs alone. Either pointer may be NULL when that bound is not wanted.
int punctavo_option_range(std::size_t index, std::int64_t* lowest, std::int64_t* highest) {
    const OptionEntry* entry = entryAt(index);
    if (entry == nullptr || (entry->type != PUNCTAVO_OPTION_INTEGER && entry->type != PUNCTAVO_OPTION_FLAG)) return 0;
    if (lowest != nullptr) *lowest = entry->lowest;
    if (highest != nullptr) *highest = entry->highest;
    return 1;
}

// For a colour option this counts the named colours, which are not the only values it takes.
std::size_t punctavo_option_choice_count(std::size_t index) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr ? entry->choices.size() : 0;
}

const char* punctavo_option_choice(std::size_t index, std::size_t choice) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr && choice < entry->choices.size() ? entry->choices[choice] : nullptr;
}

// An empty string means the option has no default; NULL means there is no such option.
const char* punctavo_option_default(std::size_t index) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr ? entry->byDefault.c_str() : nullptr;
}

const char* punctavo_option_value_name(std::size_t index) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr ? entry->valueName : nullptr;
}

const char* punctavo_option_help(std::size_t index) {
    // Made on the first call and kept, because the pointer returned must outlive the call and
    // helpOf returns a temporary. Options named inside a help text appear in the library's
    // spelling.
    static const std::vector<std::string> helps = [] {
        std::vector<std::string> texts;
        for (const OptionEntry& entry : optionTable()) texts.push_back(helpOf(entry, Naming::Library));
        return texts;
    }();
    return index < helps.size() ? helps[index].c_str() : nullptr;
}

const char* punctavo_option_group(std::size_t index) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr ? groupName(entry->group) : nullptr;
}

// The PUNCTAVO_CALLS_* bits or'ed together, as the table holds them; 0 beyond the table.
unsigned punctavo_option_calls(std::size_t index) {
    const OptionEntry* entry = entryAt(index);
    return entry != nullptr ? entry->calls : 0;
}

std::size_t punctavo_format_count(void) { return banners::formatTable().size(); }

std::size_t punctavo_format_find(const char* name) {
    const banners::FormatEntry* format = name != nullptr ? banners::formatNamed(name) : nullptr;
    // The entry found lies in the table itself, so its distance from the first entry is its index.
    // A name that is not found, or NULL, gives the number of formats.
    return format != nullptr ? static_cast<std::size_t>(format - banners::formatTable().data())
                             : banners::formatTable().size();
}

const char* punctavo_format_name(std::size_t index) { return formatText(index, &banners::FormatEntry::name); }

const char* punctavo_format_extension(std::size_t index) { return formatText(index, &banners::FormatEntry::extension); }

const char* punctavo_format_media_type(std::size_t index) { return formatText(index, &banners::FormatEntry::mediaType); }

const char* punctavo_format_help(std::size_t index) { return formatText(index, &banners::FormatEntry::help); }

unsigned punctavo_format_traits(std::size_t index) {
    const banners::FormatEntry* format = formatAt(index);
    if (format == nullptr) return 0;
    unsigned traits = 0;
    // Pairs each field of the row with its public bit and or's together the bits of those that are
    // set: a format with text and line ends gives PUNCTAVO_FORMAT_TEXT |
    // PUNCTAVO_FORMAT_LINE_ENDS.
    for (const auto& [has, bit] : {std::pair{format->text, PUNCTAVO_FORMAT_TEXT},
                                   std::pair{format->colour, PUNCTAVO_FORMAT_COLOR},
                                   std::pair{format->everyPixel, PUNCTAVO_FORMAT_EVERY_PIXEL},
                                   std::pair{format->lineEnds, PUNCTAVO_FORMAT_LINE_ENDS},
                                   std::pair{format->scaled, PUNCTAVO_FORMAT_SCALED}})
        if (has) traits |= bit;
    return traits;
}

punctavo_status punctavo_render(punctavo_context* context, const char* text, std::size_t length,
                                const punctavo_options* options, punctavo_bitmap** bitmap, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(bitmap, "bitmap");
        const OptionReader o(options, PUNCTAVO_CALLS_RENDER);
        const ChosenFont font = chooseFont(context->sources(), o);
        const std::u32string line = decodedArgument(text, length);
        // An outline font is drawn straight into pixels; a FIGlet font prints its characters to a
        // writer, from which printedBitmap makes the grid.
        banners::PixelGrid grid =
            font.figlet ? banners::printedBitmap([&](banners::ArtWriter& cells) {
                banners::FigletPrinter(font.figlet, figletLayout(o), {}, cells).print(line);
            })
                        : banners::textBitmap(lineRenderer(font, o), context->layout(o), line);
        auto made = std::make_unique<Bitmap>();
        made->pixels = std::move(grid.ink);
        made->width = grid.width;
        made->height = grid.height;
        // Points into the vector of the same object, so it lasts until punctavo_bitmap_free. An
        // empty bitmap has a null pointer.
        made->ink = made->pixels.empty() ? nullptr : made->pixels.data();
        *bitmap = made.release();
    });
}

void punctavo_bitmap_free(punctavo_bitmap* bitmap) { delete static_cast<Bitmap*>(bitmap); }

punctavo_status punctavo_draw_runs(punctavo_context* context, const char* text, std::size_t length,
                                   const punctavo_options* options, punctavo_art_runs** runs, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(runs, "runs");
        // The job owns the writer as a plain ArtWriter, which has no rows() to ask for; this
        // second pointer keeps its full type and is valid while the job lives.
        banners::RunsWriter* writer = nullptr;
        const OptionReader o(options, PUNCTAVO_CALLS_RUNS);
        BannerJob banner(*context, o, [&writer, &o](const ArtSettings&) {
            // No bytes pass through a sink here, so the writer itself is given the limit and the
            // message that goes with it.
            auto made = std::make_unique<banners::RunsWriter>(o.integer(Option::MaxBytes), tooManyBytes(o));
            writer = made.get();
            return made;
        });
        banner.printer->print(decodedArgument(text, length));
        auto made = std::make_unique<ArtRuns>();
        // Moved into the result before any run is made, because the runs point at the text inside
        // these cells.
        made->cells = std::move(writer->rows());
        for (const auto& row : made->cells) {
            auto& runsOfRow = made->runs.emplace_back();
            for (const banners::CellRun& run : row)
                runsOfRow.push_back({run.text.data(), run.text.size(), packedRgb(run.colour), packedRgb(run.background),
                                     static_cast<std::uint8_t>(run.ink), static_cast<std::uint8_t>(run.colour.has_value()),
                                     static_cast<std::uint8_t>(run.background.has_value())});
            // Taken once the row's runs are complete. Adding later rows may move this vector, but
            // a moved vector keeps its buffer, so the pointer still holds. An empty row gets an
            // entry too, which keeps the row numbers right.
            made->entries.push_back({runsOfRow.empty() ? nullptr : runsOfRow.data(), runsOfRow.size()});
        }
        made->rows = made->entries.empty() ? nullptr : made->entries.data();
        made->count = made->entries.size();
        *runs = made.release();
    });
}

void punctavo_art_runs_free(punctavo_art_runs* runs) { delete static_cast<ArtRuns*>(runs); }

punctavo_status punctavo_pack(const punctavo_bitmap* bitmap, const punctavo_options* options, char** art,
                              std::size_t* length, char** error) {
    return guarded(error, [&] {
        require(bitmap, "bitmap");
        require(art, "art");
        // Widened before multiplying: 65536 by 65536 is 4294967296, more than 32 bits hold.
        const std::int64_t pixels = std::int64_t{bitmap->width} * bitmap->height;
        // A row or a column of no pixels still writes its line ends or border: bounded as one pixel wide.
        const std::int64_t written = std::int64_t{std::max(bitmap->width, 1)} * std::max(bitmap->height, 1);
        // A bitmap 0 wide and 2000000000 high has no pixels, but counted as one wide it exceeds
        // 1073741824 and is refused. Negative sizes have to be caught here, before reserve turns
        // the count into an unsigned size.
        if (bitmap->width < 0 || bitmap->height < 0 || written > kMostBitmapPixels)
            throw ApiError{PUNCTAVO_ERROR_OUT_OF_RANGE, "a bitmap needs a width and a height of 0 or more and at most " +
                                                            std::to_string(kMostBitmapPixels) + " pixels"};
        banners::PixelGrid grid{bitmap->width, bitmap->height, {}};
        // A bitmap without pixels may have a null pointer, as punctavo_render itself makes them.
        if (pixels > 0) require(bitmap->ink, "bitmap->ink");
        grid.ink.reserve(static_cast<std::size_t>(pixels));
        // Any value but 0 counts as ink and becomes 1, so the packing sees just 0 and 1.
        for (std::int64_t i = 0; i < pixels; ++i) grid.ink.push_back(bitmap->ink[i] != 0 ? 1 : 0);

        const ArtSettings settings = artSettings(OptionReader(options, PUNCTAVO_CALLS_PACK));
        StringSink sink;
        const auto writer = settings.writer(sink, std::nullopt);
        // The pixels are packed into cells first and the filters then work on the cells, so a
        // border, for one, is made of symbols and not of pixels.
        banners::Canvas canvas = settings.packing().pack(grid);
        banners::applyFilters(canvas, settings.filters);
        banners::writeCanvas(canvas, 0, *writer);
        writer->finish();
        handOut(sink.take(), art, length);
    });
}

punctavo_status punctavo_banner_open(punctavo_context* context, const punctavo_options* options,
                                     punctavo_banner** banner, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(banner, "banner");
        *banner = new punctavo_banner(*context, OptionReader(options, PUNCTAVO_CALLS_BANNER));
    });
}

punctavo_status punctavo_banner_add(punctavo_banner* banner, const char* text, std::size_t length, char** art,
                                    std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(banner, "banner");
        require(art, "art");
        // Tested before anything is touched, so a refused call leaves the banner as it was.
        if (banner->finished) throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the banner is finished"};
        // Has to come before the printing: it sets the byte count back for the new piece.
        banner->startPiece();
        banner->job.printer->print(decodedArgument(text, length));
        // Returns what was made since the last take. For a format that holds its art until the end
        // this can be empty, and the art comes with the finishing call.
        handOut(banner->sink.take(), art, art_length);
    });
}

punctavo_status punctavo_banner_add_part(punctavo_banner* banner, const char* text, std::size_t length,
                                         int ends_line, char** art, std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(banner, "banner");
        require(art, "art");
        if (banner->finished) throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the banner is finished"};
        // Checked before the piece is started, so a wrong flag does not disturb the banner.
        const bool endsLine = flagArgument(ends_line, "ends_line");
        banner->startPiece();
        banner->job.printer->addPart(decodedArgument(text, length), endsLine);
        handOut(banner->sink.take(), art, art_length);
    });
}

punctavo_status punctavo_banner_finish(punctavo_banner* banner, char** art, std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(banner, "banner");
        require(art, "art");
        if (banner->finished) throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the banner is finished"};
        // The printer goes first, since it may still have text to hand to the writer, and the
        // writer can close the art only after that.
        banner->job.printer->finish();
        banner->job.writer->finish();
        // Set once both have finished without an error; punctavo_banner_finish_write sets it
        // earlier.
        banner->finished = true;
        handOut(banner->sink.take(), art, art_length);
    });
}

punctavo_status punctavo_banner_finish_write(punctavo_banner* banner, punctavo_write_fn write, void* user,
                                             char** error) {
    return guarded(error, [&] {
        require(banner, "banner");
        require(reinterpret_cast<const void*>(write), "write");
        if (banner->finished) throw ApiError{PUNCTAVO_ERROR_CONFLICT, "the banner is finished"};
        // Set before anything is handed over: after a stop or an error part of the art may already
        // be with the caller, and a second try would repeat it.
        banner->finished = true;
        CallbackSink sink(write, user);
        // What the banner has gathered and not yet returned goes out first, ahead of the bytes
        // that follow directly.
        sink.write(banner->sink.take());
        // Unsets the target however this call ends. The callback sink is a local, while the
        // banner's sink lives on and would be left with a pointer to a destroyed object if an
        // exception skipped a plain statement.
        struct Passing {
            StringSink& from;
            ~Passing() { from.passTo(nullptr); }
        } passing{banner->sink};
        // From here the writer's bytes pass through the limit and the banner's sink to the
        // caller's function, without the whole art being gathered.
        banner->sink.passTo(&sink);
        banner->job.printer->finish();
        banner->job.writer->finish();
        // Hands over the remainder. It is not left to a destructor, because the caller may still
        // ask to stop here, and that throws.
        sink.finish();
    });
}

// Does not finish the banner: art not yet taken is dropped. NULL is allowed.
void punctavo_banner_close(punctavo_banner* banner) { delete banner; }

punctavo_status punctavo_draw_banner(punctavo_context* context, const char* text, std::size_t length,
                                     const punctavo_options* options, char** art, std::size_t* art_length,
                                     char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(art, "art");
        StringSink sink;
        // The decoded text is a temporary that lives until drawBanner returns, long enough for the
        // title that points to it.
        drawBanner(*context, OptionReader(options, PUNCTAVO_CALLS_BANNER), decodedArgument(text, length), sink);
        handOut(sink.take(), art, art_length);
    });
}

punctavo_status punctavo_draw_banner_write(punctavo_context* context, const char* text, std::size_t length,
                                           const punctavo_options* options, punctavo_write_fn write, void* user,
                                           char** error) {
    return written(context, write, user, error, [&](CallbackSink& sink) {
        // The same drawing as punctavo_draw_banner, but handed over in pieces, so after an error
        // the caller may already hold the beginning of the art.
        drawBanner(*context, OptionReader(options, PUNCTAVO_CALLS_BANNER), decodedArgument(text, length), sink);
    });
}

punctavo_status punctavo_gallery_write(punctavo_context* context, const char* sample, std::size_t length,
                                      const punctavo_options* options, punctavo_write_fn write, void* user,
                                      char** error) {
    return written(context, write, user, error, [&](CallbackSink& sink) {
        const std::u32string text = decodedArgument(sample, length);
        const OptionReader o(options, PUNCTAVO_CALLS_BANNER);
        const ArtSettings settings = artSettings(o);
        // Checked before any face is looked at, since each face's name is written as text beside
        // its sample.
        if (banners::drawsEveryPixel(settings.format))
            throw ApiError{PUNCTAVO_ERROR_CONFLICT, "a gallery writes the faces' names, which " +
                                                        std::string(banners::formatOf(settings.format).name) +
                                                        " cannot show"};
        const banners::Packing packing = settings.packing();
        const banners::BannerLayout layout = context->layout(o);
        requireWidthFits(layout, packing, o);
        std::vector<banners::GalleryFace> faces;
        // Chooses the font by the family given and takes size, style and the rest from the
        // options, so all outline faces are drawn alike.
        const auto rendererFor = [&](const Text& family) {
            return lineRenderer(chooseFont(context->sources(), o, family), o);
        };
        for (auto& family : context->fonts->families())
            // The others the font option could not choose.
            if (faceNameFits(family)) faces.push_back(banners::outlineFace(std::move(family), rendererFor, packing, layout));
        // The FIGlet fonts after them, the ones that cannot be read left out.
        const figlet::FigLayoutSettings figletSettings = figletLayout(o);
        for (const Text& name : context->figlet.names()) {
            std::shared_ptr<const figlet::FigFont> font;
            // One broken font file does not end the gallery: font stays null and the loop goes on
            // to the next name.
            try {
                font = context->figlet.find(name);
            } catch (const banners::BrokenFigletFont&) {
            }
            if (!font) continue;
            // The font is captured by value, which keeps it alive after this turn of the loop. The
            // rest is captured by reference, which holds because the faces are drawn before this
            // call returns.
            faces.push_back({name, [&, font](std::u32string_view sample, banners::ArtWriter& writer) {
                                 banners::FigletPrinter(font, figletSettings, settings.filters, writer).print(sample);
                             }});
        }
        // One count for the whole gallery and not one for each face.
        LimitedSink limited(sink, o);
        const auto writer = settings.writer(limited, std::nullopt);
        banners::writeGallery(faces, text, *writer);
    });
}

punctavo_status punctavo_export_font(punctavo_context* context, const punctavo_options* options, char** font,
                                     std::size_t* length, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(font, "font");
        // The font file is made in memory as a whole before it is copied out, so a failure leaves
        // both outputs unchanged.
        handOut(exportedFont(context->sources(), OptionReader(options, PUNCTAVO_CALLS_EXPORT)), font, length);
    });
}

punctavo_status punctavo_panel(punctavo_context* context, const char* text, std::size_t length,
                               const punctavo_options* options, char** art, std::size_t* art_length, char** error) {
    return guarded(error, [&] {
        require(context, "context");
        require(art, "art");
        const OptionReader o(options, PUNCTAVO_CALLS_PANEL);
        // Asks for the in-memory limit because the whole panel is gathered in a string below;
        // punctavo_panel_write asks for the streamed one.
        const banners::PanelGrid grid = panelGrid(o, GridLimit::InMemory);
        const ChosenFont font = outlineFont(*context, o);
        StringSink sink;
        // The window's box: plain symbols, every row ended by CR LF.
        banners::WriterSettings windowBox;
        windowBox.lineEnd = kCrLf;
        const auto writer = banners::makeWriter(banners::Format::Text, sink, windowBox);
        // The braces pass no filters. This call has no byte limit either, as max_bytes is not
        // among the options the panel calls read, so the grid's limit is what bounds the art.
        banners::writePanelArt(font.drawing, grid, textArgument(text, length), {}, *writer);
        handOut(sink.take(), art, art_length);
    });
}

punctavo_status punctavo_panel_write(punctavo_context* context, const char* text, std::size_t length,
                                     const punctavo_options* options, punctavo_write_fn write, void* user,
                                     char** error) {
    return written(context, write, user, error, [&](CallbackSink& sink) {
        const OptionReader o(options, PUNCTAVO_CALLS_PANEL_WRITE);
        const banners::PanelGrid grid = panelGrid(o, GridLimit::Streamed);
        const ArtSettings settings = artSettings(o);
        const ChosenFont font = outlineFont(*context, o);
        // Kept in a variable because it is used twice: as the title given to the writer and as the
        // text to draw.
        const Text line = textArgument(text, length);
        const auto writer = settings.writer(sink, line);
        // The rows go to the caller as they are sampled; the last piece is handed over by written
        // once this body returns.
        banners::writePanelArt(font.drawing, grid, line, settings.filters, *writer);
    });
}

}  // extern "C"
