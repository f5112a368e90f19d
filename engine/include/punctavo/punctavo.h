/*
 * Punctavo: dot-matrix text art from any program.
 *
 * Texts in and out are UTF-8; a byte sequence that is not UTF-8 is drawn as
 * U+FFFD. Every call that can fail returns a punctavo_status; on failure it
 * stores nothing in its result arguments and, when `error` is not NULL, sets
 * *error to a one-line message that the caller frees with
 * punctavo_string_free. Every buffer the library returns belongs to the
 * caller and is freed with the function named beside it.
 *
 * A context opens the system's fonts once (fontconfig and FreeType) and
 * keeps the faces it opened for later calls. A context is used by one thread
 * at a time; different contexts may be used by different threads at once.
 *
 * Every function here is there since 1.0 unless it names a later version.
 * Within 1.x the library keeps every function and its meaning; later
 * versions only add functions, options and choices, each marked with the
 * version that brought it.
 */
#ifndef PUNCTAVO_PUNCTAVO_H
#define PUNCTAVO_PUNCTAVO_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define PUNCTAVO_API __attribute__((visibility("default")))
#else
#define PUNCTAVO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum punctavo_status {
    PUNCTAVO_OK = 0,
    PUNCTAVO_ERROR_NULL_ARGUMENT,   /* a pointer that must not be NULL was NULL */
    PUNCTAVO_ERROR_OUT_OF_RANGE,    /* a size, angle, width, row or column count out of range */
    PUNCTAVO_ERROR_UNKNOWN_NAME,    /* an option, alignment, packing, format or colour name not known */
    PUNCTAVO_ERROR_UNKNOWN_FACE,    /* no installed face has that family, generic or style name */
    PUNCTAVO_ERROR_FONT_FILE,       /* a font file that cannot be read or holds no font */
    PUNCTAVO_ERROR_NO_FACE,         /* no installed face can be opened at all */
    PUNCTAVO_ERROR_TOO_LARGE,       /* the art cannot be made at its size: too large to draw or write as an
                                       image, or no art at all for an image */
    PUNCTAVO_ERROR_OUT_OF_MEMORY,
    PUNCTAVO_ERROR_SYSTEM,          /* fontconfig or FreeType could not be set up */
    PUNCTAVO_ERROR_CONFLICT,        /* options that do not go together: a colour with format text, crlf with
                                       html, svg or png, a border with svg or png */
    PUNCTAVO_ERROR_STOPPED,         /* the write function (or, since 1.4, the interrupt function) asked to stop */
    PUNCTAVO_ERROR_WRONG_TYPE       /* since 1.2: a number for an option that takes a text, a colour or a
                                       choice of names */
} punctavo_status;

/* Receives art as it is made: `length` bytes at `bytes`, never part of a
 * symbol, valid only during the call. Returns 0 to go on, anything else to
 * stop: the call that writes then ends with PUNCTAVO_ERROR_STOPPED. */
typedef int (*punctavo_write_fn)(void *user, const char *bytes, size_t length);

/* The version of the header; punctavo_version() gives the library's. */
#define PUNCTAVO_VERSION_MAJOR 1
#define PUNCTAVO_VERSION_MINOR 4
#define PUNCTAVO_VERSION_PATCH 0
#define PUNCTAVO_VERSION_STRING "1.4.0"

/* The face a banner draws with when the font option is unset: a family and
 * style, with faces for Chinese text for the characters it lacks. Where it is
 * not installed, banners draw with the best face for Chinese text, as the
 * panel calls always do. */
#define PUNCTAVO_BANNER_FACE "DejaVu Sans Bold"

/* The library's version, "major.minor.patch"; a static string. */
PUNCTAVO_API const char *punctavo_version(void);

/* A static one-line text saying what a status means. */
PUNCTAVO_API const char *punctavo_status_string(punctavo_status status);
/* The status's name without its prefix, "OK", "UNKNOWN_FACE", ...; NULL for a
 * value that is no status, so that the names can be listed from 0 up.
 * Since 1.2. */
PUNCTAVO_API const char *punctavo_status_name(punctavo_status status);

/* Frees a string the library returned; NULL is allowed. */
PUNCTAVO_API void punctavo_string_free(char *string);

/* ---- Contexts ---------------------------------------------------------- */

