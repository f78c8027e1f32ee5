#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

#include <functional>

namespace engine {

/// A picture in graphics memory, with premultiplied alpha and its first row at the top.
///
/// Its size is known at once, but it is decoded and uploaded only when it is first needed, so a run that rasterises
/// nothing never pays for pixels. Files are loaded through `textures()`.
class Texture : public Object
{
public:
    /// Fills the texture, whose storage exists by then.
    using Source = std::function<void(Texture&)>;

    /// Transparent until `update` or the source fills it.
    Texture(int width, int height, PixelFormat format, float unitsPerPixel = 1, Source source = {});
    ~Texture() override;

    /// From the bytes of a PNG or JPEG file. Null, and a log line with the name, when they are not one.
    static Texture* fromEncoded(std::string bytes, const std::string& name, PixelFormat defaultFormat);
    /// From pixels with straight alpha.
    static Texture* fromImage(Image image, float unitsPerPixel = 1);

    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    PixelFormat format() const { return m_format; }
    /// Takes in the content scale and the image's density.
    float unitsPerPixel() const { return m_unitsPerPixel; }
    /// In units.
    Size size() const { return Size(m_width, m_height) * m_unitsPerPixel; }
    /// Known once uploaded. An opaque picture is drawn without blending.
    bool isOpaque() const { return m_opaque; }
    bool isUploaded() const { return m_name != 0; }

    /// Overwrites a block with tightly packed rows in the texture's format, as a glyph atlas does.
    void update(int x, int y, int width, int height, const void* pixels);
    /// The GL texture, uploaded now if it was not yet.
    unsigned glName();

private:
    void upload();
    void fill(Image image);

    int m_width;
    int m_height;
    PixelFormat m_format;
    float m_unitsPerPixel;
    Source m_source;
    std::vector<std::uint8_t> m_pendingPixels;
    unsigned m_name = 0;
    bool m_opaque = false;
};

} // namespace engine
