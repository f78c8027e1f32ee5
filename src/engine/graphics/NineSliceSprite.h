#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

/// The borders of a picture, in units.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A sprite whose borders keep their size when it is stretched; they shrink only when they would overlap.
/// Like any sprite it takes the size of a new frame, so set the size after the frame.
class NineSliceSprite : public Sprite
{
public:
    explicit NineSliceSprite(SpriteFrame* frame = nullptr, Insets insets = {}) : Sprite(frame), m_insets(insets) {}

    Insets insets() const { return m_insets; }
    void setInsets(Insets insets) { m_insets = insets; }

    /// The part that is drawn, as fractions of the size; the rest is cut off, as on a loading bar.
    void setShownPart(const Rect& fractions) { m_shownPart = fractions; }

protected:
    void buildQuads(std::vector<Quad>& quads, Color color) const override;

private:
    Insets m_insets;
    Rect m_shownPart{0, 0, 1, 1};
};

} // namespace engine
