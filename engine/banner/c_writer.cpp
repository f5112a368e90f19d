/*
 * Writes the art as a complete C header in one write() call, with name_ as the array's name and,
 * in capitals, as the prefix of its macros.
 */
#include <algorithm>
#include <cctype>

#include "engine/banner/art_writer.h"

namespace punctavo::banners {

void CWriter::write(const InkRows& art) {
    std::string macro = name_;
    // The unsigned char parameter matters: toupper is undefined for most negative values.
    std::transform(macro.begin(), macro.end(), macro.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string width = std::to_string(art.width), height = std::to_string(art.height());
    out_.write("/* " + width + " x " + height + " pixels, 1 for ink: " + layoutWords(art, layout_) + ". */\n" +
               "#ifndef " + macro + "_H\n#define " + macro + "_H\n\n#include <stdint.h>\n\n" +  //
               "#define " + macro + "_WIDTH " + width + "\n#define " + macro + "_HEIGHT " + height + "\n\n" +
               "static const uint8_t " + name_ + "[] = {\n" + hexLines(packed(art, layout_)) + "};\n\n#endif\n");
}

}  // namespace punctavo::banners
