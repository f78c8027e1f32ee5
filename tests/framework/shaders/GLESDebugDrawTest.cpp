/*
 * Lets the Box2D debug painter draw into a real frame and reads pixels back at positions given in
 * metres. show() wraps the drawing in a node, puts it in the scene and takes one screenshot, which
 * atMetres() then samples. One test goes through a b2World, the other calls the painter's methods
 * directly.
 */
#include "framework/shaders/GLESDebugDraw.h"

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "support/DrawnScene.h"

#include <box2d/box2d.h>

using namespace engine;

namespace {

/// Half a pixel up and right, so that lines on whole units run through the middles of pixels.
class DebugView : public Node
{
public:
    explicit DebugView(std::function<void()> drawing) : m_drawing(std::move(drawing)) { setPosition(0.5f, 0.5f); }

    // The renderer is given the function to run with this node's transform, which is how the half
    // pixel shift reaches the lines.
    void draw(Renderer& renderer) override { renderer.drawCustom(m_drawing, worldTransform()); }

private:
    std::function<void()> m_drawing;
};

class GLESDebugDrawTest : public DrawnScene
{
protected:
    // The node stays in the scene, so whatever the drawing captures by reference has to live as
    // long as frames are still drawn.
    void show(std::function<void()> drawing)
    {
        scene->addChild(make<DebugView>(std::move(drawing)));
        frame = screenshot();
    }

    // Uses the painter's 20 pixels per metre and the view's shift, so (1, 2) is read at pixel
    // (20.5, 40.5).
    Color atMetres(float x, float y) const { return colorIn(frame, Vec2(x, y) * 20 + Vec2(0.5f, 0.5f)); }

    tarv::GLESDebugDraw painter{20};
    Image frame;
};

} // namespace

TEST_F(GLESDebugDrawTest, DrawsTheBodiesOfAWorld)
{
    b2World world({0, 0});
    b2PolygonShape square;
    square.SetAsBox(1, 1);
    b2CircleShape ball;
    ball.m_radius = 1.5f;
    for (const auto& [shape, x] : {std::pair<b2Shape*, float>{&square, 2}, {&ball, 7}}) {
        b2BodyDef body;
        body.position = {x, 2};
        world.CreateBody(&body)->CreateFixture(shape, 1);
    }
    painter.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&painter);
    // The counter keeps running, so only its growth during the one frame is compared.
    const int before = Painter::drawCalls();
    show([&] { world.DebugDraw(); });
    EXPECT_EQ(Painter::drawCalls() - before, 5);

    const Color outline{128, 230, 128};
    // The fill has half the outline's strength: 230 becomes 115.
    const Color fill{64, 115, 64};
    EXPECT_THAT(atMetres(1, 2), LooksLike(outline));
    EXPECT_THAT(atMetres(2, 2), LooksLike(fill));
    EXPECT_THAT(atMetres(3.2f, 2), LooksLike(kBlack));
    // The ball's edge is at 8.5, so this point lies inside it, on the line Box2D draws from the
    // centre to show the rotation.
    EXPECT_THAT(atMetres(7.8f, 2), LooksLike(outline));
    EXPECT_THAT(atMetres(6.2f, 2.9f), LooksLike(fill));
    // Lies 1.84 from the centre, outside the radius of 1.5 but within the ball's bounding square,
    // so a square fill would be caught.
    EXPECT_THAT(atMetres(5.7f, 3.3f), LooksLike(kBlack));
}

TEST_F(GLESDebugDrawTest, DrawsAxesBoxesCirclesAndPoints)
{
    addBox({180, 0, 20, 20}, kRed)->setZ(1);
    show([&] {
        const b2AABB box{{3, 1}, {4, 3}};
        // A quarter turn points the red x axis up and the green y axis left.
        painter.DrawTransform({{1, 1}, b2Rot(b2_pi / 2)});
        painter.DrawAABB(&box, {0, 0, 1});
        painter.DrawCircle({6, 2}, 1, {0, 1, 0});
        painter.DrawPoint({8, 2}, 30, {1, 1, 1});
        // No vertices and a negative count must draw nothing and do no harm.
        painter.DrawSolidPolygon(nullptr, -1, {1, 1, 1});
    });
    EXPECT_THAT(atMetres(1, 1.3f), LooksLike(kRed));
    EXPECT_THAT(atMetres(0.7f, 1), LooksLike(kGreen));
    EXPECT_THAT(atMetres(1, 1.5f), LooksLike(kBlack));
    EXPECT_THAT(atMetres(3.5f, 3), LooksLike(kBlue));
    EXPECT_THAT(atMetres(3.5f, 2), LooksLike(kBlack));
    EXPECT_THAT(atMetres(6, 3), LooksLike(kGreen));
    EXPECT_THAT(atMetres(6, 2), LooksLike(kBlack));
    EXPECT_THAT(atMetres(8, 2), LooksLike(kWhite));
    // 0.1 metres is two pixels, so the point's size of 30 must not be drawn as 30 pixels on the
    // screen.
    EXPECT_THAT(atMetres(8.1f, 2), LooksLike(kBlack));
    EXPECT_THAT(atMetres(9.5f, 0.5f), LooksLike(kRed)) << "sprites must still draw afterwards";
}
