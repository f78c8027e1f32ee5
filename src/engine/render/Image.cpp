/*
 * Decodes PNG or JPEG bytes into tightly packed RGBA pixels, once `ImageHeader::read` has accepted
 * them, and writes such pixels to a PNG file; SDL surfaces serve as owned temporaries both ways.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (!ImageHeader::read(bytes))
        return std::nullopt;
    Surface surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // RGBA32 means the byte order red, green, blue, alpha on any machine, which the copy into
    // `Color` below relies on.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    const auto width = static_cast<std::size_t>(surface->w);
    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(width * surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    // SDL may pad its rows, so each step is by the pitch while only `width` pixels are copied.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        const auto* first = reinterpret_cast<const Color*>(row);
        image.pixels.insert(image.pixels.end(), first, first + width);
    }
    return image;
}

bool Image::savePng(const std::string& path) const
{
    // The surface borrows the pixels and saving only reads them, so casting away const changes
    // nothing.
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                                   width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    log("Cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

} // namespace engine
