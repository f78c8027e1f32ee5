/*
 * Times a background and a set of spinning cards drawn by the engine against the same picture in
 * bare GL. makeTable() builds the scene from BareGl's own images, positions and rotations, and
 * compareFrames() then runs it, treating any difference between the pictures as an error.
 */
#include "BareGl.h"
#include "FrameComparison.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

using namespace engine;

namespace bench {

namespace {

Scene* makeTable()
{
    auto* scene = make<Scene>();
    Sprite* background = Sprite::fromTexture(Texture::fromImage(BareGl::background()));
    background->setPosition(scene->size().center());
    scene->addChild(background);

    Texture* sheet = Texture::fromImage(BareGl::sheet());
    for (int index = 0; index < BareGl::kCardCount; ++index) {
        auto* card = make<Sprite>(make<SpriteFrame>(sheet, BareGl::cardPicture(index), Vec2{}, BareGl::kCardSize));
        card->setPosition(BareGl::cardPosition(index));
        // The angle follows the stage's frame count and ignores the elapsed time, so a given frame
        // shows the same angles however fast it ran.
        card->schedule("turn", [=](float) {
            card->setRotation(BareGl::cardRotation(index, static_cast<int>(stage().frameCount())));
        });
        scene->addChild(card);
    }
    return scene;
}

/// The engine draws the very quads of the bare frame. Its budget: 3 draw calls and a ratio of 1.3.
void rotatingCards(benchmark::State& state)
{
    // The view is global, so the outer one is set aside here and put back once the stage is
    // cleared.
    const View outer = std::exchange(view(), {});
    view().setFrameSize(Size(BareGl::kWidth, BareGl::kHeight));
    stage().replaceScene(makeTable());
    stage().step(0);
    compareFrames(state, true);
    stage().clear();
    view() = outer;
}

BENCHMARK(rotatingCards)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench
