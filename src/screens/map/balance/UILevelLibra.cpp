/*
 * Runs the balance map: it builds the layers and bars, moves the strips each frame and carries a
 * choice of stage through to a dialog. A chosen stage goes from clickLevelButton() through the
 * marker's jump to arriveAt(), and playNext() joins the same path for a stage asked for by the
 * last game. The marker's user number, the buttons' user numbers and the stored stage share one
 * numbering. Touches are switched off by setTouchState() while the marker jumps.
 */
#include "screens/map/balance/UILevelLibra.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/scene/View.h"
#include "engine/ui/ImageView.h"
#include "progress/player/UserData.h"
#include "screens/common/Flourishes.h"
#include "screens/level/UIGameLibraReady.h"
#include "screens/map/UINext.h"
#include "screens/rewards/store/UIBuyDiamond.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kSky{45, 161, 251};
constexpr int kSkyZ = -1;
constexpr int kCloudZ = 1;
constexpr int kPageZ = 2;
constexpr int kBarZ = 100;

bool getIsAllOpen()
{
    return CommonData::m_bIsDebug && CommonData::m_bIsPlayAllLevel;
}

} // namespace

bool UILevelLibra::init()
{
    m_rectView = view().visibleRect();
    addChild(make<ColorLayer>(kSky), kSkyZ);
    // Both layers must exist before initMarker() and initGift(), which add their nodes to the page
    // layer.
    addChild(m_pYunLayer = make<Layer>(), kCloudZ);
    addChild(m_pLevelLayer = make<Layer>(), kPageZ);
    initMarker();
    initGift();
    initStrips();
    upImageHead();
    scheduleUpdate();
    return initBars("UILevelLibra", kBarZ) && initInfo();
}

void UILevelLibra::initMarker()
{
    m_pSelectSprite = make<ImageView>(Picture::frame("map_avatar.png"));
    m_pSelectSprite->setName("select_sprite");
    m_pSelectSprite->setAnchor({0.5f, 0});
    m_pSelectSprite->setUserNumber(getSelectedStage());
    // The bobbing runs on the renderer and the jump in clickLevelButton() on the node itself, so
    // the two can run together. The head hangs from the renderer and bobs along.
    m_pSelectSprite->renderer()->run(bobForever(20));
    m_pLevelLayer->addChild(m_pSelectSprite, kMarkerZ);

    m_pImageHead = make<ImageView>();
    m_pImageHead->setName("head");
    m_pImageHead->setSize({100, 100});
    m_pImageHead->setPosition(70, 115);
    m_pSelectSprite->renderer()->addChild(m_pImageHead, 1);
}

bool UILevelLibra::initInfo()
{
    const UserData* player = UserData::getInstance();
    const CurrencyCounter::Manner manner{.ticker = this, .fontSize = 52, .fittingLength = 9};
    m_cCoins.attach(m_pLabelCoin, player->getCurrentCoin(), manner);
    m_cDiamonds.attach(m_pLabelDiamond, player->getCurrentDiamond(), manner);

    bindGuarded(m_pButtonBuyDiamond, [] { openDialog(UIBuyDiamond::create()); });
    m_pButtonBuyDiamond->setVisible(CommonData::m_bIsDebug ||
                                    player->getActiveStage() >= CommonData::m_nUnlockSlotLevel);
    bindGuarded(m_pButtonSlot,
                [] { UINext::open(NEXT_SCENE::SlotFromLibraMap, UserData::getInstance()->getNowSelectScene()); });
    Button* back = findWidget<Button>(m_pRootWidget, "Button_Back");
    bindGuarded(back, [] { UINext::open(NEXT_SCENE::MainMap); });
    return back != nullptr;
}

void UILevelLibra::enterStage()
{
    MapScreen::enterStage();
    observe(CommonData::m_sMessageUpDiamond, [this](void* object) { upUserDiamond(object); });
    observe(CommonData::m_sMessageBuyDiamondAnimate, [this](void* object) {
        upUserCoin(object);
        upUserDiamond(object);
    });
}

void UILevelLibra::update(float elapsed)
{
    m_cCoins.advance(elapsed);
    m_cDiamonds.advance(elapsed);
    if (m_cGlide.isRunning())
        handleLayerTouchMove(m_cGlide.advance(elapsed));
    // Comes after the glide, so that pages are sorted out for this frame's position, and runs
    // without one too, since a drag also moves the map.
    recyclePages();
}

void UILevelLibra::keyOnRelease(tarv::KEY_CODE key)
{
    if (key == tarv::KEY_CODE::Back)
        UINext::open(NEXT_SCENE::MainMap);
}

