#include "engine/banner/spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace punctavo::banners {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;

// `in`: " in 'folder'" where the file could not be made.
[[noreturn]] void fail(int error, const std::string& in = "") {
    throw std::runtime_error("could not keep the picture in a temporary file" + in + ": " +
                             std::generic_category().message(error));
}

// A file in $TMPDIR (else /tmp) that no name leads to: it is removed at once
// and gone once it is closed.
std::FILE* unnamedFile() {
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string folder = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
    std::string path = folder + "/punctavo-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) fail(errno, " in '" + folder + "'");
    unlink(path.c_str());
    std::FILE* file = fdopen(fd, "w+b");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        fail(error);
    }
    return file;
}

}  // namespace

void Spool::write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= kPiece) spill();
}

void Spool::spill() {
    if (!file_) file_.reset(unnamedFile());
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
