/*
 * Small scenes are drawn and read back pixel by pixel to check order, blending, batching,
 * clipping, uniforms and culling. Many tests place coloured boxes; others add a node whose draw()
 * calls a function, which gives them direct access to the renderer. Traversal only records
 * commands, and reading pixels is what makes them run, so some checks count draw calls or visits
 * instead of colours.
 */
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "engine/render/ProgramCache.h"
#include "support/DrawnScene.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace {

class Rendering : public DrawnScene
{
protected:
    static int drawCallsOfAFrame()
    {
        // The counter keeps running from frame to frame, so only the difference belongs to this
        // one.
        const int before = Painter::drawCalls();
        screenshot();
        return Painter::drawCalls() - before;
    }

    Node* addDrawing(std::function<void(Renderer&)> drawing)
    {
        // The node keeps the function and calls it at each draw, so whatever a test captures by
        // reference has to live until its last frame.
        struct Drawing : Node
        {
            void draw(Renderer& renderer) override { call(renderer); }
            std::function<void(Renderer&)> call;
        };
        auto* added = make<Drawing>();
        added->call = std::move(drawing);
        scene->addChild(added);
        return added;
    }
};

TEST_F(Rendering, DrawsInTreeOrderUnlessGlobalZSaysOtherwise)
{
    Sprite* parent = addBox({0, 0, 60, 100}, kRed);
    // The child reaches from x = 40 to 100 and lies behind its parent because of its negative z.
    addBox({40, 0, 60, 100}, kGreen, parent)->setZ(-1);
    Sprite* later = addBox({80, 0, 60, 100}, kBlue);
    EXPECT_EQ(colorAt({50, 50}), kRed);
    EXPECT_EQ(colorAt({70, 50}), kGreen);
    EXPECT_EQ(colorAt({90, 50}), kBlue);
    EXPECT_EQ(colorAt({150, 50}), kBlack);

    // Blue now covers x = 40 to 100. The parent's global z lifts it above blue at 50, but the
    // child keeps its own 0 and stays below blue at 70.
    later->setPosition(70, 50);
    parent->setGlobalZ(1);
    EXPECT_EQ(colorAt({50, 50}), kRed);
    EXPECT_EQ(colorAt({70, 50}), kBlue) << "global z is not inherited";
}

