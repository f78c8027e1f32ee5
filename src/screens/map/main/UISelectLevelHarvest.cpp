/*
 * Runs the farm harvest on the main map, from the countdown on the button to the reward and its
 * animation. While the wait lasts, upHarvestTime redraws the time and the growing crops; when it
 * ends, upHarvestInfo turns the button ripe. A click only opens a dialog: the reward is given in
 * harvestFarm, which answers the harvest message, restarts the wait and then plays the animation.
 * The same path ends the harvest tutorial if m_pClipNode is set.
 */
#include "board/data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleEmitter.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/map/SetLevel.h"
#include "progress/player/UserData.h"
#include "screens/map/UISelectLevel.h"
#include "screens/map/harvest/UIHarvest.h"
#include "screens/rewards/RewardAmounts.h"

using namespace engine;

namespace {

int activeFarms()
{
    return SetLevel::getActiveFarmCount(UserData::getInstance()->getActiveStage());
}

int harvestCoins(int farms)
{
    // The bonus rate applies to the whole sum, so with 3 farms it raises the base coins as well as
    // the three extra rewards.
    const int base = CommonData::m_nFramHarvestBaseCoin + CommonData::m_nFramHarvestExtraReward * farms;
    return withBonus(base, CommonData::m_fPlusRateHarvestFarm);
}

/// Produce that is tossed up from below the screen and falls back.
Node* makeCropFountain()
{
    auto* fountain = make<Node>();
    fountain->setPosition(253, -30);
    for (const char* crop : {"ui/scene/wheat.png", "ui/scene/lavender.png", "ui/scene/tulip.png"}) {
        // Speed, gravity and life belong together. At 520 upwards against 480 of gravity a crop
        // climbs about 280 units in 1.1 seconds and is back at its start after about 2.2, which is
        // its mean life.
        fountain->addChild(ParticleEmitter::fromSettings({
            .image = crop,
            .count = 150,
            .rate = 5,
            .life = {2.2f, 0.3f},
            .angle = {92, 5},
            .speed = {520, 130},
            .spread = {260, 0},
            .gravity = {0, -480},
            .startSize = {62, 12},
            .startSpin = {0, 40},
            .endSpin = {0, 220},
            .startColor = kWhite.withAlpha(128),
            .endColor = kWhite,
        }));
    }
    return fountain;
}

Action* breathe()
{
    // The cycle takes 2 seconds and begins and ends at scale 1, so it repeats without a jump,
    // provided the title starts at 1.
    return repeatForever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1), scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1)));
}

} // namespace

void UISelectLevel::upHarvestTime()
{
    // The old state is kept to catch the moment of ripening: upHarvestInfo runs once when counting
    // turns from true to false, and later calls do nothing while the crops wait.
    const bool wasCounting = std::exchange(m_bIsHarvestCounting, !UserData::getInstance()->getIsCanHarvestReward());
    if (m_bIsHarvestCounting)
        setHarvesTime();
    else if (wasCounting)
        upHarvestInfo();
}

void UISelectLevel::setHarvesTime()
{
    const double secondsLeft = UserData::getInstance()->getHarvestRewardTime();
    setFramImageByTime(secondsLeft);
    m_pButtonHarvest->title()->setFont(GameData::getInstance()->getNumFontName());
    m_pButtonHarvest->setTitle(UITools::getTimeString(static_cast<float>(secondsLeft)));
}

void UISelectLevel::setFramImageByTime(double secondsLeft)
{
    const double ripeness = 1 - secondsLeft / CommonData::m_fHarvestCountDownTime;
    // Rounded towards zero, so the last image appears only when the wait is over. With a highest
    // index of 4, half the time left gives 2 and a tenth left gives 3.
    const auto growth = static_cast<int>(ripeness * CommonData::m_nFramImageMaxIndex);
    // The image is changed only when the index differs from the last one. A negative growth, from
    // a wait longer than the full countdown, leaves both the image and the remembered index alone.
    if (growth >= 0 && std::exchange(m_nFramImageIndex, growth) != growth)
        m_pSetLevel->setFarmImage(growth);
}

