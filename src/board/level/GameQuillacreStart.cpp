/*
 * Brings in the pet, the boosters and the dollar card one after another before the player may
 * touch the board. addInitCard runs a step and waits for the time it returns, or goes straight on
 * when the step has nothing to show, until finishStart opens the input. Cards for the layout go
 * through slipUnder, which places them beneath a queued card, and cards for the stock go through
 * insertBoostersIntoStock. Each step sees the board as the earlier ones left it.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/level/StartEntrances.h"
#include "board/play/CardQueries.h"
#include "core/math/MathTools.h"
#include "core/math/RandomPick.h"
#include "engine/ui/Widget.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;
using tarv::MathTools;

namespace {

constexpr float kLayoutEntranceTime = 2.3f;
constexpr float kStockEntranceTime = 2.5f;
/// When the stock makes room for a booster.
constexpr float kMakeRoomDelay = 1.3f;
constexpr float kMagnetEntranceTime = 1.5f;
/// The pause between the magnet and the next step, its entrance included.
constexpr float kMagnetSettleTime = 2.2f;
/// Both kinds of wild booster bring a pair.
constexpr int kWildBoosterCards = 2;
/// New layout cards get ids well above the level's own.
constexpr int kIdGap = 10;

bool isNewestLevel()
{
    return GamePlayData::getInstance()->getCurrentStage() == UserData::getInstance()->getActiveStage();
}

int drawPet()
{
    const bool isUnlocked =
        CommonData::m_bIsDebug || UserData::getInstance()->getActiveStage() >= CommonData::m_nUnlockPetsLevel;
    // Balance levels have no pets, even in debug mode, which only lifts the level requirement.
    if (GamePlayData::getInstance()->getIsLibraMode() || !isUnlocked)
        return PetManager::NoPet;
    const bool isSure = isNewestLevel() || (CommonData::m_bIsDebug && CommonData::m_bIsMustGetPets);
    return PetManager::getInstance()->getRandomPetType(isSure);
}

bool isDollarCardDue()
{
    if (CommonData::m_bIsDebug && CommonData::m_bIsTestRewardCard)
        return true;
    const int stage = GamePlayData::getInstance()->getCurrentStage();
    if (stage < CommonData::m_nUnlockRewardLevel || !isNewestLevel())
        return false;
    // The card is certain on the newest level when that is the one that unlocks it. On later ones
    // it is a matter of chance: a rate of 0.25 accepts the draws 0 to 24 out of 0 to 99.
    return stage == CommonData::m_nUnlockRewardLevel ||
           static_cast<float>(MathTools::randIntNum() % 100) < CommonData::m_fDollorBuildRate * 100;
}

/// A colour that the exposed cards have, so that the magnet is not wasted.
std::string chooseMagnetTitle(const std::map<int, CardQuillacreInfo*>& board)
{
    bool hasRed = false;
    bool hasBlack = false;
    for (const auto& [id, card] : board) {
        if (!isExposed(card) || !isPlayingCard(typeOf(card)))
            continue;
        const PokerAboutInfos value = firstValueOf(card);
        if (typeOf(card) == CardType::WildColor) {
            // A wild card for any suit counts as red only.
            hasRed |= value.m_eWildType == WildPorkType::Red || value.m_eWildType == WildPorkType::AnySuit;
            hasBlack |= value.m_eWildType == WildPorkType::Black;
        } else {
            hasRed |= isRed(value.m_eColor);
            hasBlack |= isBlack(value.m_eColor);
        }
    }
    // The coin picks the colour to try first, and the other is used if the first is not there.
    // With only red cards both outcomes give "R"; with neither colour the coin alone decides.
    const bool isRedMagnet = MathTools::randIntNum(0, 1) == 0 ? hasRed : !hasBlack;
    return isRedMagnet ? "R" : "B";
}

CardSprite* makeBooster(CardType type, const std::string& title, Vec2 destination)
{
    CardSprite* card = CardSprite::create(type, title);
    turnUpAtOnce(*card);
    // Only the destination is set here. The entrance that the caller starts has to bring the card
    // there.
    card->setDestPoint(destination);
    return card;
}

/// A booster that is still on its way in lies in front of all cards, so its sprite cannot tell.
int restingDepthOf(const CardQuillacreInfo* card)
{
    return card->getTileObjectInfo()->getZOrder();
}

void countBoosterUse()
{
    UserData::getInstance()->logUsePropsCount();
}

} // namespace

void GameQuillacre::addInitCard(StartStep step)
{
    if (step == StartStep::End) {
        finishStart();
        return;
    }
    // The steps follow the numeric order of StartStep, so its values must be consecutive, with End
    // last.
    const auto next = static_cast<StartStep>(static_cast<int>(step) + 1);
    if (const auto duration = runStartStep(step))
        runLater(*duration, [this, next] { addInitCard(next); });
    else
        addInitCard(next);
}

std::optional<float> GameQuillacre::runStartStep(StartStep step)
{
    const auto& level = *GamePlayData::getInstance();
    switch (step) {
    case StartStep::Pet:
        return addPet();
    case StartStep::WildCards:
        return level.getIsAddWildCardInInit() ? addWildCards() : std::nullopt;
    case StartStep::VolcanicCard:
        return level.getIsAddVolcanicCardInInit() ? addVolcanicCard() : std::nullopt;
    case StartStep::WildColorCards:
        return level.getIsAddWildColorCardInInit() ? addWildColorCards() : std::nullopt;
    case StartStep::Magnet:
        return level.getIsAddRemoveCardInInit() ? addMagnet() : std::nullopt;
    case StartStep::DollarCard:
        return isDollarCardDue() ? addDollarCard() : std::nullopt;
    case StartStep::End:
        break;
    }
    return std::nullopt;
}

std::optional<float> GameQuillacre::addPet()
{
    const int pet = drawPet();
    if (pet == PetManager::NoPet)
        return std::nullopt;
    m_pPetImage = StartEntrances::flyInPet(*this, kHudDepth, pet);
    return kLayoutEntranceTime;
}

std::optional<float> GameQuillacre::addWildCards()
{
    const Cards uppers = getQueuedCards();
    if (uppers.empty())
        return std::nullopt;
    // The use is counted only once it is certain that the cards can be placed; the stock boosters
    // keep the same order.
    countBoosterUse();
    const int first = MathTools::randIntNum(0, static_cast<int>(uppers.size()) - 1);
    for (int nth = 0; nth < kWildBoosterCards; ++nth) {
        // The pair goes under neighbours in the queue, wrapping at its end: with five cards and a
        // first of 4, they are entries 4 and 0. If only one card is queued, both go under it.
        Card* upper = uppers[static_cast<std::size_t>(first + nth) % uppers.size()];
        StartEntrances::slipInWildCard(spriteOf(slipUnder(upper, CardType::WildColor, kIdGap + nth)), nth);
    }
    return kLayoutEntranceTime;
}

std::optional<float> GameQuillacre::addVolcanicCard()
{
    if (m_deqPoolCards.empty())
        return std::nullopt;
    countBoosterUse();
    insertBoostersIntoStock(1, [this](Card* card, int z, Vec2 place, int /*nth*/) {
        attachSprite(card, makeBooster(CardType::Remove, "", place), z);
        StartEntrances::dropVolcanicIntoStock(spriteOf(card));
    });
    return kStockEntranceTime;
}

