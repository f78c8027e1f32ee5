#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Vertex.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Texture;

/// The quads of a laid-out text, back to front: shadow, glow, outline, letters. They are made only when the text is
/// drawn, from glyphs with as many pixels as it then has on screen.
class TextMesh
{
public:
    /// Quads of one layer that share a texture.
    struct Run
    {
        Ref<Texture> texture;
        Color color;
        bool isLetters;
        std::vector<Quad> quads;
    };

    /// Takes a new text and returns its size.
    Size layOut(std::string_view text, const TextStyle& style);
    std::vector<Run>& runs(const TextStyle& style, float pixelsPerUnit);

private:
    /// Lengths are in units.
    struct Layer
    {
        Color color;
        float spread = 0;
        float blur = 0;
        Vec2 offset;
        bool isLetters = false;
    };

    std::vector<Layer> layersOf(const TextStyle& style) const;
    void add(const Layer& layer);

    TextLayout m_layout;
    std::vector<Run> m_runs;
    /// The font size in pixels that the runs were made for; 0 while there are none.
    float m_pixelSize = 0;
};

} // namespace engine
