#pragma once
// Where the writers put the art: UTF-8 bytes, whole symbols at a time.
#include <string_view>

namespace punctavo::banners {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(std::string_view utf8) = 0;
};

}  // namespace punctavo::banners