void UISelectLevel::upHarvestTitle()
{
    const GameData* data = GameData::getInstance();
    const bool isRipe = UserData::getInstance()->getIsCanHarvestReward();
    TextLabel* title = m_pButtonHarvest->title();
    title->setFont(isRipe ? data->getFontName() : data->getNumFontName());
    // While the crops are growing only the font is set here; the text is the time, which
    // setHarvesTime writes.
    if (isRipe)
        title->setText(localized("now_harvest"));
    title->setY(m_fHarvestTitleY + static_cast<float>(data->getReviseHeight()));
    UITools::setButtonInfo(m_pButtonHarvest, CommonData::m_cTextInfoWoodButton);
}

void UISelectLevel::upHarvestInfo()
{
    const bool isRipe = UserData::getInstance()->getIsCanHarvestReward();
    m_pButtonHarvest->setTouchEnabled(isRipe);
    showHarvestParticles(isRipe);
    upHarvestTitle();

    TextLabel* title = m_pButtonHarvest->title();
    // The old breathing must stop before a new one starts, or two would work on the same title. It
    // may stop in mid-swing, hence the return to scale 1.
    title->stopAllActions();
    title->setScale(1);
    if (isRipe) {
        setFramImageByTime(0);
        title->run(breathe());
    } else {
        setHarvesTime();
    }
}

void UISelectLevel::showHarvestParticles(bool isShown)
{
    // The fountain is made the first time it is needed and afterwards only shown or hidden.
    if (isShown && !m_pHarvestParticles) {
        m_pHarvestParticles = makeCropFountain();
        m_pButtonHarvest->addChild(m_pHarvestParticles, -1);
    }
    if (m_pHarvestParticles)
        m_pHarvestParticles->setVisible(isShown);
}

void UISelectLevel::clickHarvest()
{
    if (!UserData::getInstance()->getIsCanHarvestReward())
        return;
    // The tutorial's mask and arrow are only hidden here. They stay in place as the sign that
    // playHarvestAnimation has a tutorial to finish.
    if (m_pClipNode) {
        m_pClipNode->setVisible(false);
        m_pArrowSprite->setVisible(false);
    }
    openMapDialog(UIHarvest::create(activeFarms()));
}

void UISelectLevel::harvestFarm()
{
    if (!m_bIsInitComplete)
        return;
    UserData* player = UserData::getInstance();
    player->logHarvestCount();
    // Closing the gate at once keeps a second harvest message from paying twice during the pause
    // before the animation.
    m_bIsInitComplete = false;
    tarv::UIManager::getInstance()->closeAllDialog();

    const int coins = harvestCoins(activeFarms());
    Handler_Analytics::getCoinsBonus(coins, ANALYTICS_BONUS_ID::Harvest);
    player->addCurrentCoin(coins);
    player->addLifeCount(CommonData::m_nFramHarvestFreeCount);
    player->resetHarvestTime();
    // The wait has just been restarted, so this shows the countdown again. It is called directly
    // because upInfo does not reach upHarvestTime while the gate is closed.
    upHarvestInfo();
    run(sequence(delay(0.3f), call([this] { playHarvestAnimation(); })));
}

void UISelectLevel::playHarvestAnimation()
{
    setInitComplete(false);
    playEffect(Sound::Harvest);
    const Vec2 purse = tarv::Tools::getRelativePosition(m_pImageCoin, m_pAnimationLayer);
    const float flightTime = m_pSetLevel->playHarvestAnimation(purse, m_pAnimationLayer);
    UserData::getInstance()->savaData();

    // Runs 0.2 seconds plus the flight time after the start. In a tutorial it also frees the level
    // step that was held back, then removes the mask.
    const auto finish = [this] {
        if (m_pClipNode) {
            resumeNextGame();
            removeClipNode();
        }
        setInitComplete(true);
    };
    run(sequence(delay(0.2f), call([this] { m_cCoins.refresh(UserData::getInstance()->getCurrentCoin()); }),
                 delay(flightTime), call(finish)));
}
