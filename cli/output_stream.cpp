#include "cli/output_stream.h"

#include <cerrno>

#include "engine/cp936.h"

namespace punctavo::cli {
namespace {
constexpr std::size_t kWriteBytes = 1 << 16;

// Runs a write on `out`, keeping its errno in `error` should it be the first to fail.
template <typename Write>
void noted(std::ostream& out, int& error, Write write) {
    errno = 0;
    write();
    if (!out.good() && error == 0) error = errno;
}
}  // namespace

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
    noted(out_, error_, [this] { out_.flush(); });
}

void OutputStream::writeGathered() {
    put(gathered_);
    gathered_.clear();
}

void OutputStream::put(std::string_view text) {
    const std::string cp936 = encoding_ == Encoding::Cp936 ? utf8ToCp936(Text(text)).bytes : std::string();
    const std::string_view bytes = encoding_ == Encoding::Cp936 ? std::string_view(cp936) : text;
    noted(out_, error_, [&] { out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

}  // namespace punctavo::cli
