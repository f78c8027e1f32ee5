/*
 * Builds the main map and keeps it running: the bars with their buttons and counters, the layer
 * for flights, the page of levels and the scheduled upInfo tick. Afterwards messages, dialog names
 * and the Back key arrive here and are passed on to the harvest, level and unlock code. They share
 * one gate, m_bIsInitComplete: until it is set, upInfo only counts down the click delay and the
 * Back key does nothing.
 */
#include "screens/map/UISelectLevel.h"

#include "board/data/GameData.h"
#include "board/debug/HelloWorld.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/View.h"
#include "engine/ui/ListView.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/MusicManager.h"
#include "platform/JniAbout.h"
#include "platform/ads/UIAdsTest.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/map/SetLevel.h"
#include "progress/player/UserData.h"
#include "screens/common/Flourishes.h"
#include "screens/map/UINext.h"
#include "screens/map/tasks/UITask.h"
#include "screens/rewards/store/UIBuyDiamond.h"

using namespace engine;
using tarv::UIManager;

namespace {

constexpr int kSnowZ = 1;
constexpr int kBarsZ = 2;
constexpr int kFlightsZ = 3;

void leaveFor(NEXT_SCENE next)
{
    UINext::open(next, UserData::getInstance()->getNowSelectScene());
}

} // namespace

UISelectLevel* UISelectLevel::build(Arrival arrival)
{
    UISelectLevel* map = create(arrival != Arrival::Launch);
    // Return keeps the level and scene that are already selected. For the other arrivals
    // initBefore selects the player's active stage, which has to happen before the page is built
    // from that selection.
    if (arrival != Arrival::Return)
        map->initBefore();
    if (map->initUISelectLevel())
        return map;
    // The game cannot go on without its map, so it is asked to quit, and the caller gets null.
    log("The main map could not be built.");
    tarv::JniAbout::getInstance()->gameExit();
    return nullptr;
}

bool UISelectLevel::init(bool isFromNext)
{
    m_bIsFromNext = isFromNext;
    if (UserData::getInstance()->getActiveStage() >= CommonData::m_nUnlockTaskLevel)
        UITask::checkTaskInfo();
    return true;
}

bool UISelectLevel::initUISelectLevel()
{
    // The test stops at the first failure, so initInfo does not look for its buttons when the bars
    // could not be made.
    if (!initBars("UISelectLevel", kBarsZ) || !initInfo())
        return false;
    m_pAnimationLayer = make<Layer>();
    addChild(m_pAnimationLayer, kFlightsZ);
    // This sets m_pSetLevel, which upInfo reaches through the harvest and the level presses, so it
    // comes before the tick is scheduled.
    initMapInfo();
    schedule("upInfo", [this](float elapsed) { upInfo(elapsed); });
    return true;
}

bool UISelectLevel::initInfo()
{
    m_pButtonHarvest = findWidget<Button>(m_pRootWidget, "Button_Reward");
    m_pButtonLibra = findWidget<Button>(m_pRootWidget, "Button_Libra");
    if (!m_pButtonHarvest || !m_pButtonLibra)
        return false;

    bindGuarded(m_pButtonHarvest, [this] { clickHarvest(); });
    bindGuarded(m_pButtonSlot, [] { leaveFor(NEXT_SCENE::SlotFromMainMap); });
    bindGuarded(m_pButtonLibra, [] { leaveFor(NEXT_SCENE::LibraMap); });
    bindGuarded(m_pButtonBuyDiamond, [this] { openMapDialog(UIBuyDiamond::create()); });
    initCounters();
    initDebugButtons();

    moveTitle(m_pButtonHarvest, kHarvestTitleOffset);
    // Remembered after the offset has been applied. upHarvestTitle adds the font's correction to
    // this value each time, so repeated language changes do not push the title further and
    // further.
    m_fHarvestTitleY = m_pButtonHarvest->title()->y();
    m_pButtonHarvest->setVisible(false);
    m_pButtonLibra->title()->setVisible(false);
    m_pButtonLibra->setVisible(false);
    showBadge(m_pButtonLibra, false);
    return true;
}

void UISelectLevel::initCounters()
{
    const UserData* player = UserData::getInstance();
    m_cCoins.attach(m_pLabelCoin, player->getCurrentCoin(), {.ticker = this});
    m_cDiamonds.attach(m_pLabelDiamond, player->getCurrentDiamond(), CurrencyCounter::diamondManner(this));

    const bool sellsDiamonds = player->getActiveStage() >= CommonData::m_nUnlockSlotLevel;
    m_pButtonBuyDiamond->setVisible(sellsDiamonds);
    // The label makes room for the buy button when that is shown. In a slot 200 wide it stands at
    // 75 with the button and at 110 without.
    if (const Widget* slot = findWidget(m_pRootWidget, "Image_Diamond_Bg"))
        m_pLabelDiamond->setX(slot->size().width / 2 + (sellsDiamonds ? -25.0f : 10.0f));
}

void UISelectLevel::initDebugButtons()
{
    auto* levelBrowser = findWidget<Button>(m_pRootWidget, "Button_Facebook");
    auto* adsTest = findWidget<Button>(m_pRootWidget, "Button_BuildMap");
    bindGuarded(levelBrowser, HelloWorld::open);
    // The event is logged for every tap, even when getIsCanClick then refuses the dialog.
    bindButton(adsTest, [this] {
        Handler_Analytics::logEvent("qz_stay_days_2", "0");
        if (getIsCanClick())
            tarv::UIManager::getInstance()->showDialog(UIAdsTest::create(), false);
    });
    // Either button may be absent from the layout, hence the test. Outside debug mode both stay
    // hidden.
    for (Button* button : {levelBrowser, adsTest}) {
        if (button)
            button->setVisible(CommonData::m_bIsDebug);
    }
}

