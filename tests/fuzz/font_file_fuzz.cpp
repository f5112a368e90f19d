// Arbitrary bytes as a font file, named by the library's font option and by
// punctavo-cli's --font: art, or a status and a message (one line and exit
// status 1 or 2 from punctavo-cli), never a crash.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/run.h"
#include "punctavo/punctavo.h"

namespace {

// Latin, CJK, right-to-left and combining text, so that the face and its fallbacks are both asked.
constexpr const char* kText = "Ag\xE4\xB8\xAD \xD7\x90\xD7\x91 e\xCC\x81";
// Every so many inputs the context is opened anew: it keeps what it learnt of each file it was given.
constexpr unsigned kInputsPerContext = 4096;

std::filesystem::path folder() {
    std::string name = (std::filesystem::temp_directory_path() / "punctavo-font-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    return name;
}

punctavo_context* opened() {
    punctavo_context* context = nullptr;
    if (punctavo_context_open(&context, nullptr) != PUNCTAVO_OK) std::abort();
    return context;
}

void check(punctavo_status status, const char* art, char* error) {
    if (status == PUNCTAVO_OK ? art == nullptr : error == nullptr || *error == '\0') std::abort();
    punctavo_string_free(error);
}

void drawInLibrary(punctavo_context* context, const std::string& path, bool styled) {
    punctavo_options* options = nullptr;
    if (punctavo_options_new(&options, nullptr) != PUNCTAVO_OK) std::abort();
    if (punctavo_options_set(options, "font", path.c_str(), nullptr) != PUNCTAVO_OK) std::abort();
    // Synthesised bold and slant and a turned baseline take the outline, not a bitmap strike.
    for (const char* flag : {"bold", "italic"})
        if (punctavo_options_set_int(options, flag, styled, nullptr) != PUNCTAVO_OK) std::abort();
    if (punctavo_options_set_int(options, "angle", styled ? 300 : 0, nullptr) != PUNCTAVO_OK) std::abort();
    char* art = nullptr;
    char* error = nullptr;
    check(punctavo_draw_banner(context, kText, std::strlen(kText), options, &art, nullptr, &error), art, error);
    punctavo_string_free(art);
    punctavo_options_free(options);
}

void drawInCli(const std::string& path) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = punctavo::cli::runCli({"--font", path, "--size", "9", kText}, in, out, err);
    // A face whose glyphs have no ink draws an empty banner.
    if (status == 0 ? !err.str().empty() : (status != 1 && status != 2) || err.str().find('\n') != err.str().size() - 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path files = folder();
    static punctavo_context* context = nullptr;
    static unsigned inputs = 0;
    if (inputs % kInputsPerContext == 0) {
        punctavo_context_close(context);
        context = opened();
    }
    // A path of its own for each input: faces are cached by path, and an earlier file must not stand in for this one.
    const std::string path = (files / (std::to_string(inputs++) + ".ttf")).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    drawInLibrary(context, path, false);
    drawInLibrary(context, path, true);
    drawInCli(path);
    std::filesystem::remove(path);
    return 0;
}
