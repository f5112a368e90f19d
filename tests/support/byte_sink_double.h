// A byte sink that keeps every byte written to it, for tests of the art writers.
#pragma once

#include <string>
#include <string_view>

#include "engine/banner/byte_sink.h"

namespace punctavo::banners {

class KeptBytes : public ByteSink {
public:
    void write(std::string_view utf8) override { bytes += utf8; }
    std::string bytes;
};

}  // namespace punctavo::banners
