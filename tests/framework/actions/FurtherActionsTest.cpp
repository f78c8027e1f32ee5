/*
 * Steps the stage by fixed times and compares the node, or the drawn pixels, with values worked
 * out by hand. The movement and blink tests sample the node between the start and the end of an
 * action, and also check the state it leaves behind. The grid test needs a real picture, so it
 * draws through a small node of its own.
 */
#include "engine/render/Renderer.h"
#include "framework/actions/AccelBy.h"
#include "framework/actions/BlinkM.h"
#include "framework/actions/MyGrid3D.h"
#include "framework/actions/OvalMoveAction.h"
#include "framework/actions/ShakeM.h"
#include "support/DrawnScene.h"

#include <set>

using namespace engine;
using namespace tarv;

namespace {

using FurtherActions = DrawnScene;

// Draws a picture through a grid, so that the grid's blit takes its turn among the other nodes of
// the scene. It holds references to both, which keeps them alive as long as the node.
class GridView : public Node
{
public:
    GridView(Grid* grid, Texture* picture) : m_grid(grid), m_picture(picture) {}

    void draw(Renderer& renderer) override { m_grid->blit(renderer, m_picture, {}, 0); }

private:
    Ref<Grid> m_grid;
    Ref<Texture> m_picture;
};

} // namespace

TEST_F(FurtherActions, AccelByGathersSpeedUntilItArrives)
{
    // The distance grows with the square of the time: 100 * 2 * 2 = 400 gives the duration of 2,
    // and after 1 second a quarter of the way, 100, is done.
    const Ref<AccelBy> move = AccelBy::create(100, {0, -400});
    node->run(move);
    startAndPass(1);
    EXPECT_EQ(move->duration(), 2);
    EXPECT_EQ(node->position(), Vec2(0, -100));
    stage().step(5);
    EXPECT_EQ(node->position(), Vec2(0, -400));

    node->run(move->reverse());
    startAndPass(2);
    EXPECT_EQ(node->position(), Vec2());
}

TEST_F(FurtherActions, BlinkMBeginsWithTheOppositeAndRestoresTheStart)
{
    for (const bool visible : {true, false}) {
        node->setVisible(visible);
        node->run(BlinkM::create(4, 2));
        // Two blinks in 4 seconds make four phases of a second. Starting at 0.5 samples the middle
        // of each, and the fifth sample, at 4.5, falls after the end.
        startAndPass(0.5f);
        for (const bool expected : {!visible, visible, !visible, visible, visible}) {
            EXPECT_EQ(node->isVisible(), expected);
            stage().step(1);
        }
    }
}

TEST_F(FurtherActions, ShakeMJittersWithinItsStrengthAndTakesOtherNodesAlong)
{
    const Ref<Node> follower = make<Node>();
    ShakeM* shake = ShakeM::createWithStrength(100, 10, 2);
    shake->addTargetNode(follower);
    node->setPosition(50, 50);
    node->run(shake);
    std::set<float> xs;
    for (int frame = 0; frame < 50; ++frame) {
        stage().step(0.1f);
        EXPECT_TRUE(Rect(40, 48, 20, 4).contains(node->position()));
        EXPECT_EQ(follower->position(), node->position());
        xs.insert(node->x());
    }
    // One side alone reaches no further than 10, so a spread above 12 proves that the node went
    // both left and right.
    EXPECT_GT(*xs.rbegin() - *xs.begin(), 12);
    // The shake would last 100 seconds, so this stops it midway; both nodes must still return to
    // where they began.
    node->stopAllActions();
    EXPECT_EQ(node->position(), Vec2(50, 50));
    EXPECT_EQ(follower->position(), Vec2(50, 50));
}

TEST_F(FurtherActions, OvalMoveGoesRoundFromTheLeftOverTheTop)
{
    node->run(OvalMoveAction::create(4, {10, 20}, 5, 3));
    stage().step(0);
    // The width reaches 5 from the centre but the height only 4, which is the root of 5 * 5 - 3 *
    // 3. Each second covers a quarter of the round.
    for (const Vec2 expected : {Vec2(5, 20), {10, 24}, {15, 20}, {10, 16}, {5, 20}}) {
        EXPECT_LT(node->position().distanceTo(expected), 0.001f);
        stage().step(1);
    }
}

TEST_F(FurtherActions, MyGrid3DHidesCellsThatFaceAwayAndOnlyDuringItsBlit)
{
    MyGrid3D* grid = MyGrid3D::create({2, 1}, {100, 100}, false);
    // Mirroring the right column swaps its corners, 50 with 100, so the cell covers the same place
    // but faces away. If it were not hidden, x = 75 would be red.
    grid->deform([](const Grid::Cell& cell, Vec2 corner) {
        return Grid::Point{cell.column == 1 ? Vec2(150 - corner.x, corner.y) : corner};
    });
    scene->addChild(make<GridView>(grid, solidTexture(kRed)));
    // This box is flipped too and is drawn after the grid, so it would vanish if the hiding
    // outlasted the blit.
    addBox({100, 0, 100, 100}, kGreen)->setFlippedX(true);
    EXPECT_THAT(colorAt({25, 50}), LooksLike(kRed));
    EXPECT_THAT(colorAt({75, 50}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({150, 50}), LooksLike(kGreen));
}