typedef struct punctavo_context punctavo_context;

/* Opens a context; close it with punctavo_context_close. */
PUNCTAVO_API punctavo_status punctavo_context_open(punctavo_context **context, char **error);
/* Closes a context and everything it opened; NULL is allowed. Bitmaps and
 * strings it returned stay valid. */
PUNCTAVO_API void punctavo_context_close(punctavo_context *context);

/* Asked as each block of a banner (a line, or the part of one within the
 * width) is drawn: returns 0 to go on, anything else to stop, and the call
 * then ends with PUNCTAVO_ERROR_STOPPED. For a program whose user may stop a
 * long drawing (Ctrl-C) that has no write function to answer, or none yet. */
typedef int (*punctavo_interrupt_fn)(void *user);
/* Sets the function that the context's calls drawing banners in outline
 * fonts ask (punctavo_render, punctavo_draw_banner and _write, the
 * punctavo_banner_* calls, punctavo_draw_runs, punctavo_gallery_write); NULL
 * for none. The punctavo_banner objects opened before keep the one they
 * were opened with. Since 1.4. */
PUNCTAVO_API punctavo_status punctavo_context_set_interrupt(punctavo_context *context, punctavo_interrupt_fn asked,
                                                            void *user, char **error);

/* ---- Faces ------------------------------------------------------------- */

typedef struct punctavo_face_name {
    const char *name;     /* UTF-8 */
    const char *language; /* an RFC 3066 tag such as "zh-tw"; "" when the face does not say */
} punctavo_face_name;

typedef struct punctavo_face {
    const char *family;             /* the name the font option accepts */
    const punctavo_face_name *names; /* every name of the family, localised ones included */
    size_t name_count;
} punctavo_face;

typedef struct punctavo_face_list {
    const punctavo_face *faces; /* sorted by family, each family once */
    size_t count;
} punctavo_face_list;

/* The faces the context can draw with; free the list with punctavo_face_list_free. */
PUNCTAVO_API punctavo_status punctavo_faces(punctavo_context *context, punctavo_face_list **faces, char **error);
PUNCTAVO_API void punctavo_face_list_free(punctavo_face_list *faces);

/* The FIGlet and TOIlet fonts the font option finds by name, each once and
 * sorted, those added with punctavo_add_font first: in the folder
 * $FIGLET_FONTDIR names, among the fonts installed with the library, and in
 * /usr/share/figlet. Each entry's family is the name; it lists no other
 * names. Free the list with punctavo_face_list_free. Since 1.3. */
PUNCTAVO_API punctavo_status punctavo_figlet_fonts(punctavo_context *context, punctavo_face_list **fonts,
                                                   char **error);

/* Adds the font file held in `length` bytes to the context, for the font
 * option to find as `name` from then on, before the installed fonts of that
 * name: a FIGlet or TOIlet font (told by its signature, a ZIP archive holding
 * one too), or else a font file of outline faces. A broken FIGlet font or a
 * file without faces fails with PUNCTAVO_ERROR_FONT_FILE and the reason.
 * Since 1.3. */
PUNCTAVO_API punctavo_status punctavo_add_font(punctavo_context *context, const char *name,
                                               const unsigned char *bytes, size_t length, char **error);

/* ---- Options ----------------------------------------------------------- */

/* What to draw and how: an object that holds a value for each option the
 * library has, each unset (its default) until set. Every call that draws
 * takes one, or NULL for every default, and reads only the options that the
 * table below says it reads. A value is checked when it is set (its form and
 * range) and when a call draws with it (options that do not go together).
 * The options, their kinds, ranges, choices, defaults and help are listed by
 * punctavo_option_count and the punctavo_option_* calls after it.
 * Since 1.0. */
typedef struct punctavo_options punctavo_options;

/* Opens options with every option unset; free them with punctavo_options_free. */
PUNCTAVO_API punctavo_status punctavo_options_new(punctavo_options **options, char **error);
/* A copy of `options` with the same values set. */
PUNCTAVO_API punctavo_status punctavo_options_copy(const punctavo_options *options, punctavo_options **copy,
                                                   char **error);
/* NULL is allowed. */
PUNCTAVO_API void punctavo_options_free(punctavo_options *options);

