#include "framework/layers/AudioViewLayer.h"
#include "framework/layers/UIBaseScene.h"
#include "framework/layers/UIGameSceneLayer.h"
#include "framework/layers/UIMoveLayer.h"
#include "framework/screen/UIDialog.h"
#include "support/RecordingJava.h"
#include "support/RunningScene.h"

using namespace engine;
using namespace tarv;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using AuxiliaryLayers = RunningScene;

class VideoScreen : public AudioViewLayer
{
public:
    int endings = 0;

private:
    void onVideoFinished() override { ++endings; }
};

} // namespace

TEST_F(AuxiliaryLayers, AMoveLayerCarriesItsOvershootOverToTheResetPosition)
{
    // A speed of 80 for 0.125 seconds moves a layer by 10. Going up from 95 it reaches 105, 5 past
    // the limit, and so goes on from -100 + 5 = -95, with x taken from the reset position. Landing
    // exactly on 100 is not yet past the limit. An unknown direction does not move at all.
    const struct
    {
        SceneType direction;
        Vec2 start;
        Vec2 limit;
        Vec2 end;
    } cases[] = {
        {SceneType::Up, {3, 95}, {0, 100}, {7, -95}},     {SceneType::Up, {3, 90}, {0, 100}, {3, 100}},
        {SceneType::Down, {3, 4}, {0, 0}, {7, -106}},     {SceneType::Left, {-48, 3}, {-50, 0}, {-1, -100}},
        {SceneType::Right, {49, 3}, {50, 0}, {16, -100}}, {static_cast<SceneType>(5), {3, 4}, {0, 0}, {3, 4}},
    };
    for (const auto& [direction, start, limit, end] : cases) {
        UIMoveLayer* layer = UIMoveLayer::create(direction);
        layer->setRun(80, {7, -100}, limit);
        layer->setPosition(start);
        layer->upMoveData(0.125f);
        EXPECT_EQ(layer->position(), end) << static_cast<int>(direction);
    }
}

TEST_F(AuxiliaryLayers, ASceneLayerMovesEachOfItsLayersOnceAFrame)
{
    const Ref<UIMoveLayer> strip = UIMoveLayer::create(SceneType::Right);
    strip->setRun(10, {}, {1000, 0});
    UIGameSceneLayer* driver = UIGameSceneLayer::create();
    scene->addChild(driver);
    // The strip is added twice and followed by null. It still moves by 10 in a second and not by
    // 20, so the repeat and the null are ignored.
    for (UIMoveLayer* layer : {strip.get(), strip.get(), static_cast<UIMoveLayer*>(nullptr)})
        driver->addMoveLayer(layer);
    stage().step(1);
    EXPECT_EQ(strip->x(), 10);

    // Of these three steps only the middle one moves the strip: in the first the updates are off,
    // and before the last the strip is taken out.
    driver->enableUpdate(false);
    stage().step(1);
    driver->enableUpdate(true);
    stage().step(1);
    driver->removeMoveLayer(strip);
    stage().step(1);
    EXPECT_EQ(strip->x(), 20);
}

TEST_F(AuxiliaryLayers, AVideoScreenHearsOfTheEndOnceAndSkipsWhenItGoes)
{
    RecordingJava& java = RecordingJava::install();
    auto* screen = makeInitialized<VideoScreen>();
    scene->addChild(screen);
    screen->playAudio("intro.mp4");
    screen->playNetAudio("https://example.com/intro");
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("playVideo("), HasSubstr("playNetVideo(")));

    stage().step(1);
    EXPECT_EQ(screen->endings, 0);
    // The screen learns of the end by asking Java. Until the answer is 1 it reports nothing, and
    // afterwards it reports once.
    java.results["isVideoFinished"] = 1;
    startAndPass(1);
    EXPECT_EQ(screen->endings, 1);

    // This clears the recorded questions about the end, so that the list below holds just what the
    // removal causes.
    java.takeCalls();
    screen->removeFromParent();
    stage().step(0);
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr("skipVideo()")));
}

TEST_F(AuxiliaryLayers, ABaseSceneClosesItsDialogsLastFirst)
{
    auto* base = make<UIBaseScene>();
    // With no dialog open there is nothing to close, and a null dialog is not shown; both calls
    // must pass without effect.
    base->closeDialog();
    base->showDialog(nullptr);
    for (const char* name : {"a", "b"}) {
        UIDialog* dialog = UIDialog::create();
        dialog->setOnRemoved(note(name));
        base->showDialog(dialog);
        EXPECT_EQ(dialog->z(), 1000);
    }
    base->closeAllDialog();
    // The removals are logged without a separator, so "ba" means that b, opened last, went first.
    EXPECT_EQ(events, "ba");
}
