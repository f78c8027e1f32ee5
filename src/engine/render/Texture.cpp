/*
 * Holds a picture's size and format and puts off the GL work until glName() is first called.
 * upload() then allocates storage and runs m_source, which hands its image to fill(); that
 * premultiplies and packs the pixels and passes them to update(). Without a source, the pixels
 * come from earlier update() calls, gathered in m_pendingPixels. A nonzero m_name is what switches
 * update() from that buffer to GL.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Vertex.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>

#include <cstring>

namespace engine {

namespace {

// How GL is told to read a pixel format. bytesPerPixel must agree with the other two, as buffer
// sizes and offsets are computed from it.
struct Storage
{
    GLenum channels;
    GLenum type;
    std::size_t bytesPerPixel;
};

Storage storageOf(PixelFormat format)
{
    switch (format) {
    case PixelFormat::Rgb888:
        return {GL_RGB, GL_UNSIGNED_BYTE, 3};
    case PixelFormat::Rgb565:
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
    case PixelFormat::Rgba4444:
        return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
    case PixelFormat::Alpha8:
        return {GL_ALPHA, GL_UNSIGNED_BYTE, 1};
    case PixelFormat::LuminanceAlpha88:
        return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2};
    case PixelFormat::Rgba8888:
        break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

constexpr int toBits(int channel, int bits)
{
    // Rounds to the nearest step: 128 in 5 bits gives (128 * 31 + 127) / 255 = 16, and 255 gives
    // 31, the maximum.
    return (channel * ((1 << bits) - 1) + 127) / 255;
}

/// Packs the pixels at the start of their own memory; no format is wider than they are.
template <typename Convert>
void packInPlace(std::vector<Color>& pixels, Convert convert)
{
    auto* out = reinterpret_cast<std::uint8_t*>(pixels.data());
    // Each pixel is copied before its packed form is written, and the writing never gets ahead of
    // the reading. The vector keeps its length, so old bytes remain after the packed ones.
    for (const Color pixel : pixels) {
        const auto packed = convert(pixel);
        std::memcpy(out, &packed, sizeof packed);
        out += sizeof packed;
    }
}

void pack(std::vector<Color>& pixels, PixelFormat format)
{
    switch (format) {
    case PixelFormat::Rgb888:
        return packInPlace(pixels, [](Color c) { return std::array{c.r, c.g, c.b}; });
    case PixelFormat::Rgb565:
        return packInPlace(pixels, [](Color c) -> std::uint16_t {
            return toBits(c.r, 5) << 11 | toBits(c.g, 6) << 5 | toBits(c.b, 5);
        });
    case PixelFormat::Rgba4444:
        return packInPlace(pixels, [](Color c) -> std::uint16_t {
            // Red takes the highest four bits and alpha the lowest, so opaque red becomes 0xF00F.
            return toBits(c.r, 4) << 12 | toBits(c.g, 4) << 8 | toBits(c.b, 4) << 4 | toBits(c.a, 4);
        });
    case PixelFormat::Alpha8:
        return packInPlace(pixels, [](Color c) { return c.a; });
    case PixelFormat::LuminanceAlpha88:
        // Red stands in for the luminance; green and blue are dropped.
        return packInPlace(pixels, [](Color c) { return std::array{c.r, c.a}; });
    case PixelFormat::Rgba8888:
        return;
    }
}

} // namespace

Texture::Texture(int width, int height, PixelFormat format, float unitsPerPixel, Source source)
    : m_width(width), m_height(height), m_format(format), m_unitsPerPixel(unitsPerPixel), m_source(std::move(source))
{}

Texture::~Texture()
{
    // A texture that was never uploaded has no GL name, and so makes no GL call here.
    if (m_name)
        glDeleteTextures(1, &m_name);
}

Texture* Texture::fromEncoded(std::string bytes, const std::string& name, PixelFormat defaultFormat)
{
    // Only the header is read here, to learn the size and format; the pixels are decoded on
    // upload. Null is returned if the header cannot be read.
    const auto header = ImageHeader::read(bytes);
    if (!header) {
        log("%s is not a usable image", name.c_str());
        return nullptr;
    }
    // Owns the bytes and the name, because it runs long after this function has returned.
    auto decode = [bytes = std::move(bytes), name](Texture& texture) {
        auto image = Image::decode(bytes);
        // Storage was allocated at the header's size, so an image of another size cannot be used.
        // A transparent one of the expected size takes its place, and the texture stays drawable.
        if (!image || image->width != texture.m_width || image->height != texture.m_height) {
            log("%s is damaged", name.c_str());
            const auto count = static_cast<std::size_t>(texture.m_width) * texture.m_height;
            image = Image{texture.m_width, texture.m_height, std::vector(count, kTransparent)};
        }
        texture.fill(std::move(*image));
    };
    // A density of 2 at a content scale of 2 gives 0.25 units per pixel.
    return make<Texture>(header->width, header->height, header->format.value_or(defaultFormat),
                         1 / (header->density * view().contentScale()), std::move(decode));
}

Texture* Texture::fromImage(Image image, float unitsPerPixel)
{
    // Read before the image is moved into the lambda, since the order in which arguments are
    // evaluated is not fixed.
    const int width = image.width;
    const int height = image.height;
    return make<Texture>(width, height, PixelFormat::Rgba8888, unitsPerPixel,
                         [image = std::move(image)](Texture& texture) mutable { texture.fill(std::move(image)); });
}

// Expects tightly packed rows that are already in the texture's own format.
void Texture::update(int x, int y, int width, int height, const void* pixels)
{
    const Storage storage = storageOf(m_format);
    if (m_name) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, storage.channels, storage.type, pixels);
        return;
    }
    const std::size_t pitch = m_width * storage.bytesPerPixel;
    const std::size_t rowLength = width * storage.bytesPerPixel;
    // The first call makes a zeroed buffer for the whole texture; later calls leave its size and
    // contents alone.
    m_pendingPixels.resize(pitch * m_height);
    for (int row = 0; row < height && rowLength > 0; ++row)
        std::memcpy(&m_pendingPixels[(y + row) * pitch + x * storage.bytesPerPixel],
                    static_cast<const std::uint8_t*>(pixels) + row * rowLength, rowLength);
}

unsigned Texture::glName()
{
    if (!m_name)
        upload();
    return m_name;
}

void Texture::upload()
{
    GlContext::require();
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    // GL's default minifying filter needs mipmaps, and none are made here. ES 2 also demands
    // clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const Storage storage = storageOf(m_format);
    std::vector<std::uint8_t> pixels = std::exchange(m_pendingPixels, {});
    // Taken out of the member, so that the encoded bytes or image it owns are released when the
    // upload ends.
    const Source source = std::exchange(m_source, {});
    // GL reads a whole texture's worth of bytes, so parts that were never updated must be there as
    // zeros.
    if (!source)
        pixels.resize(m_width * storage.bytesPerPixel * m_height);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(storage.channels), m_width, m_height, 0, storage.channels,
                 storage.type, source ? nullptr : pixels.data());
    // Has to come after the allocation: fill() ends in update(), which now finds m_name set and
    // writes into that storage.
    if (source)
        source(*this);
}

void Texture::fill(Image image)
{
    m_opaque = true;
    // Full alpha leaves a colour unchanged when premultiplied, so such pixels are skipped. A
    // single other pixel makes the texture count as not opaque.
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) {
            pixel = premultiplied(pixel);
            m_opaque = false;
        }
    }
    // Packing comes after premultiplying, as it may reduce or drop the alpha that premultiplying
    // needs.
    pack(image.pixels, m_format);
    update(0, 0, m_width, m_height, image.pixels.data());
}

} // namespace engine
