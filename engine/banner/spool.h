#pragma once
// Bytes set aside in a temporary file until they are read back once: any
// amount of them in a little memory.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/banner/byte_sink.h"

namespace punctavo::banners {

class Spool {
public:
    void write(std::string_view bytes);
    // Hands everything written so far to `out`, a piece at a time, and starts empty again.
    void drainTo(ByteSink& out);

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    void spill();

    std::string pending_;
    std::unique_ptr<std::FILE, Close> file_;
};

}  // namespace punctavo::banners
