/*
 * Emitters are built from small plist files written on the spot, then stepped by hand and judged
 * by pixels, particle counts or log output. The tests advance time through stage().step(), so the
 * order of steps and position changes decides where a particle is born.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "support/DrawnScene.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

class Particles : public DrawnScene
{
protected:
    // One white pixel leaves the particle's look entirely to its start and end colours.
    Particles() { files.writePng("plist/dot.png", {1, 1, {kWhite}}); }

    ParticleEmitter* addEmitter(const std::string& attributes)
    {
        files.write("plist/effect.plist", R"(<particles image="dot.png" )" + attributes + "/>");
        ParticleEmitter* emitter = ParticleEmitter::fromFile("plist/effect.plist");
        scene->addChild(emitter);
        return emitter;
    }

    ImageFiles files;
};

TEST_F(Particles, FlyChangeColourAndStayBehindAMovingEmitter)
{
    addBox({0, 0, 200, 100}, kBlue);
    ParticleEmitter* emitter = addEmitter(R"(count="1" rate="100" life="2" angle="0" speed="100" startSize="10"
                                             startColor="#ff0000ff" endColor="#00ff00ff" blend="add")");
    emitter->setPosition(20, 50);
    // The single particle is born at (20, 50) in this step. Moving the emitter afterwards must not
    // drag it along: a second at speed 100 takes it to about x = 120, still at y = 50. Halfway
    // through its life red to green has become (127, 127, 0), which is added to the blue.
    stage().step(0.1f);
    emitter->setPosition(20, 10);
    stage().step(1);
    EXPECT_THAT(colorAt({120, 50}), LooksLike(Color{127, 127, 255}));
    EXPECT_EQ(colorAt({127, 50}), kBlue);
    EXPECT_EQ(colorAt({120, 10}), kBlue);
}

TEST_F(Particles, KeepToTheirRateCountAndDurationAndThenLeave)
{
    const Ref<ParticleEmitter> emitter = addEmitter(R"(count="30" rate="80" life="2" duration="1")");
    emitter->setRemovesItselfWhenDone(true);
    stage().step(0.25f);
    EXPECT_EQ(emitter->particleCount(), 20u);
    stage().step(1);
    EXPECT_EQ(emitter->particleCount(), 30u);
    EXPECT_FALSE(emitter->isEmitting());
    // At 2.75 seconds the first twenty have outlived their two seconds, while the ten added by the
    // second step remain and keep the emitter in the scene.
    stage().step(1.5f);
    EXPECT_EQ(emitter->particleCount(), 10u);
    EXPECT_EQ(emitter->parent(), scene);
    stage().step(1);
    EXPECT_EQ(emitter->parent(), nullptr);
}

TEST_F(Particles, MalformedFilesGiveNullAndALogLine)
{
    for (const char* attributes : {"count='0'", "count='99999999'", "life='0'", "speed='fast'", "gravity='nan 1'",
                                   "startColor='red'", "count='1"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(addEmitter(attributes), nullptr) << attributes;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("effect.plist"));
    }
}

} // namespace
