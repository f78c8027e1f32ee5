/*
 * Reads a level map into cards and lists, without making any sprites. parseScene builds each
 * object group into a stack, adds up the stock and sets the star scores; locks, tortoises and
 * scroll markers are kept apart from the stacks because they do not fall with the rest. Links
 * between cards and the queue of ids come last, since a card may cover one from a later group.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "engine/base/Log.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;
using tarv::StringTools;

namespace {

/// Far more than any level deals. A map that asks for more would stall the deal, so its stock is cut to this.
constexpr long long kMostStockCards = 1000;

/// Mixes the `count` entries from `first` on among themselves.
void mixPart(std::deque<int>& ids, int first, int count)
{
    // Both ends of the range are included. With a count of 0 the loop never runs, so this is never
    // asked for an empty range.
    const auto anyEntry = [&] { return ids.begin() + tarv::MathTools::randIntNum(first, first + count - 1); };
    for (int swaps = 0; swaps < count; ++swaps) {
        const auto entry = anyEntry();
        std::iter_swap(entry, anyEntry());
    }
}

} // namespace

bool GameQuillacre::parseScene(const std::string& name)
{
    const auto map = LevelFile::load(name);
    if (!map)
        return false;

    bool hasStarScores = false;
    int groupIndex = 0;
    // The sum is kept in a wide type so that large counts in a map cannot overflow it before the
    // clamp, which turns 1500 into 1000 and a negative total into 0.
    long long stock = m_nPokerCount;
    for (const TmxObjectGroup& group : map->objectGroups) {
        buildScene(group, groupIndex++);
        stock += group.properties.integer("PokerCount");
        if (const std::string starScores = group.properties.text("ScoreStar"); !starScores.empty()) {
            m_pGamePlay->initScoreStar(starScores);
            hasStarScores = true;
        }
    }
    if (stock > kMostStockCards)
        log("The stock of %lld cards is cut to %lld", stock, kMostStockCards);
    m_nPokerCount = static_cast<int>(std::clamp(stock, 0LL, kMostStockCards));
    m_pGamePlay->initBatterRewards("");
    // This needs the finished card map, as the default scores follow from the number of cards.
    if (!hasStarScores)
        m_pGamePlay->initScoreStar(static_cast<int>(m_mapCardInfos.size()));

    linkCoveredCards();
    queueCardIds();
    return true;
}

void GameQuillacre::buildScene(const TmxObjectGroup& group, int groupIndex)
{
    m_vecCardStacks.emplace_back();
    int index = 0;
    for (const TmxProperties& object : group.objects) {
        // The index also counts locks and markers, so each object in a group has its own depth,
        // two apart from its neighbour's.
        Card* card = makeCard(m_cLevelFile.readSlot(object, groupIndex, index++));
        m_nMaxCardId = std::max(m_nMaxCardId, idOf(card));
        if (card->getTileObjectInfo()->getPokerType() == CardType::ScrollMarker)
            addScrollMarker(card);
        else
            addLevelCard(card, object);
    }
}

void GameQuillacre::addLevelCard(Card* card, const TmxProperties& object)
{
    // Of two cards with the same id the later one wins. The earlier one is dropped while the map
    // still leads to it.
    if (const auto earlier = m_mapCardInfos.find(idOf(card)); earlier != m_mapCardInfos.end())
        dropLevelCard(earlier->second, "a later card has its id");
    m_mapCardInfos[idOf(card)] = card;

    const CardType type = card->getTileObjectInfo()->getPokerType();
    if (isLockOrOvercast(type))
        m_setLockCards.insert(card);
    else if (type == CardType::Tortoise)
        m_setTortoiseCards.insert(card);
    else
        m_vecCardStacks.back().push_back(card);

    if (type == CardType::Ordinary) {
        m_setGeneralCards.insert(card);
        // One card may belong to several chains: "A3,B1" puts it at position 3 of chain A and
        // position 1 of chain B.
        for (const auto [chain, position] : LevelFile::readPathSteps(object))
            m_mapPathCards[chain][position].insert(card);
    }
}

void GameQuillacre::addScrollMarker(Card* marker)
{
    const bool hasDirection = StringTools::toInt(marker->getTileObjectInfo()->getPokerValues()) != 0;
    Card*& place = hasDirection ? m_pScrollArrow : m_pScrollEnd;
    // Only the first marker of each kind counts.
    if (!place)
        place = marker;
}

void GameQuillacre::dropLevelCard(Card* card, const char* reason)
{
    log("Card %d of the level is left out: %s", idOf(card), reason);
    takeOffBoard(card);
}

void GameQuillacre::linkCoveredCards()
{
    // A card 7 that lists "3,4" is added as an upper card to 3 and 4. Ids that the level does not
    // have are passed over.
    for (const auto& [id, card] : m_mapCardInfos)
        for (const int lowerId : StringTools::splitToIntArray(card->getTileObjectInfo()->getCovertString(), ","))
            if (const auto lower = m_mapCardInfos.find(lowerId); lower != m_mapCardInfos.end())
                lower->second->addUpCard(card);
}

/// The cards that lie on others come first, those on the bare table last.
void GameQuillacre::queueCardIds()
{
    int covering = 0;
    for (const auto& [id, card] : m_mapCardInfos) {
        const TileObjectInfo& slot = *card->getTileObjectInfo();
        if (isObstacle(slot.getPokerType()) || slot.getPokerType() == CardType::DollarReward)
            continue;
        if (slot.getCovertString().empty()) {
            m_deqCardIds.push_back(id);
        } else {
            m_deqCardIds.push_front(id);
            ++covering;
        }
    }
    // Each part is mixed by itself to keep the split. If 4 and 5 cover others and 1, 2 and 3 do
    // not, the queue starts as 5, 4, 1, 2, 3 and only the first two trade places with each other.
    mixPart(m_deqCardIds, 0, covering);
    mixPart(m_deqCardIds, covering, static_cast<int>(m_deqCardIds.size()) - covering);
}
