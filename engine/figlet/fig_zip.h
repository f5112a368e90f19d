#pragma once
// A font inside a ZIP archive: figlet reads the archive's first member.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace punctavo::figlet {

bool isZipArchive(std::span<const unsigned char> bytes);

struct ZipMember {
    std::optional<std::vector<unsigned char>> bytes;
    std::string problem;  // why the member could not be read
};

// The first member, stored or deflated, unpacked to at most `limit` bytes.
ZipMember firstZipMember(std::span<const unsigned char> archive, std::size_t limit);

}  // namespace punctavo::figlet
