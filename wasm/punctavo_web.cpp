// What the JavaScript module needs beyond the C API: options that name
// themselves in camelCase, font files registered as faces, FIGlet fonts told
// apart, and the heap's use.
#include <emscripten/emscripten.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/figlet/fig_font.h"
#include "engine/registered_faces.h"
#include "punctavo/punctavo.h"

extern "C" {

// New options whose messages spell option names as JavaScript does; null when out of memory.
EMSCRIPTEN_KEEPALIVE punctavo_options* punctavo_web_options_new() {
    punctavo_options* options = nullptr;
    if (punctavo_options_new(&options, nullptr) != PUNCTAVO_OK) return nullptr;
    punctavo_options_set_naming(options, PUNCTAVO_NAMING_CAMEL_CASE, nullptr);
    return options;
}

// Registers the faces of the font file at `path`: one "family\tstyle\tfull name"
// line each (none when the file holds no face), to be freed with free().
EMSCRIPTEN_KEEPALIVE char* punctavo_web_register_font(const char* path) {
    std::string lines;
    for (const auto& face : punctavo::registerFontFile(path))
        lines += face.family + '\t' + face.style + '\t' + face.fullName + '\n';
    return strdup(lines.c_str());
}

// Forgets the faces of the font file at `path`.
EMSCRIPTEN_KEEPALIVE void punctavo_web_unregister_font(const char* path) { punctavo::unregisterFontFile(path); }
// 1 when the bytes hold a FIGlet or TOIlet font (or a ZIP archive of one), told by its signature.
EMSCRIPTEN_KEEPALIVE int punctavo_web_is_figlet_font(const unsigned char* bytes, std::size_t length) {
    return punctavo::figlet::hasFigFontSignature({bytes, length}) ? 1 : 0;
}

// Bytes of the heap in use, for the tests that check calls free what they allocate.
EMSCRIPTEN_KEEPALIVE std::size_t punctavo_web_heap_in_use() { return mallinfo().uordblks; }

}  // extern "C"
