/*
 * Draws boxes through clipping nodes and reads the frame back as ten letters, one per stripe, so
 * an expected picture is a short string. addClip builds a node with a rectangular window, and the
 * tests then move, invert, nest or snapshot such nodes. Boxes far wider than the frame are used,
 * so that what is missing was cut by a clip and not by the box's own edge.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/DrawNode.h"
#include "support/DrawnScene.h"

using namespace engine;

namespace {

class Clipping : public DrawnScene
{
protected:
    static ClippingNode* addClip(Node* parent, const Rect& window, bool inverted = false)
    {
        auto* stencil = make<DrawNode>();
        stencil->fillRect(window, kWhite);
        auto* clip = make<ClippingNode>(stencil);
        clip->setInverted(inverted);
        parent->addChild(clip);
        return clip;
    }

    /// One letter for each 20 units across the frame: r, g, or a dot for black.
    static std::string stripes()
    {
        const Image frame = screenshot();
        std::string letters;
        for (float x = 10; x < 200; x += 20) {
            // Samples lie in the middle of the stripes, away from the edges. A color that is none
            // of the three, such as a blend, becomes a question mark and fails the comparison.
            const Color color = colorIn(frame, {x, 50});
            letters += color == kRed ? 'r' : color == kGreen ? 'g' : color == kBlack ? '.' : '?';
        }
        return letters;
    }

    // Reaches 200 beyond the frame on both sides, so it still covers the frame when its parent is
    // moved.
    static constexpr Rect kEverywhere{-200, 0, 600, 100};
};

TEST_F(Clipping, FollowsTheNodeAndItsMovingStencilAndLeavesLaterNodesAlone)
{
    ClippingNode* clip = addClip(scene, {0, 0, 40, 100});
    clip->setX(40);
    addBox(kEverywhere, kRed, clip);
    addBox({180, 0, 20, 100}, kGreen);
    EXPECT_EQ(stripes(), "..rr.....g");

    clip->setInverted(true);
    // The window was at 40 to 80 in the scene and ends at 80 to 120. Inverted, it is now the gap
    // in stripes five and six.
    clip->stencil()->run(moveBy(1, {40, 0}));
    startAndPass(1);
    EXPECT_EQ(stripes(), "rrrr..rrrg");
}

TEST_F(Clipping, NestsWithoutSiblingsSeeingEachOthersStencil)
{
    // The outer node hides 80 to 120. The first inner window, 40 to 100, thus shows up to 80, and
    // the second, 100 to 160, shows from 120. The boxes added after them must meet the outer clip
    // again.
    ClippingNode* outer = addClip(scene, {80, 0, 40, 100}, true);
    addBox(kEverywhere, kRed, addClip(outer, {40, 0, 60, 100}));
    addBox(kEverywhere, kGreen, addClip(outer, {100, 0, 60, 100}));
    addBox({100, 0, 20, 100}, kRed, outer);
    addBox({180, 0, 20, 100}, kRed, outer);
    EXPECT_EQ(stripes(), "..rr..gg.r");
}

TEST_F(Clipping, CutsAHoleInTheShapeOfAPictureGivenAThreshold)
{
    auto* clip = make<ClippingNode>(make<Node>());
    clip->setInverted(true);
    addBox(kEverywhere, kRed, clip);
    scene->addChild(clip);
    // An empty stencil, inverted, hides nothing.
    EXPECT_EQ(stripes(), "rrrrrrrrrr");

    // Stretched over 40 to 120, the picture has ink in its left half. Without a threshold its
    // whole rectangle cuts the hole, and with 0.1 just the half up to 80 does.
    const Image halfInked{4, 1, {kGreen, kGreen, kTransparent, kTransparent}};
    addOver({40, 0, 80, 100}, Sprite::fromTexture(Texture::fromImage(halfInked)), clip->stencil());
    EXPECT_EQ(stripes(), "rr....rrrr");
    clip->setAlphaThreshold(0.1f);
    EXPECT_EQ(stripes(), "rr..rrrrrr");
}

TEST_F(Clipping, SurvivesInASnapshot)
{
    addBox(kEverywhere, kRed, addClip(scene, {40, 0, 40, 100}));
    Sprite* picture = Sprite::fromTexture(snapshot(*scene));
    scene->removeAllChildren();
    addBox(kEverywhere, kRed, addClip(scene, {0, 0, 20, 100}));
    // The snapshot holds red from 40 to 80, and the new window begins at 60, so one stripe of it
    // remains. The other red stripe comes from the clip added before it.
    addOver({0, 0, 200, 100}, picture, addClip(scene, {60, 0, 140, 100}));
    EXPECT_EQ(stripes(), "r..r......");
}

} // namespace