void UILevelLibra::playNext(float /*wait*/)
{
    UserData* player = UserData::getInstance();
    const bool isNext = player->getIsWillGotoNextLevel();
    const bool isRetry = player->getIsWillRetryLevel();
    // Both requests are read and then cleared at once, so that a later visit to the map does not
    // repeat them.
    player->setIsWillGotoNextLevel(false);
    player->setIsWillRetryLevel(false);

    upUIButtonInfo();
    upBadges();
    upGameLanguage();
    m_bIsInitComplete = true;

    if (isNext)
        player->setCurrentLibraStage(std::min(getSelectedStage() + 1, LibraStrip::kLastStage));
    // The stage is read again here, as the step above may have moved it on by one. No request, or
    // a page that is not live, gives no button, and the map simply opens to touches.
    Button* button = isNext || isRetry ? getButtonWithLevel(getSelectedStage()) : nullptr;
    if (!button)
        return setTouchState(true);
    button->run(sequence(delay(1), call([this, button] {
                             // Touches go on first: clickLevelButton() switches them off again for
                             // the jump, and the other order would undo that.
                             setTouchState(true);
                             clickLevelButton(button);
                         })));
}

void UILevelLibra::upUIButtonInfo()
{
    UserData* player = UserData::getInstance();
    const int stage = player->getActiveStage();
    // The level is only ever raised here. The buttons go by getActiveStage(), not by the stage
    // reached on this map.
    if (!getIsAllOpen() && stage >= CommonData::m_nUnlockHarvestLevel)
        player->setShowOpenButtonLevel(std::max(player->getShowOpenButtonLevel(), CommonData::m_nUnlockHarvestLevel));

    const auto openFrom = [&](Button* button, int level) { setButtonState(button, getIsAllOpen() || stage >= level); };
    openFrom(m_pButtonTask, CommonData::m_nUnlockTaskLevel);
    openFrom(m_pButtonFree, CommonData::m_nUnlockFreeLevel);
    openFrom(m_pButtonPets, CommonData::m_nUnlockPetsLevel);
    openFrom(m_pButtonSlot, CommonData::m_nUnlockSlotLevel);
}

void UILevelLibra::upUIPosition(const std::string& dialogName)
{
    if (dialogName == CommonData::m_sUILibraGiftReward) {
        upGiftWithLevel();
        upUserCoin(nullptr);
    } else if (dialogName == CommonData::m_sUIDailyBounsName || dialogName == CommonData::m_sUITaskName) {
        upUIButtonInfo();
    }
}

int UILevelLibra::getPlayableStage()
{
    return getIsAllOpen() ? CommonData::m_nMaxLevels.back() : UserData::getInstance()->getActiveLibraStage();
}

int UILevelLibra::getSelectedStage()
{
    // A stored stage outside the map is pulled to its nearest end: 0 becomes 1.
    return std::clamp(UserData::getInstance()->getCurrentLibraStage(), 1, LibraStrip::kLastStage);
}

void UILevelLibra::setTouchState(bool isOn)
{
    setTouchEnabled(isOn);
    for (const LevelLibraInfo& page : m_dequeLevelLibraInfos) {
        // A disabled button stays untouchable when the rest are switched on.
        for (Button* button : page.m_arrayLevelButtons)
            button->setTouchEnabled(isOn && button->isEnabled());
    }
}

void UILevelLibra::clickLevelButton(Button* button)
{
    const auto stage = static_cast<int>(button->userNumber());
    if (stage > getPlayableStage())
        return;
    // Stored before the jump, so the choice holds even if the map is left while the marker is in
    // the air.
    UserData::getInstance()->setCurrentLibraStage(stage);
    // Pages that moved on under the jumping marker would leave it on another stage.
    m_cGlide.stop();
    if (m_pSelectSprite->userNumber() == stage)
        return arriveAt(stage);

    setTouchState(false);
    m_pSelectSprite->setUserNumber(stage);
    m_pSelectSprite->setVisible(true);
    m_pSelectSprite->run(
        sequence(jumpTo(0.5f, getPlaceOnMap(button), m_rectView.size.height / 2, 1), call([this, stage] {
                     setTouchState(true);
                     // The map may have been left while the marker was in the air.
                     if (getIsCanClick())
                         arriveAt(stage);
                 })));
}

void UILevelLibra::arriveAt(int stage)
{
    // On the stage with the waiting gift, the box takes the place of the game's dialog.
    if (stage == UserData::getInstance()->getLibraCanGetGiftLevel())
        openGiftAnimation();
    else
        openDialog(UIGameLibraReady::create(stage, true));
}
