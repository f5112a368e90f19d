#include "cli/input_reader.h"

#include <cerrno>

#include "cli/failure.h"

namespace punctavo::cli {
namespace {

constexpr std::streamsize kPartBytes = 4096;

// How many bytes at the start of `bytes` are whole characters.
std::size_t wholeCharacters(const std::string& bytes, Encoding encoding) {
    if (encoding == Encoding::Cp936) {
        // A lead byte (0x81 to 0xFE) starts a two-byte character.
        std::size_t end = 0;
        while (end < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[end]);
            const std::size_t length = byte >= 0x81 && byte <= 0xFE ? 2 : 1;
            if (end + length > bytes.size()) break;
            end += length;
        }
        return end;
    }
    // UTF-8: the last character is cut when its lead byte promises more bytes than follow it.
    std::size_t lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 4 && (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0) return bytes.size();
    const auto byte = static_cast<unsigned char>(bytes[lead - 1]);
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return bytes.size() - (lead - 1) < length ? lead - 1 : bytes.size();
}

// A read error (standard input is a folder, a device fails) sets badbit:
// the stream takes it for the end of the input otherwise. errno, cleared
// before each read, holds the system's reason.
void checkRead(const std::istream& in) {
    if (in.bad()) throw systemFailure("could not read standard input", errno);
}

}  // namespace

std::string wholeInput(std::istream& in) {
    std::string text;
    char buffer[1 << 16];
    errno = 0;
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        errno = 0;
    }
    checkRead(in);
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    return text;
}

InputReader::InputReader(std::istream& in, Encoding encoding) : in_(in), encoding_(encoding) {}

bool InputReader::next(Text& part, bool& endsLine) {
    char buffer[kPartBytes];
    errno = 0;
    in_.getline(buffer, kPartBytes);
    checkRead(in_);
    const std::streamsize read = in_.gcount();
    // A full buffer without a line end sets failbit: the line goes on.
    const bool full = in_.fail() && !in_.eof() && read == kPartBytes - 1;
    if (full) in_.clear();
    if (read == 0 && carried_.empty()) return false;
    endsLine = !full;

    std::string bytes = carried_ + std::string(buffer, static_cast<std::size_t>(read - (in_.eof() || full ? 0 : 1)));
    carried_.clear();
    if (endsLine) {
        if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    } else {
        const std::size_t whole = wholeCharacters(bytes, encoding_);
        carried_ = bytes.substr(whole);
        bytes.resize(whole);
    }
    part = decodeInput(bytes, encoding_);
    return true;
}

bool InputReader::waiting() const { return in_.rdbuf()->in_avail() > 0; }

}  // namespace punctavo::cli