std::optional<float> GameQuillacre::addWildColorCards()
{
    if (m_deqPoolCards.empty())
        return std::nullopt;
    countBoosterUse();
    insertBoostersIntoStock(kWildBoosterCards, [this](Card* card, int z, Vec2 place, int nth) {
        // Each card draws its colour by itself, without a look at the board.
        attachSprite(card, makeBooster(CardType::WildColor, MathTools::randIntNum(0, 1) == 1 ? "B" : "R", place), z);
        StartEntrances::dropWildColorIntoStock(spriteOf(card), nth);
    });
    return kStockEntranceTime;
}

std::optional<float> GameQuillacre::addMagnet()
{
    countBoosterUse();
    Card* magnet = makeCard(CardInfoFromCreateType::StartProp);
    const Vec2 point = screen().center() + Vec2(0, 100);
    // The sprite must be attached before the entrance below asks for it.
    attachSprite(magnet, makeBooster(CardType::Remove, chooseMagnetTitle(m_mapCardInfos), point), g_nCardPoolTag);
    StartEntrances::lowerMagnet(spriteOf(magnet));
    return playRemoveAnimation(magnet, kMagnetEntranceTime) + kMagnetSettleTime;
}

std::optional<float> GameQuillacre::addDollarCard()
{
    const Cards uppers = getQueuedCards();
    if (uppers.empty())
        return std::nullopt;
    // The dollar card is not a booster, so no use is counted.
    StartEntrances::slipInDollarCard(spriteOf(slipUnder(tarv::pickRandom(uppers), CardType::DollarReward, kIdGap)));
    StartEntrances::announceDollarCard(*this, m_pGamePlay->getTempCoinImage());
    return kLayoutEntranceTime;
}

