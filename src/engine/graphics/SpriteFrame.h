#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// A picture within a texture, which it keeps alive. Transparent margins may have been trimmed off it.
class SpriteFrame : public Object
{
public:
    /// The whole texture.
    explicit SpriteFrame(Texture* texture);
    /// All in pixels from the top left: the part of the texture, where it lies in the untrimmed picture, and that
    /// picture's size.
    SpriteFrame(Texture* texture, const Rect& pixels, Vec2 trim, Size untrimmed);

    /// The whole of an image file; null when it cannot be loaded.
    static SpriteFrame* fromFile(const std::string& file);

    Texture* texture() const { return m_texture; }
    /// Of the untrimmed picture, in units.
    Size size() const { return m_size; }

    /// Shows `part` of the untrimmed picture (units from its lower left) stretched over `box`. Nothing if all of that
    /// part was trimmed off.
    std::optional<Quad> quad(const Rect& part, const Rect& box, Color color) const;

private:
    Ref<Texture> m_texture;
    Rect m_texCoords;
    /// What is left after trimming, in the untrimmed picture.
    Rect m_inked;
    Size m_size;
};

} // namespace engine