/* Sets the option `name` from its text, as a user types it: integers in
 * decimal ("80", "-20"), flags as "0" or "1", a choice by its name. The value
 * is read once, here, and kept in its typed form. An unknown name, a value of
 * the wrong form or out of its range fails and leaves the option as it was;
 * an ink or background symbol that does not print (a control character, a
 * character of no width) is out of range. An empty symbol is taken, as the
 * window's boxes take it: the panel draws nothing for it, and the calls that
 * pack cells (banners, bitmaps, runs) fail on it as out of range. */
PUNCTAVO_API punctavo_status punctavo_options_set(punctavo_options *options, const char *name, const char *value,
                                                  char **error);
/* Sets an integer or flag option, or a choice whose names are numbers
 * (color_depth), from a number; any other option fails with
 * PUNCTAVO_ERROR_WRONG_TYPE (PUNCTAVO_ERROR_UNKNOWN_NAME before 1.2). */
PUNCTAVO_API punctavo_status punctavo_options_set_int(punctavo_options *options, const char *name, int64_t value,
                                                      char **error);
/* Returns the option `name` to its default. */
PUNCTAVO_API punctavo_status punctavo_options_unset(punctavo_options *options, const char *name, char **error);
/* The option's value as text: the value set, else its default ("" where the
 * default is none or depends on other options). *is_set (when not NULL) gets
 * 1 when a value was set, 0 otherwise. Free *value with punctavo_string_free. */
PUNCTAVO_API punctavo_status punctavo_options_get(const punctavo_options *options, const char *name, char **value,
                                                  int *is_set, char **error);

/* How the messages of calls made with these options spell option names. */
typedef enum punctavo_naming {
    PUNCTAVO_NAMING_LIBRARY = 0,  /* background_color, as punctavo_options_set takes it */
    PUNCTAVO_NAMING_COMMAND_LINE, /* --background-color */
    PUNCTAVO_NAMING_CAMEL_CASE    /* backgroundColor */
} punctavo_naming;

/* Sets how messages name the options: the options' copies keep it. New
 * options name them as the library does. Since 1.2. */
PUNCTAVO_API punctavo_status punctavo_options_set_naming(punctavo_options *options, punctavo_naming naming,
                                                         char **error);

/* ---- The table of options ----------------------------------------------- */

typedef enum punctavo_option_type {
    PUNCTAVO_OPTION_TEXT = 0, /* any UTF-8 text */
    PUNCTAVO_OPTION_INTEGER,  /* a whole number within the option's range */
    PUNCTAVO_OPTION_FLAG,     /* 0 or 1 */
    PUNCTAVO_OPTION_CHOICE,   /* one of the option's choices */
    PUNCTAVO_OPTION_COLOR     /* a colour: a named colour (the choices), "#rgb", "#rrggbb" and, for color, more */
} punctavo_option_type;

/* The calls that read an option, as bits. */
enum {
    PUNCTAVO_CALLS_RENDER = 1 << 0,     /* punctavo_render */
    PUNCTAVO_CALLS_BANNER = 1 << 1,     /* punctavo_draw_banner, _write, punctavo_banner_*, punctavo_gallery_write */
    PUNCTAVO_CALLS_PACK = 1 << 2,       /* punctavo_pack */
    PUNCTAVO_CALLS_PANEL = 1 << 3,       /* punctavo_panel */
    PUNCTAVO_CALLS_PANEL_WRITE = 1 << 4, /* punctavo_panel_write */
    PUNCTAVO_CALLS_RUNS = 1 << 5,        /* punctavo_draw_runs, since 1.2 */
    PUNCTAVO_CALLS_EXPORT = 1 << 6       /* punctavo_export_font, since 1.4 */
};

/* How many options there are; they are numbered from 0. Since 1.0, as are
 * the calls below, which return NULL or 0 for an index beyond the count. */
