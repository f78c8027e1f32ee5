#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its node colour and opacity.
class ColorLayer : public Layer
{
public:
    /// The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer) override;
};

} // namespace engine
