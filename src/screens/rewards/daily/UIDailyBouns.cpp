/*
 * Pays the daily bonus once and animates it. init fixes the amounts, labels the two prize buttons
 * and reports the day counts; claim then locks the buttons, credits the player, throws both prizes
 * and sends the dialog off the screen. The data is saved and the dialog closed at the end of that
 * last movement.
 */
#include "screens/rewards/daily/UIDailyBouns.h"

#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "platform/analytics/Handler_Analytics.h"
#include "platform/analytics/Milestones.h"
#include "progress/player/UserData.h"
#include "screens/common/Flourishes.h"
#include "screens/rewards/RewardAmounts.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kThrownIcons = 50;
constexpr float kCaptionBelowPrize = 30;

void reportDayCounts()
{
    const UserData* player = UserData::getInstance();
    if (!player->getIsSendAnalytics())
        return;
    reportMilestone("qz_active_days_", player->getActiveDayCount(), {3, 5, 7, 10, 15});
    reportMilestone("qz_stay_days_", player->getRetentionDayCount(), {2, 4, 6, 8, 16});
}

Button* captioned(Button* button, int count)
{
    // A missing button is passed on as null, so that init can report the failure in its return
    // value.
    if (!button)
        return nullptr;
    button->setZoomsOnPress(true);
    styleAsCount(button->title());
    button->setTitle("+" + std::to_string(count));
    button->title()->setY(-kCaptionBelowPrize);
    return button;
}

} // namespace

bool UIDailyBouns::init()
{
    if (!GameDialog::init(CommonData::m_sUIDailyBounsName, "UIDailyBouns"))
        return false;
    // Set before initInfo, which prints it on the button.
    m_cCoins.count = scaledCoins(5000, 2);
    initInfo();
    setOnExit([] { notifications().post(CommonData::m_sMessageUpCoin); });
    reportDayCounts();
    // Tested once here; claim and throwPrize then use the three buttons without a check.
    return m_pButtonClaim && m_cCoins.button && m_cLives.button;
}

void UIDailyBouns::initInfo()
{
    setTitle("Label_Title", "dailyReward");
    m_pButtonClaim = setButtonTitle(bind("Button_Claim", [this] { claim(); }), localized("collect"));
    m_cCoins.button = captioned(widget<Button>("Button_Props0"), m_cCoins.count);
    m_cLives.button = captioned(widget<Button>("Button_Props1"), m_cLives.count);
}

void UIDailyBouns::claim()
{
    if (m_bIsClaimed || !isDialogShown(CommonData::m_sUIDailyBounsName))
        return;
    // Set before anything is paid, so another press cannot pay twice.
    m_bIsClaimed = true;
    m_pButtonClaim->setVisible(false);
    for (Button* button : {m_pButtonClaim, m_cCoins.button, m_cLives.button})
        button->setTouchEnabled(false);

    credit();
    const float coinTime = throwPrize(m_cCoins);
    const float lifeTime = throwPrize(m_cLives);
    // Waits for the slower of the two throws plus a second, so neither is cut off.
    flyAway(std::max(coinTime, lifeTime) + 1);
}

void UIDailyBouns::credit() const
{
    UserData* player = UserData::getInstance();
    player->setIsCanClumRewardDay(false);
    player->setLastClumRewardDay();
    // The bonus is added at payment, while the button shows the base count: at a rate of 0.5, a
    // base of 5000 credits 7500. Analytics receives the same total as the player.
    const int coins = withBonus(m_cCoins.count, CommonData::m_fPlusRateDailyReward);
    Handler_Analytics::getCoinsBonus(coins, ANALYTICS_BONUS_ID::DailyBonus);
    player->addCurrentCoin(coins);
    player->addLifeCount(m_cLives.count);
}

float UIDailyBouns::throwPrize(const Prize& prize)
{
    // The icons start 100 above the button's position, in the dialog's own coordinates.
    const Vec2 from = tarv::Tools::getRelativePosition(prize.button, this) + Vec2{0, 100};
    const float time = UITools::playThrowAnimation(this, prize.kind, {from, {}}, kThrownIcons, 800, 0.7f);
    prize.button->run(sequence(delay(0.3f), rockPrize()));
    playEffect(Sound::GiftOpen);
    return time;
}

void UIDailyBouns::flyAway(float wait)
{
    // Closing comes last, once the dialog has moved away and been hidden, with the save just
    // before it.
    run(sequence(delay(wait), moveBy(0.5f, {0, 2048}), hide(), call([this] {
                     UserData::getInstance()->savaData();
                     close();
                 })));
}
