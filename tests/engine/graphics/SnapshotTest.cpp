/*
 * A node or scene is turned into a texture, shown again through a sprite, and compared with what
 * was drawn directly.
 */
#include "support/DrawnScene.h"

using namespace engine;

namespace {

using Snapshots = DrawnScene;

TEST_F(Snapshots, LookExactlyLikeTheSceneDidAfterItIsGone)
{
    view().setDesignSize({400, 400});
    // The snapshot covers the node's own size, so the scene has to be as large as the window for
    // the pictures to match.
    scene->setSize(view().windowSize());
    addBox({0, 200, 100, 100}, kRed);
    Sprite* veil = addBox({50, 150, 100, 100}, kGreen.withAlpha(128));
    const Image before = screenshot();

    Sprite* picture = Sprite::fromTexture(snapshot(*scene));
    EXPECT_EQ(picture->size(), view().windowSize());
    // The veil moves and the children go before the picture is first drawn, so it must hold the
    // scene as it was when snapshot() was called.
    veil->setX(300);
    scene->removeAllChildren();
    addOver({{}, picture->size()}, picture);
    stage().step(0);
    EXPECT_EQ(screenshot().pixels, before.pixels);
}

TEST_F(Snapshots, ShowANodeInItsOwnSpaceAndKeepItsTransparency)
{
    node->setSize({40, 40});
    // Position and rotation would put the node off screen and on its side. The picture ignores
    // both: the half-transparent red stays in the upper half and mixes with the blue to (128, 0,
    // 127), and the empty lower half lets the blue through.
    node->setPosition(500, 500);
    node->setRotation(90);
    addBox({0, 20, 40, 20}, kRed.withAlpha(128), node);
    addBox({0, 0, 200, 100}, kBlue);
    addOver({0, 0, 40, 40}, Sprite::fromTexture(snapshot(*node)));
    EXPECT_THAT(colorAt({10, 30}), LooksLike(Color{128, 0, 127}));
    EXPECT_EQ(colorAt({10, 10}), kBlue);
    EXPECT_EQ(snapshot(*make<Node>()), nullptr);
}

TEST_F(Snapshots, OfTheStageShowOverlaysAboveEveryGlobalZ)
{
    addBox({0, 0, 200, 100}, kRed)->setGlobalZ(1000);
    auto* overlay = make<Scene>();
    addBox({0, 0, 200, 100}, kGreen, overlay);
    stage().addOverlay(overlay);
    EXPECT_EQ(colorAt({100, 50}), kGreen);
}

} // namespace
