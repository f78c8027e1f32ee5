/*
 * Ends the lottery when the tries are used up. Cards that won nothing are shown and swept away,
 * the prizes are paid in the order they were turned, the coin label counts up, and the dialog
 * saves and closes. Timed sequences on the dialog link these steps. The player's stocks are
 * credited as soon as playRewardAnimation runs; the waits passed along only delay what is seen and
 * heard.
 */
#include "core/math/MathTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "screens/common/Flourishes.h"
#include "screens/rewards/RewardAmounts.h"
#include "screens/rewards/lottery/UILottery.h"

using namespace engine;
using tarv::MathTools;
using AddType = UITools::AddType;

namespace {

/// How long the player may look at what was missed.
constexpr float kRevealTime = CommonData::m_fPokerShowBackTime + 0.5f;
constexpr float kPayoutDelay = 0.5f;
constexpr float kTimePerPrize = 0.5f;
constexpr float kLingerTime = 1.9f;
constexpr int kCoinIcons = 20;

struct PrizeLook
{
    const char* icon;
    Sound sound;
    float iconScale;
};

PrizeLook lookOf(const LotteryPorkSprite* card)
{
    switch (card->getLotteryRewardType()) {
    case LotteryRewardType::Life:
        return {"pack_free.png", Sound::Lives, 0.5f};
    case LotteryRewardType::Coins:
        return {"pack_gold.png", Sound::Coins, 0.8f};
    case LotteryRewardType::WildCard:
        return {"pack_poker_gold_small.png", Sound::Props, 0.5f};
    case LotteryRewardType::Empty:
        break;
    }
    // Reached by empty cards. Sound::None tells rockAndRise to leave the sound out.
    return {"poker_firecracker.png", Sound::None, 0.5f};
}

/// Somewhere beyond the corner of the screen that is nearest.
Vec2 pointBeyondCorner(Vec2 from)
{
    const Rect visible = view().visibleRect();
    const float across = MathTools::randFloatNum(200, 400);
    const float up = MathTools::randFloatNum(200, 400);
    // A card exactly in the center goes to the lower right, as both comparisons are strict.
    return {from.x < visible.center().x ? visible.left() - across : visible.right() + across,
            from.y > visible.center().y ? visible.top() + up : visible.bottom() - up};
}

void revealAndSweepAway(CardSprite* card)
{
    constexpr float kFlightTime = 0.3f;
    playEffect(Sound::CardFlip);
    card->hideBackSprite(-CommonData::m_fPokerShowBackTime);

    std::vector<Action*> flight{moveTo(kFlightTime, pointBeyondCorner(card->position()))};
    // Each axis gets its own random angle of one to two full turns.
    for (const auto turn : {rotateXTo, rotateYTo, rotateTo})
        flight.push_back(turn(kFlightTime, MathTools::randFloatNum(360, 720)));
    // This delay matches the one in handleLotterComplete, so the cards leave as
    // playRewardAnimation begins, and the 0.3 seconds of flight are over before its kPayoutDelay
    // ends.
    card->run(sequence(delay(kRevealTime), together(flight)));
}

void rockAndRise(LotteryPorkSprite* card, float wait, float riseTime)
{
    const Sound sound = lookOf(card).sound;
    card->run(sequence(delay(wait), sound == Sound::None ? nullptr : soundEffect(sound), rockPrize(),
                       moveTo(riseTime, {card->x(), view().visibleRect().top() + 300})));
}

} // namespace

void UILottery::handleLotterComplete()
{
    // The cards that remain after this are the turned prizes, the same ones that m_arrayPrizeCards
    // holds.
    for (LotteryPorkSprite* card : m_deqCards)
        if (card->getDestIsShowBack() || card->getLotteryRewardType() == LotteryRewardType::Empty)
            revealAndSweepAway(card);
    run(sequence(delay(kRevealTime), call([this] { playRewardAnimation(kPayoutDelay); })));
}

