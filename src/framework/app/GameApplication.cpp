/*
 * Brings the game up and carries it through pauses. Launching fits the view to the frame, sets
 * search paths and texture and font defaults, starts the managers and only then builds the first
 * screen, so that the screen's code finds all of these in place. Going to the background halts the
 * stage and the music before the records are saved; coming back resumes both.
 */
#include "framework/app/GameApplication.h"

#include "board/data/GameData.h"
#include "core/config/BuildSettings.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/text/TextLabel.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/MusicManager.h"
#include "platform/JniAbout.h"
#include "platform/analytics/AnalyticsManager.h"
#include "progress/clock/RealTimeManager.h"
#include "screens/map/UILoading.h"

using namespace engine;
using namespace tarv;

namespace {

constexpr Size kDesignSize{2048, 1536};
constexpr float kContentScale = 0.5f;
/// Height over width at 16:9. A wider frame shows more to the sides, and not less above and below.
constexpr float kWidestAspect = 0.5625f;

void setUpView()
{
    const Size frame = view().frameSize();
    const bool isWider = frame.height / frame.width < kWidestAspect;
    // A title set before launch is kept.
    if (view().title().empty())
        view().setTitle(GameApplication::kTitle);
    // A 2400 by 1080 frame has an aspect of 0.45, so it gets a reference of 1920 by 1080; one of
    // 2048 by 1536, at 0.75, is used as it is.
    view().setReferenceSize(isWider ? Size{frame.height / kWidestAspect, frame.height} : frame);
    view().setContentScale(kContentScale);
    view().setDesignSize(kDesignSize);
    stage().setFrameInterval(1.0f / 60);
}

void setUpContent()
{
    Files::addSearchPath("game");
    Files::addSearchPath("QV");
    textures().setDefaultFormat(PixelFormat::Rgba4444);
    textures().setArchiveKey(BuildSettings::textureKey);
    TextLabel::setDefaultFont("fonts/display.ttf");
    GameData::getInstance()->setIsUseHDTexture(false);
}

void startManagers()
{
    JniAbout::getInstance()->init();
    AnalyticsManager::getInstance()->init();
    MusicManager::getInstance()->initMusicData("text/music.txt", "music");
    RealTimeManager::getInstance()->init();
}

} // namespace

bool GameApplication::launch()
{
    setUpView();
    setUpContent();
    startManagers();

    UIManager* screens = UIManager::getInstance();
    // An empty factory tests false, which picks the loading screen; a factory that returns null
    // does not fall back to it and ends in the failure below.
    UILayer* first = m_firstScreen ? m_firstScreen() : UILoading::create();
    if (!first) {
        log("The first screen could not be built.");
        return false;
    }
    screens->openScene(first);
    return true;
}

void GameApplication::enterBackground()
{
    stage().suspend();
    MusicManager::getInstance()->pauseAll();
    RealTimeManager::getInstance()->recordWithOnPause();
    // A process in the background may be ended without another word, and rewards are shown before they are saved.
    JniAbout::getInstance()->saveChangedRecords();
}

void GameApplication::enterForeground()
{
    stage().resume();
    MusicManager::getInstance()->resumeAll();
    JniAbout::getInstance()->asynNetTime();
}
