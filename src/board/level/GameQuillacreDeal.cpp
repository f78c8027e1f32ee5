/*
 * Gives the parsed level its sprites and deals them onto the table. initCard first builds the
 * cards on paths, whose open ranks depend on each other, then lets the layout stacks fall, sets
 * down the cards that do not fall, and gathers the stock. buildLevelCard is shared by these passes
 * and makes a sprite only once, so a later pass gets the card that an earlier one built. The lists
 * of paths and stacks are emptied as they are dealt, and beginGame follows when the motions are
 * over.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "cards/decorations/StarComponent.h"
#include "core/math/MathTools.h"
#include "core/math/RandomPick.h"
#include "core/text/StringTools.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;
using tarv::MathTools;

namespace {

/// The layout falls, and after a pause the stock gathers, in this time each.
constexpr float kDealTime = 1;
// The stock's own delay and the reveal in initCard both use this pause, so the reveal starts as
// the stock begins to gather.
constexpr float kStockPause = 2;

/// A title that leaves the rank open gets one next to the chain's.
std::string continueChain(const std::string& title, int chainRank)
{
    if (chainRank < Rank::Ace || chainRank > Rank::King)
        return title;
    const int rank = CardCodes::getSteppedRank(chainRank, MathTools::randFloatNum(0, 10) < 5 ? -1 : 1);
    // After a 5 that steps to 6, an empty title becomes "6" and a single letter gets the 6
    // appended, while a title that already has a rank stays as it is.
    const bool isRankOpen = title.empty() || (title.size() == 1 && !tarv::StringTools::isCanToNum(title));
    return isRankOpen ? title + std::to_string(rank) : title;
}

void decorate(CardSprite& card, const TileObjectInfo& slot)
{
    if (slot.getBombMove() > 0)
        card.initBombMove(slot.getBombMove());
    // For an ordinary card the slot's amount only switches the bonus on, and the sum comes from
    // GamePlayData. Other types get the slot's own amount.
    if (slot.getBonusCoins() > 0)
        card.initBonusCoins(slot.getPokerType() == CardType::Ordinary ? GamePlayData::getInstance()->getBonusCoin()
                                                                      : slot.getBonusCoins());
    if (!slot.getExtraValues().empty())
        card.initExterValues(slot.getExtraValues(), slot.getExtraParms());
}

// The map decides for playing cards and Remove cards. Three further types start face up whatever
// the map says, and the rest start face down.
bool startsFaceUp(const TileObjectInfo& slot)
{
    const CardType type = slot.getPokerType();
    if (isPlayingCard(type) || type == CardType::Remove)
        return slot.getIsOpen();
    return type == CardType::Give || type == CardType::Tortoise || type == CardType::DollarReward;
}

void placeAt(CardSprite& card, Vec2 point)
{
    card.setPosition(point);
    card.setDestPoint(point);
}

void fallIntoSlot(CardSprite& card, const TileObjectInfo& slot, float duration)
{
    // The destination is set before the fall ends, so code that needs the card's resting place can
    // read it while the card is still moving.
    card.setDestPoint(slot.getPlacePoint());
    card.setDestAngle(slot.getRotation());
    card.addAction(together(rotateTo(duration, slot.getRotation()), moveTo(duration, slot.getPlacePoint())));
}

/// The first two levels open with a known rank, for which their layouts are made.
void setOpeningCard(CardSprite& card)
{
    const int stage = GamePlayData::getInstance()->getCurrentStage();
    // The suit is random and the rank fixed: 8 on the first level, 10 on the second.
    if (stage == 1 || stage == 2)
        card.changleCardValue(CardCodes::RanksPerSuit * MathTools::randIntNum(0, 3) + (stage == 1 ? 8 : 10));
}

/// For each of so many cards, the side of the balance that it weighs on, if any.
std::vector<std::optional<BUFFER_TYPE>> drawBalanceSides(int cardCount)
{
    // With 16 cards, a build rate of 0.5 and a side share of 0.25, 8 cards weigh; 6 of them go to
    // one side and 2 to the other, and chance decides which side is heavier. Both rates must lie
    // between 0 and 1, since fill_n does not check for the end of the list.
    const auto weighing = static_cast<int>(static_cast<float>(cardCount) * CommonData::m_fLabraBuildRate);
    const float sideShare = CommonData::m_fLabraBufferTypeRate;
    const float rightShare = MathTools::randIntNum() % 1000 < 500 ? 1 - sideShare : sideShare;

    std::vector<std::optional<BUFFER_TYPE>> sides(static_cast<std::size_t>(cardCount));
    std::fill_n(sides.begin(), weighing, BUFFER_TYPE::Left);
    // This overwrites the front part of the Left entries, so the two sides together still make up
    // the weighing cards.
    std::fill_n(sides.begin(), static_cast<int>(static_cast<float>(weighing) * rightShare), BUFFER_TYPE::Right);
    for (int swaps = 0; swaps < cardCount; ++swaps) {
        const auto entry = sides.begin() + MathTools::randIntNum() % cardCount;
        std::iter_swap(entry, sides.begin() + MathTools::randIntNum() % cardCount);
    }
    return sides;
}

} // namespace

bool GameQuillacre::initCard()
{
    // Path cards must be built before dealLayout, which would otherwise make them without the rank
    // of their chain.
    buildPathCards();
    const float layoutTime = dealLayout();
    if (GamePlayData::getInstance()->getIsLibraMode())
        addBalanceStars();
    placeFixedCards();
    const float stockTime = dealStock();

    const int freeCards = addCanShowCard(nullptr);
    showPoolCard();
    // With cards dealt, beginGame comes at least 4 seconds after the start: 2 of pause, 1 of
    // dealing and 1 to spare. The stock's motions end at 3.3.
    run(sequence(soundEffect(Sound::Deal), delay(kStockPause), revealAction(freeCards), soundEffect(Sound::DealReveal),
                 delay(std::max(layoutTime, stockTime) + 1), call([this] { beginGame(); })));
    return true;
}

CardSprite* GameQuillacre::buildCard(const TileObjectInfo* slot, int chainRank)
{
    // The comparison relies on the order of CardType: a type placed after DollarReward gets no
    // sprite here.
    if (!slot || slot->getPokerType() > CardType::DollarReward)
        return nullptr;
    CardSprite* card = CardSprite::create(slot->getPokerType(), continueChain(slot->getPokerValues(), chainRank));
    if (!card)
        return nullptr;
    decorate(*card, *slot);
    placeAt(*card, aboveScreen(400));
    if (startsFaceUp(*slot))
        turnUpAtOnce(*card);
    return card;
}

CardSprite* GameQuillacre::buildLevelCard(Card* card, int chainRank)
{
    // A path card met again in its stack keeps its first sprite and rank. A card already taken off
    // the board gets no sprite, so callers must expect null.
    if (card->getCardSprite() || !getIsOnBoard(card))
        return card->getCardSprite();
    CardSprite* sprite = buildCard(card->getTileObjectInfo(), chainRank);
    if (sprite)
        attachSprite(card, sprite, card->getTileObjectInfo()->getZOrder());
    else
        dropLevelCard(card, "its type and values make no card");
    return sprite;
}

void GameQuillacre::buildPathCards()
{
    for (const auto& [chain, positions] : std::exchange(m_mapPathCards, {})) {
        int chainRank = 0;
        for (const auto& [position, cards] : positions) {
            std::vector<int> ranks;
            for (Card* card : cards)
                if (const CardSprite* sprite = buildLevelCard(card, chainRank))
                    for (const PokerAboutInfos& value : sprite->getPorktInfos())
                        ranks.push_back(CardCodes::getCardValueNum(value.m_nValue));
            // The next position steps from one of the ranks shown at this one, picked at random.
            // If this position has no rank to offer, the earlier one carries on.
            if (!ranks.empty())
                chainRank = tarv::pickRandom(ranks);
        }
    }
}

/// All groups fall at the same time, each from its top card down.
float GameQuillacre::dealLayout()
{
    float duration = 0;
    for (Cards& stack : std::exchange(m_vecCardStacks, {})) {
        std::ranges::reverse(stack);
        float arrival = 0;
        for (Card* card : stack) {
            // The whole stack sets off together, and the falls differ in length. With four cards
            // they take 0.25, 0.5, 0.75 and 1 second, the top card being the quickest.
            arrival += kDealTime / static_cast<float>(stack.size());
            duration = kDealTime;
            if (CardSprite* sprite = buildLevelCard(card))
                fallIntoSlot(*sprite, *card->getTileObjectInfo(), arrival);
        }
    }
    return duration;
}

void GameQuillacre::addBalanceStars()
{
    // Cards dropped from the level may still be in the set and have no sprite to carry a star.
    // This is also why the layout must be dealt first.
    std::erase_if(m_setGeneralCards, [this](const Card* card) { return !getIsOnBoard(card); });
    auto card = m_setGeneralCards.begin();
    for (const auto side : drawBalanceSides(static_cast<int>(m_setGeneralCards.size()))) {
        if (side)
            spriteOf(*card).addComponent(CommonData::m_sComponentNameStar, makeComponent<StarComponent>(*side));
        ++card;
    }
}

void GameQuillacre::placeFixedCards()
{
    for (Card* lock : m_setLockCards)
        if (CardSprite* sprite = buildLevelCard(lock))
            placeAt(*sprite, lock->getTileObjectInfo()->getPlacePoint());

    for (Card* tortoise : m_setTortoiseCards) {
        if (CardSprite* sprite = buildLevelCard(tortoise)) {
            placeAt(*sprite, tortoise->getTileObjectInfo()->getPlacePoint());
            sprite->setRotation(tortoise->getTileObjectInfo()->getRotation());
            sprite->setDestAngle(sprite->rotation());
        }
    }

    // Scroll markers are not among the level's cards, so they bypass buildLevelCard and go on the
    // moving layer. Either may be missing.
    for (Card* marker : {m_pScrollArrow, m_pScrollEnd}) {
        if (CardSprite* sprite = marker ? buildCard(marker->getTileObjectInfo(), 0) : nullptr) {
            marker->setCardSprite(sprite);
            m_pMoveLayer->addChild(sprite);
            placeAt(*sprite, marker->getTileObjectInfo()->getPlacePoint());
        }
    }
}

float GameQuillacre::dealStock()
{
    if (m_nPokerCount <= 0)
        return 0;
    for (int count = 0; count < m_nPokerCount; ++count)
        m_deqPoolCards.push_front(makeCard(CardInfoFromCreateType::Dealt));

    forEachPoolCard([this](Card* card, Vec2 place, int z) {
        // A card four places above the pool tag in a stock of ten waits an extra 0.4 seconds. The
        // closing delay makes up the difference, so each sequence lasts 3.3 seconds.
        const float turn = kDealTime * static_cast<float>(z - g_nCardPoolTag) / static_cast<float>(m_nPokerCount);
        CardSprite* sprite = CardSprite::create();
        attachSprite(card, sprite, z);
        sprite->setPosition(belowScreen());
        sprite->setDestPoint(place);
        sprite->addAction(sequence(delay(kStockPause + turn), moveTo(0.3f, place), delay(kDealTime - turn)));
    });
    // The sprite must be attached by now, and the early return above ensures that there is a last
    // card.
    setOpeningCard(spriteOf(m_deqPoolCards.back()));
    return kDealTime;
}
