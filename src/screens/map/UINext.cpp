/*
 * Runs the passage from one full screen to the next as a chain of timed actions. `init` covers the
 * view with a picture of the old screen, then come `releaseScene`, `initDelay` and
 * `onEnterCallBack`, whose own sequence builds the next layer and opens it. `m_eNextScene` steers
 * the freeing, the building and the greeting, and `initConfig` may change it on the way. For the
 * board no curtain is hung, and the waits are shorter.
 */
#include "screens/map/UINext.h"

#include "board/GameQuillacre.h"
#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/render/ScopedPixelFormat.h"
#include "engine/scene/View.h"
#include "framework/screen/UIManager.h"
#include "framework/screen/UIScene.h"
#include "framework/sound/PlaySound.h"
#include "progress/map/SetLevelManager.h"
#include "progress/player/UserData.h"
#include "screens/map/UISelectLevel.h"
#include "screens/map/balance/UILevelLibra.h"
#include "screens/rewards/slots/UISlotMachine.h"

using namespace engine;
using tarv::UIManager;

namespace {

constexpr float kStepTime = 0.1f;
// The longest that `Curtain::close` can take: a stagger of up to 0.6 seconds and a move of 1
// second.
constexpr float kClosingTime = 1.6f;
constexpr float kClosedTime = 0.5f;

/// The lotteries show cards too, and the task dialog the locks' bubbles, so these two outlast the board.
constexpr std::string_view kCardSheet = "ui/card/card";
constexpr std::string_view kBubbleSheet = "ui/card/cloud_value";
constexpr std::string_view kBoardSheets[] = {
    kCardSheet,          "ui/card/bomb",    "ui/card/card_arrow", "ui/card/arrow_long",
    "ui/card/butterfly", "ui/card/cloud",   "ui/card/lucky",      "ui/card/tornado",
    kBubbleSheet,        "ui/card/curtain", "ui/card/light",
};

void unloadBoardEffects()
{
    for (const std::string_view sheet : kBoardSheets) {
        if (sheet != kCardSheet && sheet != kBubbleSheet)
            UITools::removeSpriteAndTexture(std::string(sheet));
    }
}

tarv::UILayer* buildBoard()
{
    for (const std::string_view sheet : kBoardSheets)
        UITools::addSpriteAndTexture(std::string(sheet));
    return GameQuillacre::create();
}

/// A language that is not listed leaves the game in the one it has, unless the content has a stand-in.
void reloadPlayer()
{
    UserData* player = UserData::getInstance();
    player->initUserdataInfo();
    player->loadData();

    // The language follows the load because its name is read from the player's data.
    GameData* data = GameData::getInstance();
    const std::string path =
        "text/" + data->getLanguageConfig()->getString(player->getSelectLanagerName(), "text", "en") + ".txt";
    if (Files::exists(path))
        data->setLanguage(path);
}

} // namespace

void UINext::open(NEXT_SCENE next, int releaseScene)
{
    UIManager::getInstance()->openScene(create(next, releaseScene));
}

bool UINext::init(NEXT_SCENE next, int releaseScene)
{
    m_eNextScene = next;
    m_nReleaseScene = releaseScene;
    m_bIsPlayCurtain = next != NEXT_SCENE::Board;

    const ScopedPixelFormat fullColor(PixelFormat::Rgba8888);
    // Taken while the old screen is still the present one: `open` passes this layer to `openScene`
    // only after `create` has returned.
    addChild(UIManager::getNowSceneTextureSprite());
    // The steps fall at about 0.1, 0.2 and 0.3 seconds. Freeing comes before hanging, since
    // `releaseScene` drops the curtain's sheet and `hang` loads it afresh. The explicit `this->`
    // is needed because the parameter `releaseScene` hides the method of that name.
    run(sequence(delay(kStepTime), call([this] { this->releaseScene(); }), delay(kStepTime),
                 call([this] { initDelay(); }), delay(kStepTime), call([this] { onEnterCallBack(); })));
    return true;
}

