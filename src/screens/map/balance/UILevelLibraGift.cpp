/*
 * Handles the gift box of the map: a button that follows the stage with the next gift, with its
 * lid as a separate picture on top. upGiftWithLevel() places the box and starts the rattle.
 * openGiftAnimation() ends the rattle, throws the lid off and opens the reward, after which
 * upGiftWithLevel() has to run again to bring the box back.
 */
#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "screens/map/balance/UILevelLibra.h"
#include "screens/map/balance/UILibraGiftReward.h"

using namespace engine;
using tarv::Tools;

namespace {

constexpr Size kGiftSize{184, 210};
constexpr Vec2 kLidRest = kGiftSize.center();
constexpr int kRattleTag = 100;

// One round lasts 2.5 seconds: four turns of 0.15, a hop of 0.4 onto the same spot and a pause of
// 1.5.
Action* rattleForever()
{
    return repeatForever(sequence(rotateTo(0.15f, -10), rotateTo(0.15f, 0), rotateTo(0.15f, 10), rotateTo(0.15f, 0),
                                  jumpTo(0.4f, kLidRest, 30, 1), delay(1.5f)));
}

// Stopping can catch the lid in mid-turn or mid-hop, so its place and angle are set back too.
void settle(Node* lid)
{
    lid->stopAllActions();
    lid->setPosition(kLidRest);
    lid->setRotation(0);
}

void showGift(bool previewOnly)
{
    openDialog(UILibraGiftReward::create(previewOnly, UserData::getInstance()->getLibraGiftReward()));
}

} // namespace

void UILevelLibra::initGift()
{
    m_pGiftButton = make<Button>(Picture::frame("gift_box_1.png"));
    m_pGiftButton->setName("Gift");
    m_pGiftButton->setSize(kGiftSize);
    m_pGiftButton->setZoomsOnPress(true);
    m_pGiftButton->setOnClick([] { showGift(true); });
    m_pLevelLayer->addChild(m_pGiftButton, kMarkerZ);

    m_pGiftTop = make<ImageView>(Picture::frame("gift_box_2.png"));
    m_pGiftTop->setName("GiftTop");
    m_pGiftTop->setSize(kGiftSize);
    m_pGiftButton->renderer()->addChild(m_pGiftTop);
}

// On an unlocked stage the box lets touches through to the level button, which opens it.
void UILevelLibra::upGiftWithLevel()
{
    const UserData* player = UserData::getInstance();
    const Button* button = getButtonWithLevel(player->getLibraCanGetGiftLevel());
    m_pGiftButton->setVisible(button != nullptr);
    if (!button)
        return;
    m_pGiftButton->setPosition(getPlaceOnMap(button));
    m_pGiftButton->setTouchEnabled(player->getLibraCanGetGiftLevel() > player->getActiveLibraStage());
    // A lid that already rattles is left alone, or each refresh would restart its round. After an
    // opening it has no such action and is put back from where it landed.
    if (!m_pGiftTop->actionByTag(kRattleTag)) {
        settle(m_pGiftTop);
        m_pGiftTop->run(rattleForever(), kRattleTag);
    }
}

// The map takes no touches meanwhile, or a second press would open a second gift.
void UILevelLibra::openGiftAnimation()
{
    setTouchState(false);
    m_pGiftButton->setTouchEnabled(false);
    settle(m_pGiftTop);
    // The lid lands at x = 276, one and a half box widths, and the reward opens after 1.1 seconds.
    run(sequence(targeted(m_pGiftTop, jumpTo(0.6f, {1.5f * kGiftSize.width, 0}, 60, 1)), delay(0.5f), call([this] {
                     m_pGiftButton->setVisible(false);
                     setTouchState(true);
                     showGift(false);
                 })));
}

void UILevelLibra::getGiftReward()
{
    constexpr int kCoins = 20;
    UITools::playGiveAnimation(this, UITools::AddType::Coins, {Tools::getRelativePosition(m_pGiftButton, this), {}},
                               {Tools::getRelativePosition(m_pImageCoin, this), {}}, kCoins, 0.4f);
}
