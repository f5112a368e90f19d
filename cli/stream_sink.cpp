#include "cli/stream_sink.h"

#include <algorithm>

namespace punctavo::cli {
namespace {
constexpr std::size_t kFlushBytes = 1 << 16;
}

StreamSink::StreamSink(std::ostream& out, RowWidth rowWidth, std::string lineEnd)
    : out_(out), rowWidth_(std::move(rowWidth)), lineEnd_(std::move(lineEnd)) {
    buffer_.reserve(kFlushBytes + 64);
}

StreamSink::~StreamSink() { flush(); }

void StreamSink::append(const Text& text) {
    if (!rowOpen_) {
        symbolsInRow_ = std::max<std::int64_t>(0, rowWidth_());
        appendsInRow_ = 0;
        rowOpen_ = true;
    }
    if (appendsInRow_ == symbolsInRow_) {
        buffer_ += lineEnd_;
        rowOpen_ = false;
    } else {
        buffer_ += text;
        ++appendsInRow_;
    }
    if (buffer_.size() >= kFlushBytes) flush();
}

void StreamSink::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

}  // namespace punctavo::cli
