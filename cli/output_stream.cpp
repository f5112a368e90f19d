/*
 * Gathers UTF-8 text until 64 KiB are waiting, then hands it to the stream in one block, converted
 * first when code page 936 is chosen.
 */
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
    gathered_ += text;
    if (gathered_.size() >= kWriteBytes) writeGathered();
}

// Text that stays below the threshold leaves only here, so writing must end with this call.
void OutputStream::flush() {
    writeGathered();
    out_.flush();
}

void OutputStream::writeGathered() {
    const auto put = [this](const std::string& bytes) {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    if (encoding_ == Encoding::Cp936)
        put(utf8ToCp936(gathered_).bytes);
    else
        put(gathered_);
    gathered_.clear();
}

}  // namespace punctavo::cli