void UINext::releaseScene() const
{
    // Both `kNoScene` and page 0 leave the cache of levels alone.
    if (m_nReleaseScene > 0)
        SetLevelManager::getInstance()->removeLevel(m_nReleaseScene);
    // On the way to the board its other sheets stay as they are; `buildBoard` adds the whole list
    // again, the bubbles included.
    if (m_eNextScene == NEXT_SCENE::Board)
        UITools::removeSpriteAndTexture(std::string(kBubbleSheet));
    else
        unloadBoardEffects();
    UITools::removeSpriteAndTexture(Curtain::kSheet);
    // Frames go before textures, as a frame left in the cache may still hold on to its texture.
    spriteFrames().purgeUnused();
    textures().purgeUnused();
}

void UINext::initDelay()
{
    if (m_bIsPlayCurtain)
        m_cCurtain.hang(this);
}

void UINext::onEnterCallBack()
{
    m_cCurtain.close();
    // With a curtain, the next screen is built after 1.6 seconds, when the pieces have come to
    // rest, and opened 0.5 seconds later. For the board the waits are 0.1 seconds and none.
    run(sequence(soundEffect(Sound::CurtainClose), delay(m_bIsPlayCurtain ? kClosingTime : kStepTime),
                 call([this] { initConfig(); }), delay(m_bIsPlayCurtain ? kClosedTime : 0),
                 call([this] { gotoNextScene(); })));
}

void UINext::initConfig()
{
    UITools::addSpriteAndTexture("ui/UI/UI");
    m_pNextLayer = buildNextScreen();
    if (m_pNextLayer)
        return;
    log("Screen %d could not be built; going to the main map instead.", static_cast<int>(m_eNextScene));
    // The target must change before the second attempt, because `buildNextScreen` and later
    // `greetNextScreen` both read it. If the map fails as well, `m_pNextLayer` stays null and
    // `gotoNextScene` opens nothing.
    m_eNextScene = NEXT_SCENE::MainMap;
    m_pNextLayer = buildNextScreen();
}

tarv::UILayer* UINext::buildNextScreen() const
{
    switch (m_eNextScene) {
    case NEXT_SCENE::Reload:
        // The new user's data and language have to be in place before the map is built, since it
        // takes its labels from them as it is made.
        reloadPlayer();
        GamePlayData::getInstance()->resetInterCard();
        return UISelectLevel::build(UISelectLevel::Arrival::Reload);
    case NEXT_SCENE::MainMap:
        GamePlayData::getInstance()->resetInterCard();
        return UISelectLevel::build(UISelectLevel::Arrival::Return);
    case NEXT_SCENE::Board:
        return buildBoard();
    case NEXT_SCENE::LibraMap:
        GamePlayData::getInstance()->resetInterCard();
        return UILevelLibra::create();
    case NEXT_SCENE::SlotFromMainMap:
        return UISlotMachine::create(UISlotMachine::FROM_SCENE::MainMap);
    case NEXT_SCENE::SlotFromLibraMap:
        return UISlotMachine::create(UISlotMachine::FROM_SCENE::LibraMap);
    }
    return nullptr;
}

void UINext::gotoNextScene()
{
    if (!m_pNextLayer)
        return;
    tarv::UIScene* scene = tarv::UIScene::create();
    scene->addChild(m_pNextLayer);
    // The copy starts from the closed places, so the new scene begins with the view that the old
    // one ended on.
    m_cCurtain.openOver(scene);
    greetNextScreen();
    UIManager::getInstance()->openScene(scene);
    m_pNextLayer = nullptr;
}

void UINext::greetNextScreen() const
{
    if (m_eNextScene == NEXT_SCENE::Reload)
        static_cast<UISelectLevel&>(*m_pNextLayer).playShowDailyReward(0.5f);
    else if (auto* map = dynamic_cast<MapScreen*>(m_pNextLayer.get()))
        map->playNext(1);
}
