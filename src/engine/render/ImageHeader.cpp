/*
 * Checks by its block structure that a PNG or JPEG is whole, and takes size, density and pixel
 * format from it without decoding. `ImageHeader::read` chooses a walker by the leading bytes; each
 * walker steps from block to block by the stored lengths, fills the header on the way and succeeds
 * only if it finds the end mark. Density and format come from a text note of `key=value` words and
 * keep their defaults if the note lacks them.
 */
#include "engine/render/Image.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

using namespace std::string_view_literals;

constexpr std::size_t kLargestSide = 8192;
constexpr auto kPngSignature = "\x89PNG\r\n\x1a\n"sv;
// The suffix `sv` keeps the closing zero byte, so a longer keyword that merely starts alike does
// not match.
constexpr auto kPngNoteKeyword = "tablewren\0"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;

constexpr std::pair<std::string_view, PixelFormat> kFormatNames[] = {{"RGBA8888", PixelFormat::Rgba8888},
                                                                     {"RGB888", PixelFormat::Rgb888},
                                                                     {"RGB565", PixelFormat::Rgb565},
                                                                     {"RGBA4444", PixelFormat::Rgba4444}};

std::size_t bigEndian(std::string_view bytes)
{
    std::size_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

// Gives the text after the key up to the next space or the end: in "density=2 format=RGB565",
// "density=" gives "2" and "format=" gives "RGB565". A missing key gives an empty view, which
// names no format and leaves the parsed density at 0.
std::string_view setting(std::string_view note, std::string_view key)
{
    const auto found = note.find(key);
    if (found == std::string_view::npos)
        return {};
    note.remove_prefix(found + key.size());
    return note.substr(0, note.find(' '));
}

void readNote(std::string_view note, ImageHeader& header)
{
    const std::string_view text = setting(note, "density=");
    float density = 0;
    std::from_chars(text.data(), text.data() + text.size(), density);
    if (std::isnormal(density) && density > 0)
        header.density = density;
    for (const auto& [name, format] : kFormatNames) {
        if (setting(note, "format=") == name)
            header.format = format;
    }
}

void readSize(std::string_view widthBytes, std::string_view heightBytes, ImageHeader& header)
{
    const std::size_t width = bigEndian(widthBytes);
    const std::size_t height = bigEndian(heightBytes);
    // One side over the limit, as in 8193 by 10, stores neither; a size left at 0 makes `read`
    // give nothing.
    if (width <= kLargestSide && height <= kLargestSide) {
        header.width = static_cast<int>(width);
        header.height = static_cast<int>(height);
    }
}

bool readPngChunks(std::string_view chunks, ImageHeader& header)
{
    constexpr std::size_t kFraming = 12; // Length, type and checksum.
    bool hasPixels = false;
    while (chunks.size() >= kFraming) {
        const std::size_t length = bigEndian(chunks.substr(0, 4));
        // The loop condition keeps this subtraction from wrapping: with 20 bytes left, at most 8
        // may be data.
        if (length > chunks.size() - kFraming)
            return false;
        const std::string_view type = chunks.substr(4, 4);
        const std::string_view data = chunks.substr(8, length);
        if (type == "IEND")
            return hasPixels;
        if (type == "IHDR" && length >= 8 && header.width == 0)
            readSize(data.substr(0, 4), data.substr(4, 4), header);
        else if (type == "IHDR")
            return false;
        else if (type == "tEXt" && data.starts_with(kPngNoteKeyword))
            readNote(data, header);
        hasPixels |= type == "IDAT";
        chunks.remove_prefix(kFraming + length);
    }
    return false;
}

bool readJpegSegments(std::string_view segments, ImageHeader& header)
{
    constexpr unsigned char kBaselineFrame = 0xc0, kProgressiveFrame = 0xc2, kScan = 0xda, kComment = 0xfe;
    while (segments.size() >= 4 && segments[0] == '\xff') {
        const auto marker = static_cast<unsigned char>(segments[1]);
        const std::size_t length = bigEndian(segments.substr(2, 2));
        // The length counts its own two bytes but not the marker's: 17 means 15 bytes of data and
        // a step of 19.
        if (length < 2 || length > segments.size() - 2)
            return false;
        const std::string_view data = segments.substr(4, length - 2);
        // Scan data carries no length to step by, so the end marker is searched for from the back,
        // and bytes after it are tolerated.
        if (marker == kScan)
            return segments.rfind(kJpegEnd) != std::string_view::npos;
        // A frame holds one byte of precision, then the height before the width.
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame && data.size() >= 5)
            readSize(data.substr(3, 2), data.substr(1, 2), header);
        else if (marker == kComment)
            readNote(data, header);
        segments.remove_prefix(2 + length);
    }
    return false;
}

} // namespace

std::optional<ImageHeader> ImageHeader::read(std::string_view bytes)
{
    ImageHeader header;
    const bool whole = bytes.starts_with(kPngSignature)
                           ? readPngChunks(bytes.substr(kPngSignature.size()), header)
                           : bytes.starts_with(kJpegStart) && readJpegSegments(bytes.substr(kJpegStart.size()), header);
    if (!whole || header.width == 0 || header.height == 0)
        return std::nullopt;
    return header;
}

} // namespace engine
