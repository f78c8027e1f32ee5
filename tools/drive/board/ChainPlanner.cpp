/*
 * Searches depth first through the runs of cards that can follow one another onto the waste, and
 * returns the first card of the run worth most. The constructor sorts the board's cards once into
 * exposed locks and known playing cards, so a planner describes the board as it was then.
 * chooseFrom rates each fitting candidate with worthOfRun, which calls itself for the cards that
 * canPlay admits next. These calls share m_run and m_tilt, so each must undo its own change before
 * it returns.
 */
#include "drive/board/ChainPlanner.h"

#include "board/GameQuillacre.h"
#include "board/data/CommonData.h"
#include "board/play/CardQueries.h"
#include "board/rules/LockRule.h"
#include "cards/decorations/BombMoveComponent.h"
#include "cards/decorations/StarComponent.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

namespace drive {
namespace {

constexpr float kCardWorth = 10;
constexpr float kUncoverWorth = 6;
constexpr float kCoverWorth = 1;
constexpr float kLockSlotWorth = 8;
constexpr float kGemWorth = 4;
/// Of a bomb about to go off; it falls with the turns that are left.
constexpr float kBombWorth = 400;
constexpr float kTiltCost = 1;
/// Later cards of a run count for less, so that what is urgent comes first.
constexpr float kPatience = 0.95f;
/// Bounds the search on boards with many open cards.
constexpr int kTriesPerCandidate = 300;

template <typename Decoration>
const Decoration* decorationOf(const CardQuillacreInfo* card, const char* name)
{
    return dynamic_cast<const Decoration*>(spriteOf(card).getComponent(name));
}

bool hasVine(const CardQuillacreInfo* card)
{
    return spriteOf(card).getIsHavaComponent(CommonData::m_sComponentNameRattan);
}

/// What playing the card adds to the right side of the balance.
int weightOf(const CardQuillacreInfo* card)
{
    const auto* star = decorationOf<StarComponent>(card, CommonData::m_sComponentNameStar);
    // A card with a vine weighs nothing even if it has a star, so playing it leaves the balance
    // where it is.
    if (!star || hasVine(card))
        return 0;
    return star->getBufferType() == BUFFER_TYPE::Right ? 1 : -1;
}

} // namespace

ChainPlanner::ChainPlanner(const GameQuillacre& board) : m_board(board), m_tilt(board.getGamePlay()->getLibraTilt())
{
    for (const auto& [id, card] : board.getCardInfos()) {
        if (typeOf(card) == CardType::Lock && isExposed(card))
            m_locks.push_back(card);
        else if (isPlayingCard(typeOf(card)) && isFaceUp(card) && GameQuillacre::checkCardInCanTouchScene(card))
            m_knownCards.push_back(card);
    }
}

const ChainPlanner::Card* ChainPlanner::chooseFrom(const std::vector<Card*>& candidates)
{
    const Card* wasteTop = m_board.getShowCardInfo();
    const Card* best = nullptr;
    // A run worth zero or less is not chosen, and among equal runs the earliest candidate stays.
    float bestWorth = 0;
    for (const Card* card : candidates) {
        if (!wasteTop || !isPlayingCard(typeOf(card)) || !canPlay(card, spriteOf(wasteTop)))
            continue;
        // Renewed for each candidate, so that a long search from one does not use up the tries of
        // the next.
        m_triesLeft = kTriesPerCandidate;
        if (const float worth = worthOfRun(card); worth > bestWorth) {
            best = card;
            bestWorth = worth;
        }
    }
    return best;
}

bool ChainPlanner::canPlay(const Card* card, const CardSprite& wasteTop) const
{
    // With 5 cards on the board and 4 in the run, this is the fifth and last, and it may tip the
    // balance.
    const bool isLastCard = m_board.getCardInfos().size() == m_run.size() + 1;
    const bool tipsBalance = std::abs(m_tilt + weightOf(card)) >= CommonData::m_nLabraMaxCount && !isLastCard;
    // Only the first card must be open already; a later one may be opened by the run itself.
    const bool isOpen = m_run.empty() ? spriteOf(card).getIsCanToClick() : spriteOf(card).getIsNextCanToClick();
    return isOpen && !tipsBalance && isUncovered(card) && std::ranges::find(m_run, card) == m_run.end() &&
           spriteOf(card).checkCradIsNear(&wasteTop);
}

bool ChainPlanner::isUncovered(const Card* card) const
{
    // Cards of the run count as gone. A card with nothing on it passes too, as all_of holds for an
    // empty list.
    return std::ranges::all_of(card->getUpCards(),
                               [this](const Card* upper) { return std::ranges::find(m_run, upper) != m_run.end(); });
}

float ChainPlanner::worthOfRun(const Card* card)
{
    // Breaking a vine costs the waste's top card, and so ends the run.
    if (hasVine(card))
        return kCardWorth;

    // Must come before the search, so that the cards below count as uncovered and this one is not
    // played twice.
    m_run.push_back(card);
    m_tilt += weightOf(card);
    float bestRest = 0;
    for (const Card* next : m_knownCards)
        if (m_triesLeft > 0 && canPlay(next, spriteOf(card))) {
            --m_triesLeft;
            bestRest = std::max(bestRest, worthOfRun(next));
        }
    // Two cards worth 10 each give 10 + 0.95 * 10 = 19.5. Once the tries are used up, the rest
    // counts as what was found so far.
    const float worth = worthOfCard(card) + kPatience * bestRest;
    m_tilt -= weightOf(card);
    m_run.pop_back();
    return worth;
}

float ChainPlanner::worthOfCard(const Card* card) const
{
    const CardSprite& sprite = spriteOf(card);
    // worthOfRun has already added this card to m_tilt and m_run, so the cost is that of the
    // balance after the move.
    float worth = kCardWorth - kTiltCost * static_cast<float>(std::abs(m_tilt));
    for (const Card* lower : card->getDownCards())
        worth += isUncovered(lower) ? kUncoverWorth : kCoverWorth;
    // A count of 4 adds 100 and a count of 1 adds 400; max keeps a count of 0 from dividing by
    // zero.
    if (const auto* bomb = decorationOf<BombMoveComponent>(card, CommonData::m_sComponentNameBomb))
        worth += kBombWorth / static_cast<float>(std::max(bomb->getCount(), 1));
    if (sprite.getIsHavaComponent(CommonData::m_sComponentNameGemStone))
        worth += kGemWorth;
    const auto opens = [&](const Card* lock) {
        return LockRule::findSlot(spriteOf(lock).getPorktInfos(), sprite.getPorktInfos()).has_value();
    };
    return worth + (std::ranges::any_of(m_locks, opens) ? kLockSlotWorth : 0);
}

} // namespace drive
