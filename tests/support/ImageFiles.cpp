/*
 * Saves an image as a PNG and, when there is a note, splices it in as a text chunk under the
 * keyword "tablewren".
 */
#include "support/ImageFiles.h"

#include <cstdint>

namespace {

std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t checksum(std::string_view bytes)
{
    std::uint32_t sum = ~0u;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum >> 1 ^ (sum & 1 ? 0xedb88320 : 0);
    }
    return ~sum;
}

} // namespace

std::string ImageFiles::writePng(const std::string& name, const engine::Image& image, const std::string& note) const
{
    // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4, so the next chunk may start
    // here.
    constexpr std::size_t kEndOfHeader = 33;
    image.savePng(write(name, ""));
    std::string bytes = engine::Files::read(path(name)).value();
    if (!note.empty()) {
        const std::string chunk = std::string("tEXttablewren") + '\0' + note;
        // The length leaves out the four letters of the type, but the checksum covers them:
        // "density=2" gives 9 + 1 + 9 = 19.
        bytes.insert(kEndOfHeader,
                     bigEndian(static_cast<std::uint32_t>(chunk.size() - 4)) + chunk + bigEndian(checksum(chunk)));
        write(name, bytes);
    }
    return bytes;
}
