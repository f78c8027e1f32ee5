#pragma once

#include "engine/base/Matrix.h"
#include "engine/render/Image.h"

#include <vector>

namespace bench {

/// The yardstick: a background and cards from one sheet, sent by plain GL calls into the bound framebuffer.
class BareGl
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr int kCardCount = 100;
    /// In pixels: a card of the game in a frame of this size.
    static constexpr engine::Size kCardSize{92, 138};

    BareGl();

    void drawFrame(int frame);

    // What is drawn, for whoever wants to draw the same another way

    static engine::Image background();
    static engine::Image sheet();
    /// In the sheet's pixels.
    static engine::Rect cardPicture(int card);
    static engine::Vec2 cardPosition(int card);
    static float cardRotation(int card, int frame) { return static_cast<float>(card * 7 + frame); }

private:
    void addQuad(const engine::Matrix& place, const engine::Rect& texCoords);
    void drawQuads(unsigned texture);

    unsigned m_program;
    unsigned m_background;
    unsigned m_sheet;
    std::vector<engine::Vec2> m_vertices;
};

} // namespace bench
