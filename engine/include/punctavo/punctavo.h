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
    PUNCTAVO_ERROR_UNKNOWN_NAME,    /* an alignment, packing, format or colour name not known */
    PUNCTAVO_ERROR_UNKNOWN_FACE,    /* no installed face has that family, generic or style name */
    PUNCTAVO_ERROR_FONT_FILE,       /* a font file that cannot be read or holds no font */
    PUNCTAVO_ERROR_NO_FACE,         /* no installed face can be opened at all */
    PUNCTAVO_ERROR_TOO_LARGE,       /* the text is too large to draw */
    PUNCTAVO_ERROR_OUT_OF_MEMORY,
    PUNCTAVO_ERROR_SYSTEM,          /* fontconfig or FreeType could not be set up */
    PUNCTAVO_ERROR_CONFLICT,        /* options that do not go together: a colour with format text, crlf with
                                       html, svg or png, a border with svg or png */
    PUNCTAVO_ERROR_STOPPED          /* the write function asked to stop */
} punctavo_status;

/* Receives art as it is made: `length` bytes at `bytes`, never part of a
 * symbol, valid only during the call. Returns 0 to go on, anything else to
 * stop: the call that writes then ends with PUNCTAVO_ERROR_STOPPED. */
typedef int (*punctavo_write_fn)(void *user, const char *bytes, size_t length);

/* The library's version, "major.minor.patch"; a static string. */
PUNCTAVO_API const char *punctavo_version(void);

/* Frees a string the library returned; NULL is allowed. */
PUNCTAVO_API void punctavo_string_free(char *string);

/* ---- Contexts ---------------------------------------------------------- */

typedef struct punctavo_context punctavo_context;

/* Opens a context; close it with punctavo_context_close. */
PUNCTAVO_API punctavo_status punctavo_context_open(punctavo_context **context, char **error);
/* Closes a context and everything it opened; NULL is allowed. Bitmaps and
 * strings it returned stay valid. */
PUNCTAVO_API void punctavo_context_close(punctavo_context *context);

/* ---- Faces ------------------------------------------------------------- */

typedef struct punctavo_face_name {
    const char *name;     /* UTF-8 */
    const char *language; /* an RFC 3066 tag such as "zh-tw"; "" when the face does not say */
} punctavo_face_name;