PUNCTAVO_API size_t punctavo_option_count(void);
/* The index of the option `name`, or punctavo_option_count() when there is none. */
PUNCTAVO_API size_t punctavo_option_find(const char *name);
/* The option's name, as punctavo_options_set takes it ("background_color"). */
PUNCTAVO_API const char *punctavo_option_name(size_t index);
PUNCTAVO_API punctavo_option_type punctavo_option_type_of(size_t index);
/* An integer's (or flag's) lowest and highest value; returns 0 for other kinds. */
PUNCTAVO_API int punctavo_option_range(size_t index, int64_t *lowest, int64_t *highest);
/* A choice's names, or a colour's named colours. */
PUNCTAVO_API size_t punctavo_option_choice_count(size_t index);
PUNCTAVO_API const char *punctavo_option_choice(size_t index, size_t choice);
/* The default as text; "" where it is none or depends on other options. */
PUNCTAVO_API const char *punctavo_option_default(size_t index);
/* What the value is, for help pages: "N", "POINTS", "FACE". */
PUNCTAVO_API const char *punctavo_option_value_name(size_t index);
/* One line of help. */
PUNCTAVO_API const char *punctavo_option_help(size_t index);
/* Where the option stands among the others: "font", "layout", "output", "panel" or (since 1.4)
 * "export". */
PUNCTAVO_API const char *punctavo_option_group(size_t index);
/* The PUNCTAVO_CALLS_* bits of the calls that read it. */
PUNCTAVO_API unsigned punctavo_option_calls(size_t index);

/* ---- The table of formats ----------------------------------------------- */

/* What a format is, as bits. */
enum {
    PUNCTAVO_FORMAT_TEXT = 1 << 0,        /* UTF-8 text; otherwise bytes that may hold NULs (png) */
    PUNCTAVO_FORMAT_COLOR = 1 << 1,       /* shows color and background_color */
    PUNCTAVO_FORMAT_EVERY_PIXEL = 1 << 2, /* draws every pixel: no pixels packing, ink or background symbols,
                                             or border */
    PUNCTAVO_FORMAT_LINE_ENDS = 1 << 3,   /* ends its lines as crlf says */
    PUNCTAVO_FORMAT_SCALED = 1 << 4       /* since 1.3: draws every pixel as a square of scale pixels */
};

/* The formats the format option names, numbered from 0 in the order of its
 * choices; the calls return NULL or 0 for an index beyond the count. Since 1.2. */
PUNCTAVO_API size_t punctavo_format_count(void);
/* The index of the format `name`, or punctavo_format_count() when there is none. */
PUNCTAVO_API size_t punctavo_format_find(const char *name);
/* Its name, as the format option takes it ("svg"). */
PUNCTAVO_API const char *punctavo_format_name(size_t index);
/* The usual file name extension, without the dot ("svg"). */
PUNCTAVO_API const char *punctavo_format_extension(size_t index);
/* The media type of a file of it ("image/svg+xml"). */
PUNCTAVO_API const char *punctavo_format_media_type(size_t index);
/* One line of help. */
PUNCTAVO_API const char *punctavo_format_help(size_t index);
/* The PUNCTAVO_FORMAT_* bits. */
PUNCTAVO_API unsigned punctavo_format_traits(size_t index);

/* ---- Bitmaps ----------------------------------------------------------- */

/* One byte per pixel, row-major, top row first: ink[y * width + x] is 1 for
 * an ink pixel and 0 for any other. */
typedef struct punctavo_bitmap {
    int32_t width;
    int32_t height;
    uint8_t *ink; /* width * height bytes; NULL when either is 0 */
} punctavo_bitmap;

/* The text's ink pixels as punctavo-cli prints them with --pixels full, one
 * pixel per symbol: every line (lines end at CR, LF or CR LF) wrapped into
 * blocks no wider than the width option's pixels, each block aligned, the blocks
 * one under the other with one blank pixel row between them. Reads the
 * options of PUNCTAVO_CALLS_RENDER. Free the bitmap with punctavo_bitmap_free. */
PUNCTAVO_API punctavo_status punctavo_render(punctavo_context *context, const char *text, size_t length,
                                             const punctavo_options *options, punctavo_bitmap **bitmap,
                                             char **error);
/* Frees a bitmap punctavo_render returned; NULL is allowed. */
PUNCTAVO_API void punctavo_bitmap_free(punctavo_bitmap *bitmap);

/* A bitmap (any, also one the caller filled, of at most 2^30 pixels, a row
 * or a column of none counting as one pixel wide) as art: its cells packed as
 * the pixels option says and written in the format option's format. Reads the
 * options of PUNCTAVO_CALLS_PACK.
 * *art is NUL-terminated; *length (when not NULL) gets its length without
 * the NUL. Free it with punctavo_string_free. */
