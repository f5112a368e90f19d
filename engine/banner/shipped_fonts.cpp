#include "engine/banner/shipped_fonts.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <sys/auxv.h>
#endif

#include <system_error>

namespace punctavo::banners {
namespace {

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__
fs::path findFolder() { return "/figlet"; }
#else
// The file holding this code: /proc/self/exe when it is the program (whose
// name dladdr gives as argv[0]), else the shared library dladdr names.
fs::path findFolder() {
    Dl_info self{};
    Dl_info program{};
    if (dladdr(reinterpret_cast<void*>(&findFolder), &self) == 0 || self.dli_fname == nullptr) return {};
    const auto* programHeaders = reinterpret_cast<const void*>(getauxval(AT_PHDR));
    const bool inProgram = programHeaders != nullptr && dladdr(programHeaders, &program) != 0 &&
                           program.dli_fbase == self.dli_fbase;
    std::error_code error;
    const fs::path file = fs::canonical(inProgram ? "/proc/self/exe" : self.dli_fname, error);
    if (error) return {};
    return (file.parent_path() / (inProgram ? PUNCTAVO_FIGLET_FROM_PROGRAM : PUNCTAVO_FIGLET_FROM_LIBRARY))
        .lexically_normal();
}
#endif

}  // namespace

const fs::path& shippedFigletFolder() {
    static const fs::path folder = findFolder();
    return folder;
}

}  // namespace punctavo::banners