typedef struct punctavo_face {
    const char *family;             /* the name options.font accepts */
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

/* ---- Options ----------------------------------------------------------- */

/* The units of options.size; the field is a plain integer, so that any value
 * a caller stores in it is one the library can check. */
enum {
    PUNCTAVO_POINTS = 0, /* points at a standard 96 dpi screen */
    PUNCTAVO_PIXELS = 1  /* the character (em) height in pixels */
};

/* What to draw and how. Fill it with punctavo_options_init, then change what
 * you need; a NULL text field stands for its default. Each call reads only
 * the fields it names. */
typedef struct punctavo_options {
    /* The font. `font` is an installed family ("DejaVu Sans"), a generic
     * name ("monospace", "sans-serif", "serif"), a style name ("DejaVu Sans
     * Bold") or the path of a font file; NULL: the window's default face. */
    const char *font;
    int32_t size; /* 0: the default 14-pixel characters; else 1 to 1638 points or 1 to 2048 pixels */
    int32_t size_unit; /* PUNCTAVO_POINTS (default) or PUNCTAVO_PIXELS */
    int bold, italic, underline, strikeout; /* 0 or 1 */
    int32_t angle; /* tenths of a degree, counter-clockwise, -3600 to 3600 */

    /* The banner (punctavo_render, punctavo_draw_banner, punctavo_banner_*). A line wider than
     * `width` wraps at spaces into blocks, each block aligned within the
     * width (or, with no limit, within the widest block). */
    int32_t width;     /* pixels for a bitmap, terminal columns for a banner; 0 for no limit; at most 1000000 */
    const char *align; /* "left" (default), "center" (or "centre") or "right" */

    /* The art (punctavo_pack, punctavo_draw_banner, punctavo_banner_*, punctavo_panel). */
    /* Pixels per symbol: "full" (one symbol per pixel), "half" (1 x 2),
     * "quadrant" (2 x 2) or "braille" (2 x 4); default "half", or "full"
     * when `ink` or `background` is set. */
    const char *pixels;
    const char *ink;        /* the symbol of an ink pixel in "full" and in the panel job; default "**" */
    const char *background; /* the symbol of any other pixel; default as many spaces as the ink is wide (two in the panel job) */
    const char *format;     /* "text", "ansi", "html", "svg" or "png" (both every pixel a square, `pixels`,
                               `ink` and `background` ignored); default "text", or "ansi" when `color` or
                               `background_color` is set. png is binary and holds NUL bytes: read the art's
                               length, not up to its first NUL */
    const char *color;      /* ansi, html, svg, png: a CSS colour name, "#rgb", "#rrggbb", "rainbow" or
                               "FROM:TO", a gradient across each block's columns; NULL: none (black in html,
                               svg and png) */
    int crlf;               /* text and ansi: 1 ends lines with CR LF instead of LF */

    /* The window's panel job (punctavo_panel): 0 to 100000 each, at most
     * 16777216 cells in all. */
    int32_t rows;    /* default 30 */
    int32_t columns; /* default 50 */

    int32_t spacing;          /* banner: pixels more (negative: fewer) between characters, -2048 to 2048; default 0 */
    int border;               /* art: 1 draws a frame of box symbols round each block (not in svg and png) */
    int flip, flop;           /* banner: 1 mirrors each block left to right (flip), upside down (flop) */
    int32_t ambiguous_width;  /* art: the terminal columns of the block symbols and the other East Asian
                                 ambiguous symbols, 1 (default) or 2; the width and the default background
                                 count them so */
    const char *background_color; /* ansi, html, svg, png: the colour of the background cells, the page or the
                                     picture: a colour name, "#rgb" or "#rrggbb"; NULL: none (white in html);
                                     like `color` it asks for ansi when `format` is NULL */
    int32_t color_depth;      /* ansi: 24 (24-bit colour), 256 or 16 colours; 0 stands for 24 */
    int32_t scale;            /* svg and png: screen pixels per art pixel, 1 to 1024; default 8; other formats
                                 ignore it */
} punctavo_options;

/* Sets every field to its default. */
PUNCTAVO_API void punctavo_options_init(punctavo_options *options);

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
 * blocks no wider than options->width pixels, each block aligned, the blocks
 * one under the other with one blank pixel row between them. Reads the font
 * and banner fields. Free the bitmap with punctavo_bitmap_free. */
PUNCTAVO_API punctavo_status punctavo_render(punctavo_context *context, const char *text, size_t length,
                                             const punctavo_options *options, punctavo_bitmap **bitmap,
                                             char **error);
/* Frees a bitmap punctavo_render returned; NULL is allowed. */
PUNCTAVO_API void punctavo_bitmap_free(punctavo_bitmap *bitmap);

/* A bitmap (any, also one the caller filled, of at most 2^30 pixels) as
 * art: its cells packed by options->pixels and written as options->format.
 * Reads the art fields.
 * *art is NUL-terminated; *length (when not NULL) gets its length without
 * the NUL. Free it with punctavo_string_free. */
PUNCTAVO_API punctavo_status punctavo_pack(const punctavo_bitmap *bitmap, const punctavo_options *options,
                                           char **art, size_t *length, char **error);

/* ---- Banners: exactly what punctavo-cli prints --------------------------- */

/* The whole banner of a text, as `punctavo-cli` with the same options prints
 * it; an html page and an svg carry the text as their title and text
 * alternative. Reads the font, banner and art fields. Free *art with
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
 * options.font cannot name are left out. Reads the font, banner and art
 * fields; svg and png, which cannot show the names, are a conflict. */
PUNCTAVO_API punctavo_status punctavo_gallery_write(punctavo_context *context, const char *sample, size_t length,
                                                    const punctavo_options *options, punctavo_write_fn write,
                                                    void *user, char **error);

/* A banner written piece by piece, as punctavo-cli prints its standard
 * input line by line (an html page or an svg without the text as title):
 * open it, add texts, finish it, close it. Each call
 * returns the art it completes (possibly empty). Each text is laid out on its
 * own (without a width, its blocks align within its own widest block), one
 * blank row between its blocks and those before. The banner keeps what it
 * needs of the options, and uses the context: close it before the context. */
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
 * empty; without a width a line's blocks come once the line has ended. */
PUNCTAVO_API punctavo_status punctavo_banner_add_part(punctavo_banner *banner, const char *text, size_t length,
                                                      int ends_line, char **art, size_t *art_length, char **error);
/* What the format writes after the last text (the end of an HTML page, the
 * whole of an SVG). Nothing can be added afterwards. */
PUNCTAVO_API punctavo_status punctavo_banner_finish(punctavo_banner *banner, char **art, size_t *art_length,
                                                    char **error);
/* NULL is allowed. */
PUNCTAVO_API void punctavo_banner_close(punctavo_banner *banner);

/* ---- The window's job -------------------------------------------------- */

/* The art the window's draw button makes: the text written at (3, 1) on the
 * 270 x 78 panel in the options' font, sampled from (1, 1) on a grid of
 * options->rows by options->columns pixels, options->ink for every ink pixel
 * and options->background for any other, every row ended by CR LF. Reads the
 * font fields, rows, columns, ink and background. Free *art with
 * punctavo_string_free. */
PUNCTAVO_API punctavo_status punctavo_panel(punctavo_context *context, const char *text, size_t length,
                                            const punctavo_options *options, char **art, size_t *art_length,
                                            char **error);

/* The same job written as art, handed to `write` as it is sampled so that no
 * grid is too large to draw: rows and columns need 0 or more and have no
 * other limit. The cells are written in options->format: text and ansi rows
 * end with LF, or CR LF with options->crlf; ansi, html, svg and png take the
 * colours, and an html page or an svg carries the text as its title. Reads
 * the fields punctavo_panel reads and format, color, background_color,
 * color_depth, crlf and scale. */
PUNCTAVO_API punctavo_status punctavo_panel_write(punctavo_context *context, const char *text, size_t length,
                                                  const punctavo_options *options, punctavo_write_fn write,
                                                  void *user, char **error);

#ifdef __cplusplus
}
#endif

#endif /* PUNCTAVO_PUNCTAVO_H */
