/*
 * Sets the board up and answers whether it has settled. `init` measures the table, stacks
 * background, layers and foreground, and only then reads the level and deals it; it fails if the
 * HUD, the reading or the deal does. Music and notification handlers last from entering the scene
 * to leaving it. Callbacks queued by `runLater` and holds taken by `holdInput` both feed
 * `getIsAtRest`, which also looks at the cards' own motion.
 */
#include "board/GameQuillacre.h"

#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/base/Notifications.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "framework/helpers/UITools.h"
#include "framework/sound/MusicManager.h"
#include "framework/tools/Tools.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

namespace {

constexpr int kPendingActionTag = 7001;
constexpr const char* kFoliageSheet = "ui/Shu/Shu";

void measureTable()
{
    // The table is static, so later levels keep the first measurement, even if the screen has
    // changed size since.
    if (GameQuillacre::g_cCanTouchRect != Rect{})
        return;
    constexpr float kReachWidth = 1948;
    // Five units above the lower edge of the reach below, so the piles' centres stay inside it.
    const float pileY = screen().bottom() + 155;
    GameQuillacre::g_cNoUseCardPlacePoint = {1300, pileY};
    GameQuillacre::g_cCardPoolPoint = {1050, pileY};
    GameQuillacre::g_cCardPoolMinPoint = {700, pileY};
    // With a screen centre at x = 1024 the reach runs from 50 to 1998.
    GameQuillacre::g_cCanTouchRect = {screen().center().x - kReachWidth / 2, screen().bottom() + 150, kReachWidth,
                                      screen().size.height - 200};
}

void plantHedge(Node* hedge, float x, float longestFirstPause)
{
    if (!hedge)
        return;
    hedge->setX(x);
    for (Node* branch : hedge->children()) {
        // Both pauses are drawn once for each branch and then repeat, so every branch keeps its
        // own period and they drift out of step. The four turns take 6 seconds; with a first pause
        // of up to 3, a cycle lasts 9 to 14 seconds.
        const float before = tarv::MathTools::randFloatNum(0, longestFirstPause);
        const float after = tarv::MathTools::randFloatNum(3, 5);
        branch->run(repeatForever(sequence(delay(before), rotateTo(1.5f, 5), rotateTo(1.5f, 0), rotateTo(1.5f, -5),
                                           rotateTo(1.5f, 0), delay(after))));
    }
}

} // namespace

bool GameQuillacre::init()
{
    auto& level = *GamePlayData::getInstance();
    // Must come before `addForeground`, which places the hedges at the edges of the reach.
    measureTable();
    level.setIsShowTask(true);
    setTouchEnabled(true);

    Node* background = addBackground();
    if (!addLayers())
        return false;
    addForeground();

    // Balance mode sends no level-start event and chooses no tutorials.
    if (level.getIsLibraMode()) {
        tarv::Tools::switchColorBrightness(background, true, 0.5f);
    } else {
        Handler_Analytics::startALevel(level.getCurrentStage());
        chooseTutorials();
    }

    setOnEnter([this] { onEnterHandler(); });
    setOnExit([this] { onExitHandler(); });
    // Cards are dealt only if the level was read.
    return parseScene(level.getSelectLevelName()) && initCard();
}

Node* GameQuillacre::addBackground()
{
    const int scene = UserData::getInstance()->getNowSelectScene();
    textures().setDefaultFormat(PixelFormat::Rgba8888);
    Sprite* background = Sprite::fromFile(tarv::StringTools::format("ui/bg/bg%d.jpg", scene));
    // Set before the null check, so that a missing picture does not leave later textures at 32
    // bits a pixel instead of 16.
    textures().setDefaultFormat(PixelFormat::Rgba4444);
    if (!background)
        return nullptr;
    // Fitted by width alone, so the height may overrun the screen or fall short of it.
    background->setScale(screen().size.width / background->size().width);
    background->setPosition(screen().center());
    addChild(background, kBackgroundDepth);
    return background;
}

bool GameQuillacre::addLayers()
{
    m_pGamePlay = UIGamePlay::create(this);
    m_pCardLayer = UILayer::create();
    m_pMoveLayer = UILayer::create();
    addChild(m_pGamePlay, kHudDepth);
    addChild(m_pCardLayer, kCardDepth);
    // Depth decides here, not the order of adding: the markers lie under the cards although they
    // come last.
    addChild(m_pMoveLayer, kMarkerDepth);
    return m_pGamePlay != nullptr;
}

void GameQuillacre::addForeground()
{
    UITools::addSpriteAndTexture(kFoliageSheet);
    Widget* foreground = loadLayout("ui/UIZheDang.csb");
    UITools::removeSpriteAndTexture(kFoliageSheet);
    addChild(foreground, kForegroundDepth);
    plantHedge(findWidget(foreground, "Panel_Left"), g_cCanTouchRect.left(), 3);
    plantHedge(findWidget(foreground, "Panel_Right"), g_cCanTouchRect.right(), 2);
}

void GameQuillacre::onEnterHandler()
{
    tarv::MusicManager::getInstance()->playMusic(Sound::BoardMusic, true);
    notifications().observe(this, CommonData::m_sMessageBomb, [this](void* seconds) { showCardBomb(seconds); });
    notifications().observe(this, CommonData::m_sMessageLightning, [this](void* strike) { handLightning(strike); });
    notifications().observe(this, Handler_Advertise::g_sMessageWatchComplete,
                            [this](void* outcome) { watchAdsVedioComplete(outcome); });
}

void GameQuillacre::onExitHandler()
{
    tarv::MusicManager::getInstance()->stopMusic();
    // The handlers capture `this`, and entering registers them anew, so each exit has to drop
    // them.
    notifications().forgetAll(this);
}

bool GameQuillacre::getIsAtRest() const
{
    // The scroll arrow beckons for ever.
    const auto isBusy = [this](const auto& card) { return card.get() != m_pScrollArrow && isMoving(card.get()); };
    // All `runLater` callbacks share one tag, so one that is still waiting is enough to answer
    // false.
    return m_bIsInit && getIsCanPlay() && !actionByTag(kPendingActionTag) &&
           std::ranges::none_of(m_vecAllCards, isBusy);
}

void GameQuillacre::runLater(float wait, std::function<void()> callback)
{
    run(sequence(delay(wait), call(std::move(callback))), kPendingActionTag);
}

Action* GameQuillacre::holdInput()
{
    // Counted now, not when the action runs. An action that is dropped leaves the count raised and
    // `getIsCanPlay` false for good. Holds add up: after two, running one action still leaves
    // input held.
    addHandleCount();
    return call([this] { reduceHandleCount(); });
}
