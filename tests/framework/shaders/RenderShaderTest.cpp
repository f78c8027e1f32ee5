/*
 * Hands a red box to the shader nodes and reads from the screen where and how they draw it again.
 * The box stays in the scene as well, so moving the shader node sets its copy apart from the
 * original. The tests cover grey drawing, a replaced program, how long a node is held, and the
 * trail of afterimages that builds up over frames.
 */
#include "framework/shaders/RemindShader.h"
#include "support/DrawnScene.h"

using namespace engine;
using namespace tarv;

namespace {

class RenderShaderTest : public DrawnScene
{
protected:
    template <typename T>
    T* handBoxTo(T* shader)
    {
        // At z 1 the shader node draws above the box, so its copy wins where the two coincide.
        scene->addChild(shader, 1);
        shader->push2Draw(box);
        return shader;
    }

    Sprite* box = addBox({10, 60, 20, 20}, kRed);
};

} // namespace

TEST_F(RenderShaderTest, ShowsItsNodesInGreyAsIfTheyWereItsChildren)
{
    // A visible area that does not start at the origin.
    view().setDesignSize({200, 150});
    handBoxTo(RenderShader::create())->setX(100);
    EXPECT_THAT(colorAt({20, 70}), LooksLike(kRed));
    // 120 is the box's centre at 20 plus the shift of 100, and 76 is red's share of grey, 255 *
    // 0.299. The box starts at y 60, so 62 and 58 lie on either side of its lower edge.
    EXPECT_THAT(colorAt({120, 62}), LooksLike(Color{76, 76, 76}));
    EXPECT_THAT(colorAt({120, 58}), LooksLike(kBlack));
}

TEST_F(RenderShaderTest, TakesAnotherProgram)
{
    handBoxTo(RenderShader::create())
        ->LoadByteArray(
            kSpriteVertexSource,
            "varying vec2 v_texCoord; void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }");
    EXPECT_THAT(colorAt({20, 70}), LooksLike(kBlue));
}

TEST_F(RenderShaderTest, HoldsANodeOnceAndOnlyWhileSomethingElseDoes)
{
    RenderShader* shader = handBoxTo(RenderShader::create());
    shader->push2Draw(box);
    shader->push2Draw(nullptr);
    stage().step(0);
    // One reference belongs to the scene and one to the shader, although the box was pushed twice.
    // Once the scene lets go, the shader must drop it too.
    EXPECT_EQ(box->referenceCount(), 2);

    box->removeFromParent();
    stage().step(0);
    EXPECT_THAT(colorAt({20, 70}), LooksLike(kBlack));
}

TEST_F(RenderShaderTest, AnAfterimageKeepsEveryThirdFrameTheOldestFaintest)
{
    RemindShader* shader = RemindShader::create();
    scene->addChild(shader, 1);
    stage().step(0);
    shader->push2Draw(box);
    box->setSize({8, 8});
    for (int frame = 0; frame < 17; ++frame) {
        // The box is 8 wide and moves 10 a frame, so no two images overlap and each frame has its
        // own spot to read.
        box->setX(5 + 10 * frame);
        screenshot();
    }
    // Hides the box itself so that only its trail is left to see.
    box->setVisible(false);

    const std::map<int, float> alphas{{3, 0.3f}, {6, 0.321f}, {9, 0.392f}, {12, 0.513f}, {15, 0.684f}};
    const Image trail = screenshot();
    for (int frame = 0; frame < 17; ++frame) {
        const float alpha = alphas.contains(frame) ? alphas.at(frame) : 0;
        EXPECT_NEAR(colorIn(trail, Vec2(5 + 10 * frame, 70)).r, 255 * alpha, 2) << frame;
    }

    box->removeFromParent();
    stage().step(0);
    EXPECT_THAT(screenshot().pixels, testing::Each(kBlack));
    // A new node must not bring back the old trail: 155 is where frame 15 left its image.
    shader->push2Draw(addBox({0, 0, 5, 5}, kGreen));
    EXPECT_THAT(colorAt({155, 70}), LooksLike(kBlack));
}

TEST_F(RenderShaderTest, AnAfterimageWithoutARingDrawsNothing)
{
    handBoxTo(RemindShader::create(0))->setX(100);
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_THAT(colorAt({120, 70}), LooksLike(kBlack));
}
