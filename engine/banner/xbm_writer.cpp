#include "engine/banner/art_writer.h"

namespace punctavo::banners {

void XbmWriter::write(const InkRows& art) {
    // X's own reader takes "static unsigned char", not const.
    out_.write("#define " + name_ + "_width " + std::to_string(art.width) + "\n#define " + name_ + "_height " +
               std::to_string(art.height()) + "\nstatic unsigned char " + name_ + "_bits[] = {\n" +
               hexLines(packed(art, {Scan::Rows, BitOrder::Lsb})) + "};\n");
}

}  // namespace punctavo::banners