TEST_F(Rendering, BlendsTexelAlphaOpacityAndTint)
{
    addBox({0, 0, 200, 100}, kBlue);
    addBox({0, 0, 50, 100}, kRed.withAlpha(128));
    addBox({50, 0, 50, 100}, kRed)->setOpacity(128);
    addBox({100, 0, 50, 100}, kWhite)->setColor(kGreen);
    auto* veil = make<ColorLayer>(kWhite.withAlpha(64), Size{50, 100});
    veil->setX(150);
    scene->addChild(veil);

    // An alpha of 128 in the texel and an opacity of 128 must weigh the same: 128 parts red and
    // 127 parts blue. The veil adds 64 to each channel and keeps 191 of the blue, which makes 255
    // again.
    EXPECT_THAT(colorAt({25, 50}), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(colorAt({75, 50}), LooksLike(Color{128, 0, 127}));
    EXPECT_EQ(colorAt({125, 50}), kGreen);
    EXPECT_THAT(colorAt({175, 50}), LooksLike(Color{64, 64, 255}));
}

TEST_F(Rendering, BatchesAcrossWhatDoesNotOverlapAndCullsWhatIsOffScreen)
{
    Texture* button = solidTexture(kRed);
    Texture* title = solidTexture(kGreen);
    // The two textures alternate, but no title touches another button. All five buttons can
    // therefore go into one call and all five titles into a second. The blue box is off screen and
    // must not cost a third.
    for (float x = 0; x < 200; x += 40) {
        addOver({x, 0, 30, 30}, Sprite::fromTexture(button));
        addOver({x + 10, 10, 10, 10}, Sprite::fromTexture(title));
    }
    addBox({300, 0, 30, 30}, kBlue);
    EXPECT_EQ(drawCallsOfAFrame(), 2);
    EXPECT_EQ(colorAt({175, 15}), kGreen);

    // This button covers the first title, so it cannot join the earlier buttons without ending up
    // beneath it.
    addOver({10, 10, 10, 10}, Sprite::fromTexture(button));
    EXPECT_EQ(drawCallsOfAFrame(), 3);
    EXPECT_EQ(colorAt({15, 15}), kRed);
}

TEST_F(Rendering, ShowsTheVisibleAreaOfALargerWindow)
{
    // Two units make one pixel, so the frame of 200 by 100 shows units 100 to 300 of the height.
    // The red box fills columns 0 to 9 and rows 90 to 99, counted from the top.
    view().setDesignSize({400, 400});
    addBox({0, 100, 20, 20}, kRed);
    addBox({380, 280, 20, 20}, kGreen);
    const Image frame = screenshot();
    EXPECT_EQ(frame.at(9, 90), kRed);
    EXPECT_EQ(frame.at(10, 89), kBlack);
    EXPECT_EQ(frame.at(190, 9), kGreen);
}

TEST_F(Rendering, GivesEachUserOfASharedProgramItsOwnUniforms)
{
    ProgramState* state =
        programs().add("flat", kSpriteVertexSource, "uniform vec4 u_ink; void main() { gl_FragColor = u_ink; }");
    // A name already known returns its existing state, and the sources given with it are ignored.
    EXPECT_EQ(programs().add("flat", "", ""), state);
    addDrawing([&, texture = Ref(solidTexture(kWhite))](Renderer& renderer) {
        const Quad quad = makeQuad({0, 0, 50, 100}, {}, kWhite);
        // Both draws share one state. The values have to be recorded with each drawQuads(), or the
        // first quad would turn green as well.
        state->setUniform("u_ink", kRed);
        renderer.drawQuads({texture, state}, {&quad, 1}, {});
        state->setUniform("u_ink", kGreen.withAlpha(128));
        renderer.drawQuads({texture, state, Blend::Straight}, {&quad, 1}, Matrix::translation({100, 0}));
    });
    EXPECT_EQ(colorAt({25, 50}), kRed);
    EXPECT_THAT(colorAt({125, 50}), LooksLike(Color{0, 128, 0}));
}

TEST_F(Rendering, LeavesOutOnlyTheNodesOfABrokenProgram)
{
    addBox({0, 0, 100, 100}, kRed)->setProgramState(programs().add("broken", kSpriteVertexSource, "nonsense"));
    addBox({100, 0, 100, 100}, kGreen);
    EXPECT_EQ(colorAt({50, 50}), kBlack);
    EXPECT_EQ(colorAt({150, 50}), kGreen);
}

TEST_F(Rendering, RunsCustomCommandsInTheirTurnWithTheirTransform)
{
    // The corners are read from memory during glDrawArrays(), so the array only has to last for
    // this call. The function sets no transform: the matrix given to drawCustom() moves the
    // triangle 100 to the right.
    const auto fillTriangle = [] {
        const float corners[] = {0, 0, 100, 0, 0, 100};
        Program& program = *programs().standard(StandardProgram::UniformColor)->program();
        program.use();
        glUniform4f(program.uniformLocation("u_color"), 0, 1, 0, 1);
        glEnableVertexAttribArray(Program::kPosition);
        glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    Sprite* below = addBox({0, 0, 200, 100}, kRed);
    addDrawing([&](Renderer& renderer) { renderer.drawCustom(fillTriangle, Matrix::translation({100, 0})); });
    // This box shares its frame with the one below, yet must not be batched with it, because the
    // triangle comes between them.
    addOver({100, 0, 10, 10}, make<Sprite>(below->frame()));
    EXPECT_EQ(colorAt({20, 20}), kRed);
    EXPECT_EQ(colorAt({120, 20}), kGreen);
    EXPECT_EQ(colorAt({105, 5}), kRed);
}

TEST_F(Rendering, ClipsToRectanglesThatAreNestedOrTurned)
{
    // The drawing refers to this matrix, so changing it later turns the inner rectangle in the
    // next frame.
    Matrix turn;
    const Quad everywhere = makeQuad({0, 0, 200, 100}, {}, kRed);
    addDrawing([&](Renderer& renderer) {
        renderer.clipToRect({0, 0, 110, 70}, {}, 0, [&] {
            renderer.clipToRect({-30, -30, 60, 60}, Matrix::translation({100, 50}) * turn, 0, [&] {
                renderer.drawQuads({}, {&everywhere, 1}, {});
            });
        });
    });
    addBox({180, 80, 20, 20}, kGreen);
    // The inner square spans x 70 to 130 and y 20 to 80, and the outer rectangle ends at 110 and
    // 70. Only points inside both are red.
    EXPECT_EQ(colorAt({72, 22}), kRed);
    EXPECT_EQ(colorAt({65, 50}), kBlack);
    EXPECT_EQ(colorAt({115, 50}), kBlack);
    EXPECT_EQ(colorAt({100, 75}), kBlack);

    // Turned, the square is a diamond reaching 30 * 1.41, about 42, from (100, 50). The point (65,
    // 50) is 35 away and now inside, while (72, 22) is 28 + 28 = 56 away along the axes and
    // outside. The green box shows that clipping ends with its function.
    turn = Matrix::rotation(45);
    EXPECT_EQ(colorAt({72, 22}), kBlack);
    EXPECT_EQ(colorAt({65, 50}), kRed);
    EXPECT_EQ(colorAt({115, 50}), kBlack);
    EXPECT_EQ(colorAt({190, 90}), kGreen);
}

TEST_F(Rendering, PassesOverASubtreeThatLiesOutsideWithItsMarginOnlyWhenRecording)
{
    int farVisits = 0;
    int nearVisits = 0;
    for (auto [x, visits] : {std::pair{260.0f, &farVisits}, {220.0f, &nearVisits}}) {
        Node* drawing = addDrawing([visits](Renderer&) { ++*visits; });
        drawing->setSize({20, 20});
        drawing->setPosition(x, 0);
        // With 30 added around it, the node at 220 reaches over the right edge at 200 and the one
        // at 260 does not.
        drawing->setCullMargin(30);
    }
    screenshot();
    EXPECT_EQ(farVisits, 0);
    EXPECT_EQ(nearVisits, 1);
    // A plain step records nothing, so it visits the far node too.
    stage().step(0);
    EXPECT_EQ(farVisits, 1);
}

TEST_F(Rendering, TraversesWithoutTouchingGlUntilSomethingIsRasterised)
{
    int visits = 0;
    addDrawing([&](Renderer&) { ++visits; });
    const Ref<Sprite> sprite = addBox({0, 0, 10, 10}, kRed);
    stage().step(0);
    EXPECT_EQ(visits, 1);
    // Even a snapshot only records here; the texture stays off the GPU until pixels are needed.
    snapshot(*scene);
    EXPECT_FALSE(sprite->texture()->isUploaded());
    EXPECT_FALSE(GlContext::exists());
}

} // namespace
