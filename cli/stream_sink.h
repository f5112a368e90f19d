#pragma once
// Writes the composer's art straight to a stream, so a huge grid never has
// to fit in memory, with the line end and the encoding the user asked for.
#include <ostream>
#include <string>

#include "cli/options.h"
#include "conversion/composer.h"

namespace punctavo::cli {

class StreamSink : public OutputSink {
public:
    StreamSink(std::ostream& out, std::string lineEnd, Encoding encoding);
    ~StreamSink() override;

    void clear() override {}
    void append(const Text& text) override;
    void endRow() override;
    void flush();

private:
    std::ostream& out_;
    std::string lineEnd_;
    Encoding encoding_;
    Text buffer_;  // whole symbols and line ends, never part of a character
};

}  // namespace punctavo::cli