void UILottery::playRewardAnimation(float wait)
{
    float prizesTime = 0;
    for (LotteryPorkSprite* card : m_arrayPrizeCards) {
        payPrize(card, wait + prizesTime);
        prizesTime += kTimePerPrize;
    }
    payCoinBonus(wait);

    // Set before countUpCoins starts the label. With three prizes, they start at 0.5, 1.0 and 1.5
    // seconds, the label counts for 1.9 seconds from 0.5 on, and saveAndClose runs at 3.9 seconds.
    g_fUpCoinTime = 0.4f + prizesTime;
    run(sequence(delay(wait), call([this] { countUpCoins(); }), delay(prizesTime + kLingerTime),
                 call([this] { saveAndClose(); })));
}

void UILottery::payPrize(LotteryPorkSprite* card, float wait)
{
    UserData* player = UserData::getInstance();
    const int count = card->getLotteryRewardCount();
    const Rect spot{card->position(), {}};
    const auto throwAndCount = [&](const char* label, AddType kind, int before) {
        UITools::playAddThrowAnimation(this, widget(label), kind, spot, UITools::kThrowHeight, before, count, wait);
    };

    switch (card->getLotteryRewardType()) {
    case LotteryRewardType::Coins:
        // Only the plain amount; payCoinBonus adds the extra. The coin label is left to
        // countUpCoins, which counts once for all prizes.
        player->addCurrentCoin(count);
        UITools::playThrowAnimation(this, AddType::Coins, spot, kCoinIcons, UITools::kThrowHeight, wait);
        break;
    case LotteryRewardType::WildCard:
        // The stock is read before it is raised, because the label has to start from the old
        // count. The same order holds for lives.
        throwAndCount("Label_WildCount", AddType::WildCard, player->getWildCount());
        player->addWildCount(count);
        break;
    case LotteryRewardType::Life:
        throwAndCount("Label_FreeCount", AddType::Life, player->getLifeCount());
        player->addLifeCount(count);
        break;
    case LotteryRewardType::Empty:
        break;
    }
    rockAndRise(card, wait, 0.5f);
}

// The bonus is rounded down card by card.
void UILottery::payCoinBonus(float wait)
{
    // The reported sum includes the prizes themselves, while the bonus is only the extra, since
    // payPrize has already credited the rest.
    int reported = 0;
    int bonus = 0;
    for (const LotteryPorkSprite* card : m_arrayPrizeCards) {
        if (card->getLotteryRewardType() != LotteryRewardType::Coins)
            continue;
        const int coins = card->getLotteryRewardCount();
        reported += withBonus(coins, CommonData::m_fPlusRateLotter);
        // At a rate of 0.25, two cards of 150 give 37 + 37 = 74, where rounding their sum would
        // give 75.
        bonus += static_cast<int>(static_cast<float>(coins) * CommonData::m_fPlusRateLotter);
    }

    // Reported even when no coin card was turned, then with 0.
    Handler_Analytics::getCoinsBonus(reported, ANALYTICS_BONUS_ID::Lottery);
    if (bonus == 0)
        return;
    UserData::getInstance()->addCurrentCoin(bonus);
    UITools::playGiveAnimation(this, AddType::Coins, {view().visibleRect().center(), {}},
                               {tarv::Tools::getRelativePosition(m_cCoins.label(), this), {}}, kCoinIcons, wait);
}

void UILottery::countUpCoins()
{
    // Takes the player's real total, which by now holds both prizes and bonus, so the label ends
    // on the right number whatever it showed before.
    setCoinsPlayAnimation(UserData::getInstance()->getCurrentCoin());
    notifications().post(CommonData::m_sMessageUpCoin, this);
}

void UILottery::saveAndClose()
{
    playEffect(Sound::DialogClose);
    notifications().post(CommonData::m_sMessageUpGifBtn, this);
    // The one save for everything credited during the payout.
    UserData::getInstance()->savaData();
    // Goes straight to the manager, because closeDialog() of this class would first gather the
    // cards up.
    tarv::UIManager::getInstance()->closeDialog(this, false);
}

// Credits nothing. The card rises in 0.2 seconds here, against 0.5 in payPrize.
void UILottery::playGiveCoinAnimation(LotteryPorkSprite* card, int count, float wait)
{
    const PrizeLook look = lookOf(card);
    UITools::playShowerAnimation(this, look.icon, look.iconScale, card->position(), count, wait);
    rockAndRise(card, wait, 0.2f);
}
