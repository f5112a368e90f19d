/*
 * Gathers bytes in memory and moves them to a temporary file whenever 64 KiB or more are waiting;
 * a smaller total never opens a file. Draining hands over the file first and the waiting bytes
 * after it, because those were written last.
 */
#include "engine/banner/spool.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace punctavo::banners {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;

[[noreturn]] void fail(int error) {
    throw std::runtime_error(std::string("could not keep the picture in a temporary file: ") + std::strerror(error));
}

}  // namespace

void Spool::write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= kPiece) spill();
}

void Spool::spill() {
    if (!file_) {
        file_.reset(std::tmpfile());
        if (!file_) fail(errno);
    }
    if (std::fwrite(pending_.data(), 1, pending_.size(), file_.get()) != pending_.size()) fail(errno);
    pending_.clear();
}

void Spool::drainTo(ByteSink& out) {
    if (file_) {
        std::rewind(file_.get());
        std::string piece(kPiece, '\0');
        for (std::size_t read; (read = std::fread(piece.data(), 1, piece.size(), file_.get())) > 0;)
            out.write(std::string_view(piece).substr(0, read));
        // fread gives 0 both at the end and on an error; only ferror tells them apart.
        if (std::ferror(file_.get())) fail(errno);
        // Closing a tmpfile deletes it, and the next spill opens a new one.
        file_.reset();
    }
    out.write(pending_);
    pending_.clear();
}

}  // namespace punctavo::banners
