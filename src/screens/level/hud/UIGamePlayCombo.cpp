/*
 * Keeps the rules of the combo: the streak, the cards collected for the current reward, the
 * payments, and the undoing of these. While a game is running, a collected card, a streak step and
 * a streak's end each leave a text record, and reverseBatter reads one back and reverts that step.
 * The undo works from the present streak, card count and reward index, so records have to be
 * undone in the opposite order to that in which they were made.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "cards/CardSprite.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "framework/sound/PlaySound.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using tarv::StringTools;

namespace {

// An undo record starts with what happened.
constexpr const char* kCardCollected = "0";
constexpr const char* kStreakEnded = "1";
constexpr const char* kStreakGrew = "2";
/// A `kStreakEnded` goes on with the streak, the collected count and the reward's index, and then the values.
constexpr std::size_t kFirstValuePiece = 4;

constexpr int kFlyingCoinsPerRate = 20;

void recordCombo(GameQuillacre* game, const std::string& text)
{
    game->getRecordManager()->record(RecordType::Combo, nullptr, CardInfoSrc::Stock, text);
}

/// Negative amounts take a payment back.
void pay(int coins, int score)
{
    // Payments and their undoing both pass through here, which keeps the player's coins, the task
    // progress, the level's coin tally and the score in step.
    UserData::getInstance()->addCurrentCoin(coins);
    TaskManager::getInstance()->clumCoin(coins);
    GamePlayData::getInstance()->addClumCoinInLevel(coins);
    GamePlayData::getInstance()->addCurrentScore(score);
}

void payCoinRewards(int rate, int sign)
{
    const GamePlayData* level = GamePlayData::getInstance();
    pay(sign * rate * level->getBatterCompleteCoinReward(), sign * level->getScoreWithBatter(1));
}

Sound noteOf(int streak)
{
    // A streak of 1 plays ComboFirst, a streak of 3 the sound two after it, and long streaks stay
    // on ComboLast. The streak has to be at least 1.
    return std::min(Sound::ComboFirst + (streak - 1), Sound::ComboLast);
}

} // namespace

void UIGamePlay::initBatterRewards(const std::string& tokens)
{
    if (GamePlayData::getInstance()->getIsLibraMode())
        initPorkLibra();
    m_cBatterRewards.read(tokens);
    upBatterRewardInfo();
    upBatterRewardImage();
}

bool UIGamePlay::addBatterCoin(CardSprite* card, float wait, bool rollCoins, bool sound)
{
    // Until the game is initialised the streak neither grows nor leaves a record, though the
    // payment below is still made at the streak as it stands.
    if (m_pGame->getIsInit()) {
        ++m_nBatterNum;
        if (sound)
            run(sequence(delay(wait), soundEffect(noteOf(m_nBatterNum))));
        recordCombo(m_pGame, kStreakGrew);
    }
    const GamePlayData* level = GamePlayData::getInstance();
    // Paid at the streak after its increase. reverseAddBatterCoin relies on this when it works out
    // the amount to take back.
    const int coins = level->getStepCoin(m_nBatterNum);
    pay(coins, level->getScoreWithBatter(m_nBatterNum));
    playAddCoinAnimation(card, coins, wait, rollCoins);
    return true;
}

bool UIGamePlay::addBatter(CardSprite* card, float wait)
{
    // The result is true only when this card completes a reward.
    if (!card || !isPlayingCard(card->getCardType()) || !m_pGame->getIsInit())
        return false;
    // A completed reward writes no combo record of its own here. The record of its last card
    // stands for both, and reverseAddBatter tells the case by a card count of 0.
    recordCombo(m_pGame, kCardCollected);
    ++m_nBatterRewardCardCount;
    BatterRewardInfo& reward = getCurrentReward();
    reward.getPokerAboutInfos().push_back(card->getPorktInfos().front());
    upBatterRewardInfo();
    if (m_nBatterRewardCardCount < reward.getBatterCount())
        return false;
    batterRewardComplete(reward, wait);
    return true;
}

void UIGamePlay::batterRewardComplete(const BatterRewardInfo& reward, float wait)
{
    // The index moves on first, so the redraw that follows the animation shows the next reward.
    // The finished reward keeps its cards, because the undo needs them to work out the same rate
    // again.
    ++m_nBatterRewardIndex;
    m_nBatterRewardCardCount = 0;
    m_pGame->addHandleCount();
    if (reward.getBatterRewardType() == BatterRewardType::Coins)
        giveCoinReward(reward, wait);
    else
        giveCardReward(reward, wait);
    m_pGame->reduceHandleCount();
}

void UIGamePlay::giveCoinReward(const BatterRewardInfo& reward, float wait)
{
    const int rate = reward.getRewardRate();
    // The payment is booked at once, while the counters start to roll only after the coins'
    // flight. A rate of 2 pays double and sends 40 coins flying instead of 20.
    payCoinRewards(rate, 1);
    const float flight = playGiveCoinAnimation(getRewardPoint(), kFlyingCoinsPerRate * rate, wait);
    const float shuffle = playBatterImageMoveAnimation(wait);
    run(sequence(delay(wait + 1), soundEffect(Sound::ComboCoinReward), delay(flight), call([this] {
                     upCoinsPlayAnimation();
                     upScorePlayAnimation();
                 }),
                 delay(shuffle - flight), showNextRewards()));
}

void UIGamePlay::giveCardReward(const BatterRewardInfo& reward, float wait)
{
    const bool isWild = reward.getBatterRewardType() == BatterRewardType::WildColorCard;
    const CardType type = isWild ? CardType::WildColor : CardType::Ordinary;
    // The reward's id goes along so that reverseCompletedReward can name the same reward when it
    // takes the card back.
    m_pGame->rewardCard(reward.getID(), type, getRewardPoint(), reward.getRewardRate(), wait);
    const float shuffle = playBatterImageMoveAnimation(wait);
    run(sequence(delay(wait), soundEffect(Sound::ComboCardReward), delay(shuffle), showNextRewards()));
}

bool UIGamePlay::resetBatter()
{
    CardValues& values = getCurrentReward().getPokerAboutInfos();
    // Written before anything is cleared. A streak of 7 with two cards towards the reward at index
    // 3 gives "1,7,2,3" and then the two values. The record is split at commas again, so a value's
    // text must not hold one.
    std::string record =
        StringTools::format("%s,%d,%d,%d", kStreakEnded, m_nBatterNum, m_nBatterRewardCardCount, m_nBatterRewardIndex);
    for (const PokerAboutInfos& value : values)
        record += "," + value.toString();
    recordCombo(m_pGame, record);

    m_nBatterNum = 0;
    m_nBatterRewardCardCount = 0;
    values.clear();
    upBatterRewardInfo();
    return true;
}

void UIGamePlay::reverseBatter(const std::string& record)
{
    const StringTools::Texts pieces = StringTools::split(record, ",");
    // An empty record or an unknown kind changes nothing.
    const std::string kind = pieces.empty() ? "" : pieces.front();
    if (kind == kCardCollected)
        reverseAddBatter();
    else if (kind == kStreakEnded)
        reverseResetBatter(pieces);
    else if (kind == kStreakGrew)
        reverseAddBatterCoin();
    else
        return;
    upBatterRewardImage();
}

void UIGamePlay::reverseAddBatter()
{
    // No cards collected means that the card to undo completed the previous reward. At index 0
    // there is no previous reward, and nothing to undo.
    if (m_nBatterRewardCardCount == 0) {
        if (m_nBatterRewardIndex == 0)
            return;
        // Has to run before the last value is removed, since the rate depends on the full set of
        // cards. For a coin reward it sets the count back to 4, and the lines below then make it
        // 3.
        reverseCompletedReward();
    }
    --m_nBatterRewardCardCount;
    getCurrentReward().getPokerAboutInfos().pop_back();
    upBatterRewardInfo();
}

void UIGamePlay::reverseCompletedReward()
{
    --m_nBatterRewardIndex;
    const BatterRewardInfo& reward = getCurrentReward();
    m_nBatterRewardCardCount = reward.getBatterCount();
    if (reward.getBatterRewardType() != BatterRewardType::Coins) {
        m_pGame->reverseBatterGiveCard(reward.getID());
        return;
    }
    // Gives back exactly what was paid, as long as the reward's cards and the level's amounts are
    // still the same.
    payCoinRewards(reward.getRewardRate(), -1);
    setCoins(UserData::getInstance()->getCurrentCoin(), false);
    setScore(GamePlayData::getInstance()->getCurrentScore(), false);
}

void UIGamePlay::reverseAddBatterCoin()
{
    // Keeps the streak from falling below 0. A streak of 5 takes back the payment for 5 and
    // becomes 4.
    const int streak = std::max(m_nBatterNum, 1);
    m_nBatterNum = streak - 1;
    const GamePlayData* level = GamePlayData::getInstance();
    pay(-level->getStepCoin(streak), -level->getScoreWithBatter(streak));
    upCoinsPlayAnimation();
    upTempCoinsPlayAnimation();
    upScorePlayAnimation();
}

void UIGamePlay::reverseResetBatter(const std::deque<std::string>& pieces)
{
    if (pieces.size() < kFirstValuePiece)
        return;
    m_nBatterNum = StringTools::toInt(pieces[1]);
    m_nBatterRewardCardCount = StringTools::toInt(pieces[2]);
    // Has to be restored before the values, which go into the reward that is current by this
    // index.
    m_nBatterRewardIndex = StringTools::toInt(pieces[3]);
    // A record of just four pieces had no cards, and leaves the reward empty.
    getCurrentReward().getPokerAboutInfos() = CardValues(pieces.begin() + kFirstValuePiece, pieces.end());
    upBatterRewardInfo();
}
