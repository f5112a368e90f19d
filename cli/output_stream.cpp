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
    gathered_ += text;
    if (gathered_.size() >= kWriteBytes) writeGathered();
}

void OutputStream::flush() {
    writeGathered();
    noted(out_, error_, [this] { out_.flush(); });
}

void OutputStream::writeGathered() {
    const auto put = [this](const std::string& bytes) {
        noted(out_, error_, [&] { out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
    };
    if (encoding_ == Encoding::Cp936)
        put(utf8ToCp936(gathered_).bytes);
    else
        put(gathered_);
    gathered_.clear();
}

}  // namespace punctavo::cli