PUNCTAVO_API punctavo_status punctavo_pack(const punctavo_bitmap *bitmap, const punctavo_options *options,
                                           char **art, size_t *length, char **error);

/* ---- Banners: exactly what punctavo-cli prints --------------------------- */

/* The whole banner of a text, as `punctavo-cli` with the same options prints
 * it; an html page and an svg carry the text as their title and text
 * alternative. Reads the options of PUNCTAVO_CALLS_BANNER. Free *art with
 * punctavo_string_free. */
PUNCTAVO_API punctavo_status punctavo_draw_banner(punctavo_context *context, const char *text, size_t length,
                                             const punctavo_options *options, char **art, size_t *art_length,
                                             char **error);

/* The same banner handed to `write` piece by piece as it is made, so that
 * the art of a text of any length never has to be held whole; once `write`
 * asks to stop, nothing more is written and the call ends with
 * PUNCTAVO_ERROR_STOPPED after the text is laid out. */
PUNCTAVO_API punctavo_status punctavo_draw_banner_write(punctavo_context *context, const char *text, size_t length,
                                                        const punctavo_options *options, punctavo_write_fn write,
                                                        void *user, char **error);

/* A gallery of the faces, handed to `write` as it is made: every face's
 * family on a row of its own, then `sample` drawn in that face as a banner
 * with the options (their font ignored), one blank row between faces; faces
 * the font option cannot name are left out. Reads the options of
 * PUNCTAVO_CALLS_BANNER; svg and png, which cannot show the names, are a
 * conflict. */
PUNCTAVO_API punctavo_status punctavo_gallery_write(punctavo_context *context, const char *sample, size_t length,
                                                    const punctavo_options *options, punctavo_write_fn write,
                                                    void *user, char **error);

/* A banner written piece by piece, as punctavo-cli prints its standard
 * input line by line (an html page or an svg without the text as title):
 * open it, add texts, finish it, close it. Each call
 * returns the art it completes (possibly empty). Each text is laid out on its
 * own (without a width, its blocks align within its own widest block), one
 * blank row between its blocks and those before. max_pixels and max_bytes
 * bound the art each call returns, unless the format holds the whole art
 * until the end (a format that draws every pixel): then they bound it whole.
 * The banner keeps what it needs of the options, and uses the context: close
 * it before the context. */
typedef struct punctavo_banner punctavo_banner;

PUNCTAVO_API punctavo_status punctavo_banner_open(punctavo_context *context, const punctavo_options *options,
                                                  punctavo_banner **banner, char **error);
PUNCTAVO_API punctavo_status punctavo_banner_add(punctavo_banner *banner, const char *text, size_t length,
                                                 char **art, size_t *art_length, char **error);
/* Adds part of a line: the line goes on with the next part until a part
 * with `ends_line` set to 1, so that a line of any length can be added as it
 * is read; only the open block and one word of it are held. A line break
 * inside `text` ends a line there (keep a CR LF pair in one part), and each
 * part holds whole UTF-8 characters. Returns the art it completes, possibly
 * empty; without a width a line's blocks come once the line has ended (with
 * the option paragraph, once the paragraph has). */
PUNCTAVO_API punctavo_status punctavo_banner_add_part(punctavo_banner *banner, const char *text, size_t length,
                                                      int ends_line, char **art, size_t *art_length, char **error);
/* What the format writes after the last text (a paragraph still open, the end
 * of an HTML page, the whole of an SVG). Nothing can be added afterwards. */
PUNCTAVO_API punctavo_status punctavo_banner_finish(punctavo_banner *banner, char **art, size_t *art_length,
                                                    char **error);
/* The same, handed to `write` a piece at a time as it is made: an SVG of any
 * size is then never held in memory whole. Since 1.1. */
PUNCTAVO_API punctavo_status punctavo_banner_finish_write(punctavo_banner *banner, punctavo_write_fn write,
                                                          void *user, char **error);
/* NULL is allowed. */
PUNCTAVO_API void punctavo_banner_close(punctavo_banner *banner);

/* ---- Banners as runs of cells ------------------------------------------- */

/* A run of cells of one row that look alike: the same kind (ink or not) and
 * the same colours. */
