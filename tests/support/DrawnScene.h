#pragma once

#include "engine/graphics/Snapshot.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"
#include "support/RunningScene.h"

#include <cstdlib>
#include <ostream>

namespace engine {

inline void PrintTo(Color color, std::ostream* out)
{
    *out << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

} // namespace engine

/// Allows for the rounding of blending and filtering.
MATCHER_P(LooksLike, expected, "looks like " + testing::PrintToString(expected))
{
    const auto near = [](int one, int other) { return std::abs(one - other) <= 3; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

/// A running scene on a black frame of 200 x 100 pixels, one to the unit, that is really rasterised off screen.
class DrawnScene : public RunningScene
{
protected:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    DrawnScene() { setFrameSize({200, 100}); }
    ~DrawnScene() override { engine::view() = {}; }

    void setFrameSize(engine::Size pixels)
    {
        engine::view().setFrameSize(pixels);
        scene->setSize(engine::view().windowSize());
    }

    /// What the stage shows now at a point of the world.
    static engine::Color colorAt(engine::Vec2 point) { return colorIn(engine::screenshot(), point); }

    static engine::Color colorIn(const engine::Image& frame, engine::Vec2 point)
    {
        const engine::Vec2 pixel = engine::view().toPixel(point);
        return frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static engine::Texture* solidTexture(engine::Color color) { return engine::Texture::fromImage({1, 1, {color}}); }

    /// A sprite of one colour that covers a box of its parent, which is the scene unless given.
    engine::Sprite* addBox(const engine::Rect& box, engine::Color color, engine::Node* parent = nullptr)
    {
        return addOver(box, engine::Sprite::fromTexture(solidTexture(color)), parent);
    }

    template <typename T>
    T* addOver(const engine::Rect& box, T* child, engine::Node* parent = nullptr)
    {
        child->setSize(box.size);
        child->setPosition(box.center());
        (parent ? parent : scene.get())->addChild(child);
        return child;
    }
};
