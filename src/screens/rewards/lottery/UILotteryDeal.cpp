/*
 * Makes up the rewards, shuffles them, lays the cards out in three rows and flies them in from
 * above the screen. The rewards stay apart from the cards until the first turn:
 * initLotterySpriteValue then gives the front reward, a prize, to the turned card and the others
 * to the cards after it in dealing order. Touches open when the deal sequence calls
 * setIsClose(false). closeDialog sends the cards back to where they came from.
 */
#include "board/data/GamePlayData.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "progress/player/UserData.h"
#include "screens/rewards/lottery/UILottery.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using tarv::MathTools;

namespace {

// Must not be less than m_nMaxLife, or the tries could not run out and the payout would not start.
constexpr std::size_t kEmptyCards = 4;
constexpr float kSmallCoinShare = 0.1f;
constexpr float kLargeCoinShare = 0.2f;
constexpr int kSwapsPerCard = 3;
/// Above the layout.
constexpr int kCardZ = 2;
constexpr float kDealDelay = 0.3f;
constexpr float kDealTime = 1;

bool isPrize(const LotteryRewardInfo& reward)
{
    return reward.type != LotteryRewardType::Empty;
}

/// Where the cards come from, above the screen.
Vec2 deckPoint()
{
    const Rect visible = view().visibleRect();
    return {visible.center().x, visible.top() + 400};
}

float headingTo(const Node* card, Vec2 goal)
{
    const Vec2 path = goal - card->position();
    // The sign is turned because atan2 counts counter-clockwise: a goal straight below gives -90
    // there and 90 here.
    return -toDegrees(std::atan2(path.y, path.x));
}

void dealTo(CardSprite* card, Vec2 slot)
{
    card->setRotation(headingTo(card, slot));
    card->setDestPoint(slot);
    card->run(sequence(delay(kDealDelay),
                       together(easeElasticOut(moveTo(0.6f, slot), 0.9f), easeElasticOut(rotateTo(0.8f, 0), 0.2f))));
}

} // namespace

void UILottery::initLotteryRewardInfos()
{
    const auto entryCost =
        static_cast<float>(GamePlayData::getInstance()->getStartNeedCoin(UserData::getInstance()->getActiveStage()));
    m_deqRewards.resize(kEmptyCards);
    m_deqRewards.push_back({LotteryRewardType::Life, 1});
    m_deqRewards.push_back({LotteryRewardType::WildCard, 1});
    for (int index = 0; std::ssize(m_deqRewards) < m_nCardCount; ++index) {
        // Every third coin card gets the large share. With 16 cards, ten hold coins, and indexes
        // 2, 5 and 8 are large: at an entry cost of 1000, three cards of 200 and seven of 100.
        const float share = index % 3 == 2 ? kLargeCoinShare : kSmallCoinShare;
        m_deqRewards.push_back({LotteryRewardType::Coins, static_cast<int>(entryCost * share)});
    }

    while (m_deqCards.size() < m_deqRewards.size()) {
        LotteryPorkSprite* card = m_deqCards.emplace_back(LotteryPorkSprite::create());
        card->setName(tarv::StringTools::format("Card_%zu", m_deqCards.size()));
        card->setPosition(deckPoint());
        addChild(card, kCardZ);
    }

    shuffleRewards();
    initLotteryRewardPoint();
    upLotterCardSprite();
}

void UILottery::shuffleRewards()
{
    const int count = static_cast<int>(m_deqRewards.size());
    for (int swaps = kSwapsPerCard * count; swaps > 0; --swaps) {
        const auto first = m_deqRewards.begin() + MathTools::randIntNum(0, count - 1);
        const auto second = m_deqRewards.begin() + MathTools::randIntNum(0, count - 1);
        std::iter_swap(first, second);
    }
    // The first reward goes to whichever card the player turns first, and is never a disappointment.
    std::iter_swap(m_deqRewards.begin(), std::ranges::find_if(m_deqRewards, isPrize));
}

void UILottery::initLotteryRewardPoint()
{
    // Lowered by half the top panel, so that the rows are centered in the space under it.
    const Vec2 middle = view().visibleRect().center() - Vec2{0, m_pTopPanel->size().height / 2};
    const auto centeredRow = [&](float level, int count) {
        // Measured between the centers of the outer cards: six cards reach 5 * 168 / 2 = 420 to
        // each side.
        const float halfWidth = static_cast<float>(count - 1) * g_cJianGeCard.width / 2;
        return Row{middle + Vec2{-halfWidth, level * g_cJianGeCard.height}, count};
    };
    // The three roundings always add up to the card count, here 6 + 5 + 5 = 16. upLotterCardSprite
    // relies on this as it steps through m_deqCards without checking for its end.
    m_arrayRows = {centeredRow(0, (m_nCardCount + 2) / 3), centeredRow(1, (m_nCardCount + 1) / 3),
                   centeredRow(-1, m_nCardCount / 3)};
}

void UILottery::upLotterCardSprite()
{
    auto card = m_deqCards.begin();
    for (const Row& row : m_arrayRows)
        for (int place = 0; place < row.count; ++place)
            dealTo(*card++, row.first + Vec2{static_cast<float>(place) * g_cJianGeCard.width, 0});
    // The lottery opens 1.3 seconds after the start, when the longest movement, 0.3 + 0.8 seconds,
    // is over.
    run(sequence(delay(kDealDelay), soundEffect(Sound::LotteryDeal), delay(kDealTime),
                 call([this] { setIsClose(false); })));
}

void UILottery::initLotterySpriteValue(const LotteryPorkSprite* firstCard)
{
    if (std::exchange(m_bIsRewardsDealt, true))
        return;
    // Rewards are dealt in a circle from the turned card. If that is at index 14, it gets reward
    // 0, index 15 gets reward 1 and index 0 gets reward 2.
    auto place = static_cast<std::size_t>(std::ranges::find(m_deqCards, firstCard) - m_deqCards.begin());
    for (const LotteryRewardInfo& reward : m_deqRewards)
        m_deqCards[place++ % m_deqCards.size()]->initLotterySprite(reward.type, reward.count);
}

void UILottery::closeDialog()
{
    // Returns while m_bIsClose is set, so a second call has no effect, nor has one before the deal
    // has opened the lottery.
    if (std::exchange(m_bIsClose, true))
        return;
    notifications().post(CommonData::m_sMessageUpCoin);
    for (LotteryPorkSprite* card : m_deqCards)
        card->run(sequence(rotateTo(0.3f, headingTo(card, deckPoint())), moveTo(0.6f, deckPoint())));
    run(sequence(delay(1), call([this] { tarv::UIManager::getInstance()->closeDialog(this, false); })));
}