void UISelectLevel::enterStage()
{
    // build passes false only for Arrival::Launch, so a map reached from elsewhere in the game
    // does not ask again.
    if (!m_bIsFromNext)
        Handler_Analytics::requestIDFAofDevice();
    UserData::getInstance()->savaData();
    MapScreen::enterStage();
    observeMessages();
    upHarvestTime();
    if (GameData::getInstance()->getCumtonConfig()->getBool("IsHavaSnow"))
        addSnow();
}

void UISelectLevel::leaveStage()
{
    // The page may be cached, and shown again by the next map.
    m_pListView->removeAllChildren();
    tarv::MusicManager::getInstance()->stopMusic();
    MapScreen::leaveStage();
}

void UISelectLevel::observeMessages()
{
    // Only a flag is set here; the next upInfo acts on it through takeNextGameStep, once no unlock
    // animation is playing.
    observe(CommonData::m_sMessageCanHandleNextLevel, [this](void*) { m_bIsCanHandleNextGame = true; });
    observe(CommonData::m_sMessageHarvest, [this](void*) { harvestFarm(); });
    observe(CommonData::m_sMessageUpDiamond, [this](void* object) { upUserDiamond(object); });
    observe(CommonData::m_sMessageUpGifBtn, [this](void*) { upGiftBtn(); });
    // One message carries the news for both currencies, so the same object goes to the coin and
    // the diamond counter.
    observe(CommonData::m_sMessageBuyDiamondAnimate, [this](void* object) {
        playDiamondBundleShower(this);
        upUserCoin(object);
        upUserDiamond(object);
    });
}

void UISelectLevel::addSnow()
{
    if (ParticleEmitter* snow = ParticleEmitter::fromFile("plist/snow.plist")) {
        const Rect visible = view().visibleRect();
        snow->setPosition(visible.center().x, visible.top() + 50);
        addChild(snow, kSnowZ);
    }
}

void UISelectLevel::keyOnRelease(tarv::KEY_CODE key)
{
    // Back quits the game, but not while the map is still being prepared or a harvest is playing.
    if (key == tarv::KEY_CODE::Back && m_bIsInitComplete)
        tarv::JniAbout::getInstance()->gameExit();
}

// Opens or closes the map as a whole: the flag gates upInfo, Back and harvestFarm, and the bars
// follow it. Code that wants the bars locked on an open map must call setBarsTouchable after this.
void UISelectLevel::setInitComplete(bool isComplete)
{
    m_bIsInitComplete = isComplete;
    setBarsTouchable(isComplete);
}

// The list is included, so the page cannot be scrolled while the bars are locked. Unlocking also
// turns on the harvest button whether or not the crops are ripe, which is why clickHarvest checks
// for itself.
void UISelectLevel::setBarsTouchable(bool isTouchable)
{
    for (Widget* widget : std::initializer_list<Widget*>{m_pListView, m_pButtonSeting, m_pImageCoinBg, m_pButtonBuyCoin,
                                                         m_pButtonHarvest, m_pButtonFree, m_pButtonMoreGame,
                                                         m_pButtonTask, m_pButtonPets, m_pButtonSlot, m_pButtonLibra})
        widget->setTouchEnabled(isTouchable);
}

void UISelectLevel::upInfo(float elapsed)
{
    // Counted down before the gate, so a click delay also runs out while the map is not ready.
    m_fClickDelay = std::max(0.0f, m_fClickDelay - elapsed);
    if (!m_bIsInitComplete)
        return;
    takeNextGameStep();
    upHarvestTime();
    m_cCoins.advance(elapsed);
    m_cDiamonds.advance(elapsed);
}

void UISelectLevel::upGameLanguage()
{
    MapScreen::upGameLanguage();
    upHarvestTitle();
    m_pSetLevel->upGameLanguage();
}

void UISelectLevel::upUIPosition(const std::string& dialogName)
{
    // playNext and playShowDailyReward put off upUIButtonInfo when they queue a dialog, and it is
    // made up for here. After the lottery the selected level is pressed again.
    if (dialogName == CommonData::m_sUILotteryName)
        pressLevel(UserData::getInstance()->getCurrentSelectLevel());
    else if (dialogName == CommonData::m_sUIDailyBounsName || dialogName == CommonData::m_sUITaskName)
        upUIButtonInfo();
}

void UISelectLevel::upGiftBtn()
{
    m_pSetLevel->upGiftButton(UserData::getInstance()->getLotteryLevel());
}

void UISelectLevel::upButtonsAndTitles()
{
    upBadges();
    upGameLanguage();
    upGiftBtn();
}

// Opens a dialog after a pause and declares the map ready only when the dialog has had its opening
// time. The dialog is created when the pause ends, not when this is called, so it shows the state
// of that moment.
void UISelectLevel::openEntryDialog(float wait, std::function<tarv::UIDialog*()> create)
{
    const auto open = [this, create = std::move(create)] {
        UIManager::getInstance()->closeAllDialog();
        openMapDialog(create());
    };
    run(sequence(delay(wait), call(open), delay(UIManager::kOpenTime), call([this] { setInitComplete(true); })));
}
