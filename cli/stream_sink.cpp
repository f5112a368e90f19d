/*
 * Collects the composer's symbols and line ends and writes them in blocks of 64 KiB or more,
 * converted to code page 936 when asked.
 */
#include "cli/stream_sink.h"

#include "conversion/cp936.h"

namespace punctavo::cli {
namespace {
constexpr std::size_t kFlushBytes = 1 << 16;
}

StreamSink::StreamSink(std::ostream& out, std::string lineEnd, Encoding encoding)
    : out_(out), lineEnd_(std::move(lineEnd)), encoding_(encoding) {
    // The extra 64 bytes leave room for the piece that crosses the threshold.
    buffer_.reserve(kFlushBytes + 64);
}

// Writes the last partial block, so the stream must outlive this object.
StreamSink::~StreamSink() { flush(); }

void StreamSink::append(const Text& text) {
    buffer_ += text;
    if (buffer_.size() >= kFlushBytes) flush();
}

void StreamSink::endRow() { append(lineEnd_); }

void StreamSink::flush() {
    const auto write = [this](const std::string& bytes) {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    if (encoding_ == Encoding::Cp936)
        write(utf8ToCp936(buffer_));
    else
        write(buffer_);
    buffer_.clear();
}

}  // namespace punctavo::cli
