#pragma once
// Standard output for the art: UTF-8 texts in, bytes in the chosen encoding
// out, gathered into large writes so that huge art never has to fit in memory.
// The library hands it whole symbols, so a write never splits a character.
#include <ostream>
#include <string>
#include <string_view>

#include "engine/text.h"

namespace punctavo::cli {

// The bytes standard input is read in and the art is written in.
enum class Encoding { Utf8, Cp936 };

class OutputStream {
public:
    OutputStream(std::ostream& out, Encoding encoding);

    void write(std::string_view text);
    // Hands everything gathered to the stream and flushes it, so that an
    // interactive user sees it now; a failed write shows as !good().
    void flush();
    bool good() const { return out_.good(); }
    // The errno of the first write that failed, 0 where none did or none was given.
    int error() const { return error_; }

private:
    void writeGathered();
    // Writes in the chosen encoding.
    void put(std::string_view text);

    std::ostream& out_;
    Encoding encoding_;
    Text gathered_;
    int error_ = 0;
};

}  // namespace punctavo::cli
