/*
 * Reads a ZIP archive's first member from the local header at the very start, without consulting
 * the central directory. The header is checked and decoded first, then the data behind it is
 * either copied or run through zlib. A failure leaves bytes unset and puts the reason in problem.
 */
#include "engine/figlet/fig_zip.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace punctavo::figlet {
namespace {

// The local file header that opens a ZIP archive's first member.
constexpr std::size_t headerSize = 30;
constexpr unsigned stored = 0, deflated = 8;
constexpr unsigned sizeFollowsData = 1 << 3;

unsigned little16(std::span<const unsigned char> bytes, std::size_t at) {
    // Least significant byte first: 0x34 0x12 reads as 0x1234. The caller must have made sure that
    // at + 1 lies inside the span.
    return bytes[at] | bytes[at + 1] << 8;
}

std::uint32_t little32(std::span<const unsigned char> bytes, std::size_t at) {
    return little16(bytes, at) | std::uint32_t(little16(bytes, at + 2)) << 16;
}

ZipMember inflated(std::span<const unsigned char> data, std::size_t limit) {
    z_stream stream{};
    // Negative window bits select a raw deflate stream, since a ZIP member carries no zlib header
    // or trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return {std::nullopt, "cannot start unpacking the archive"};
    std::vector<unsigned char> out;
    unsigned char chunk[16384];
    stream.next_in = const_cast<unsigned char*>(data.data());
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT32_MAX));
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Tested after every chunk, so out passes the limit by at most 16384 bytes. The status set
        // here only ends the loop; the size test after it picks the message.
        if (out.size() > limit) status = Z_MEM_ERROR;
        else if (status == Z_BUF_ERROR && stream.avail_in != 0) status = Z_OK;
    }
    inflateEnd(&stream);
    if (out.size() > limit) return {std::nullopt, "the archive's first member unpacks to more than " + std::to_string(limit >> 20) + " MiB"};
    if (status != Z_STREAM_END) return {std::nullopt, "the archive's first member is damaged"};
    return {std::move(out), {}};
}

}  // namespace

bool isZipArchive(std::span<const unsigned char> bytes) {
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
}

ZipMember firstZipMember(std::span<const unsigned char> archive, std::size_t limit) {
    if (!isZipArchive(archive) || archive.size() < headerSize) return {std::nullopt, "the archive is cut short"};
    const unsigned flags = little16(archive, 6), method = little16(archive, 8);
    const std::size_t packedSize = little32(archive, 18);
    // The name and the extra field stand between header and data: lengths 8 and 0 put the data at
    // 30 + 8 = 38.
    const std::size_t start = headerSize + little16(archive, 26) + little16(archive, 28);
    if (start > archive.size()) return {std::nullopt, "the archive is cut short"};
    const auto rest = archive.subspan(start);
    // A deflate stream marks its own end, so packedSize is not needed and rest may run on past the
    // member.
    if (method == deflated) return inflated(rest, limit);
    if (method != stored) return {std::nullopt, "the archive's first member is packed in a way other than stored or deflated"};
    // Stored bytes have no end mark, so without a size in the header nothing tells where they
    // stop.
    if (flags & sizeFollowsData) return {std::nullopt, "the archive's stored first member gives no size"};
    if (packedSize > rest.size()) return {std::nullopt, "the archive is cut short"};
    if (packedSize > limit) return {std::nullopt, "the archive's first member is larger than " + std::to_string(limit >> 20) + " MiB"};
    return {std::vector<unsigned char>(rest.begin(), rest.begin() + packedSize), {}};
}

}  // namespace punctavo::figlet