void GameQuillacre::finishStart()
{
    // The magnet may have cleared the whole board.
    if (!m_bIsGameOver) {
        if (m_bIsFirstUseProps)
            playFirstUsePropt();
        upTutorialArrows();
    }
    // Input opens even if the game is already over.
    setIsCanTouch(true);
    m_bIsInit = true;
}

GameQuillacre::Cards GameQuillacre::getQueuedCards() const
{
    Cards cards;
    // The queue keeps ids, and cards may have left the board since it was filled, so ids without a
    // card are skipped.
    for (const int id : m_deqCardIds)
        if (const auto entry = m_mapCardInfos.find(id); entry != m_mapCardInfos.end())
            cards.push_back(entry->second);
    return cards;
}

/// Makes a face-up card that lies halfway between `upper` and one of the cards under it.
GameQuillacre::Card* GameQuillacre::slipUnder(Card* upper, CardType type, int idStep)
{
    // Raising the highest id first keeps the new one unique. If it was 40, a pair of wild cards
    // gets 50 and 61.
    m_nMaxCardId += idStep;
    Card* card = makeCard(std::make_unique<TileObjectInfo>(m_nMaxCardId));
    m_mapCardInfos[m_nMaxCardId] = card;

    const CardSprite& above = spriteOf(upper);
    CardSprite* sprite = makeBooster(type, "", above.getDestPoint());
    sprite->setDestAngle(above.getDestAngle());
    const int upperDepth = restingDepthOf(upper);
    // This depth holds only if nothing lies under the upper card: one at depth 6 gets the newcomer
    // at 3.
    int z = upperDepth / 2;
    if (!upper->getDownCards().empty()) {
        Card* lower = tarv::pickRandom(upper->getDownCards());
        const CardSprite& below = spriteOf(lower);
        sprite->setDestPoint(mix(above.getDestPoint(), below.getDestPoint(), 0.5f));
        sprite->setDestAngle(mix(above.getDestAngle(), below.getDestAngle(), 0.5f));
        // Between depths 10 and 4 the newcomer lies at 7. Between 5 and 4 the division rounds to
        // 0, which leaves it level with the upper card until the correction below.
        z = upperDepth + (restingDepthOf(lower) - upperDepth) / 2;
        // The newcomer takes over the cover of the lower card, so the chain runs from upper to
        // newcomer to lower.
        upper->removeDownCard(lower);
        card->addDownCard(lower);
    } else if (type == CardType::WildColor) {
        // On the bare table a wild card is moved 80 up and turned half as far, so it does not lie
        // exactly behind the upper card. A dollar card keeps the upper card's place and angle.
        sprite->setDestPoint(above.getDestPoint() + Vec2(0, 80));
        sprite->setDestAngle(above.getDestAngle() / 2);
    }
    card->addUpCard(upper);
    // At the same depth the newcomer would be drawn over the card that covers it.
    card->getTileObjectInfo()->setZOrder(z == upperDepth ? z - 1 : z);
    // The depth is read back from the slot, so the slot must be updated first.
    attachSprite(card, sprite, restingDepthOf(card));
    return card;
}

/// The boosters go neither on top nor at the bottom. `bringIn` gives each its sprite.
void GameQuillacre::insertBoostersIntoStock(int count, const std::function<void(Card*, int, Vec2, int)>& bringIn)
{
    for (int inserted = 0; inserted < count; ++inserted) {
        // With ten cards the index runs from 1 to 9, and the new card goes in before that entry,
        // so the first and the last stay where they are.
        const int index = MathTools::randIntNum(1, static_cast<int>(m_deqPoolCards.size()) - 1);
        m_deqPoolCards.insert(m_deqPoolCards.begin() + index, makeCard(CardInfoFromCreateType::StartProp));
    }
    int nth = 0;
    forEachPoolCard([&](Card* card, Vec2 place, int z) {
        // A missing sprite is what marks a newcomer, so the new cards must stay without one until
        // this pass. The older cards take their new depth at once and slide to their places in the
        // larger stock after the delay.
        if (card->getCardSprite()) {
            spriteOf(card).setZ(z);
            slidePoolCard(card, place, kMakeRoomDelay, kSlideTime);
        } else {
            // The count covers newcomers only, which lets the entrances tell the first from the
            // second.
            bringIn(card, z, place, nth++);
        }
    });
}
