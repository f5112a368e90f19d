#include "cli/output_stream.h"

#include "engine/cp936.h"

namespace punctavo::cli {
namespace {
constexpr std::size_t kWriteBytes = 1 << 16;
}

OutputStream::OutputStream(std::ostream& out, Encoding encoding) : out_(out), encoding_(encoding) {
    gathered_.reserve(kWriteBytes + 64);
}

void OutputStream::write(std::string_view text) {
    // The library hands its art over in large pieces already: such a piece goes on without another copy.
    if (gathered_.empty() && text.size() >= kWriteBytes) return put(text);
    gathered_ += text;
    if (gathered_.size() >= kWriteBytes) writeGathered();
}

void OutputStream::flush() {
    writeGathered();
    out_.flush();
}

void OutputStream::writeGathered() {
    put(gathered_);
    gathered_.clear();
}

void OutputStream::put(std::string_view text) {
    if (encoding_ == Encoding::Cp936) {
        const std::string bytes = utf8ToCp936(Text(text)).bytes;
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace punctavo::cli
