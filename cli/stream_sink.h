#pragma once
// Writes the composer's art straight to a stream, so a huge grid never has
// to fit in memory, with the line ending the user asked for.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "conversion/composer.h"

namespace punctavo::cli {

class StreamSink : public OutputSink {
public:
    // Asked at the start of every row how many symbols the row holds; the
    // composer's line break follows them and is written as `lineEnd`.
    using RowWidth = std::function<std::int64_t()>;
    StreamSink(std::ostream& out, RowWidth rowWidth, std::string lineEnd);
    ~StreamSink() override;

    void clear() override {}
    void append(const Text& text) override;
    void flush();

private:
    std::ostream& out_;
    RowWidth rowWidth_;
    bool rowOpen_ = false;
    std::int64_t symbolsInRow_ = 0;
    std::int64_t appendsInRow_ = 0;
    std::string lineEnd_;
    std::string buffer_;
};

}  // namespace punctavo::cli