typedef struct punctavo_run {
    const char *text;          /* the cells' symbols, UTF-8, `length` bytes (no NUL after them) */
    size_t length;
    uint32_t color;            /* the ink's colour as 0xRRGGBB, when has_color is 1 */
    uint32_t background_color; /* the colour behind the cells as 0xRRGGBB, when has_background_color is 1 */
    uint8_t ink;               /* 1 for cells with ink, 0 for background cells and blank columns */
    uint8_t has_color;
    uint8_t has_background_color;
} punctavo_run;

typedef struct punctavo_art_row {
    const punctavo_run *runs; /* left to right; NULL when count is 0 */
    size_t count;
} punctavo_art_row;

typedef struct punctavo_art_runs {
    const punctavo_art_row *rows; /* top to bottom; NULL when count is 0 */
    size_t count;
} punctavo_art_runs;

/* The banner punctavo_draw_banner draws as format ansi, as rows of runs
 * instead of bytes: each run's symbols with its colours in 24-bit, so that a
 * page or a terminal library can show the art in its own way. Blank columns
 * (a block's indent, a shorter row's end) are runs of spaces without ink.
 * Reads the options of PUNCTAVO_CALLS_RUNS. Free *runs with
 * punctavo_art_runs_free. Since 1.2. */
PUNCTAVO_API punctavo_status punctavo_draw_runs(punctavo_context *context, const char *text, size_t length,
                                                const punctavo_options *options, punctavo_art_runs **runs,
                                                char **error);
/* NULL is allowed. Since 1.2. */
PUNCTAVO_API void punctavo_art_runs_free(punctavo_art_runs *runs);

/* ---- Fonts for displays ------------------------------------------------- */

/* The characters of the chars option drawn in the options' outline face at
 * pixel_size (1 to 127) as a whole font file for a microcontroller's display,
 * in the export_font option's layout: gfx, a C header of PROGMEM arrays in
 * the GFXfont layout of Arduino display libraries (which declare GFXglyph and
 * GFXfont), the font named by the name option (by default the family's
 * letters and digits and the size, "DejaVuSansMono12px"); or bdf, an X BDF
 * font. A character the face lacks fails with PUNCTAVO_ERROR_CONFLICT, the
 * message listing them, unless allow_missing leaves it out; so does a FIGlet
 * font. A list that cannot be read, a pixel size unset or beyond 127, and a
 * font beyond the GFX layout's 8- and 16-bit fields fail with
 * PUNCTAVO_ERROR_OUT_OF_RANGE. Reads the options of PUNCTAVO_CALLS_EXPORT.
 * *font is NUL-terminated text; *length (when not NULL) gets its length.
 * Free it with punctavo_string_free. Since 1.4. */
PUNCTAVO_API punctavo_status punctavo_export_font(punctavo_context *context, const punctavo_options *options,
                                                  char **font, size_t *length, char **error);

/* ---- The window's job -------------------------------------------------- */

/* The art the window's draw button makes: the text written at (3, 1) on the
 * 270 x 78 panel in the options' font, sampled from (1, 1) on a grid of
 * `rows` by `columns` pixels (at most 100000 each and 16777216 cells), `ink`
 * for every ink pixel and `background` for any other, every row ended by CR
 * LF. Reads the options of PUNCTAVO_CALLS_PANEL. Free *art with
 * punctavo_string_free. */
PUNCTAVO_API punctavo_status punctavo_panel(punctavo_context *context, const char *text, size_t length,
                                            const punctavo_options *options, char **art, size_t *art_length,
                                            char **error);

/* The same job written as art, handed to `write` as it is sampled so that no
 * grid is too large to draw: rows and columns need 0 or more and have no
 * other limit. The cells are written in the format option's format: text
 * and ansi rows end with LF, or CR LF with crlf; ansi, html, svg and png take
 * the colours, and an html page or an svg carries the text as its title.
 * Reads the options of PUNCTAVO_CALLS_PANEL_WRITE. */
PUNCTAVO_API punctavo_status punctavo_panel_write(punctavo_context *context, const char *text, size_t length,
                                                  const punctavo_options *options, punctavo_write_fn write,
                                                  void *user, char **error);

#ifdef __cplusplus
}
#endif

#endif /* PUNCTAVO_PUNCTAVO_H */
