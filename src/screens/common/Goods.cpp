/*
 * Translates the kinds that rewards are named by into calls on the player's record. One switch
 * reads an amount and the other adds to it, and both list the same eight kinds, so a new kind
 * needs a case in each. The text helper stands apart and touches no player data.
 */
#include "screens/common/Goods.h"

#include "progress/player/UserData.h"

using enum UITools::AddType;

long long ownedGoods(UITools::AddType type)
{
    const UserData* player = UserData::getInstance();
    switch (type) {
    case Coins:
        return player->getCurrentCoin();
    case Diamonds:
        return player->getCurrentDiamond();
    case WildCard:
        return player->getWildCount();
    case VolcanicCard:
        return player->getVolcanicCount();
    case Life:
        return player->getLifeCount();
    case InsertWildCard:
        return player->getInsterWildCardCount();
    case InsertRemoveCard:
        return player->getInsterRemoveCardCount();
    case InsertWildColorCard:
        return player->getInsterWildColorCardCount();
    }
    // Reached only by a value without a case above, which counts as owning none.
    return 0;
}

void creditGoods(UITools::AddType type, int count)
{
    UserData* player = UserData::getInstance();
    // A kind without a case here credits nothing and reports nothing.
    switch (type) {
    case Coins:
        return player->addCurrentCoin(count);
    case Diamonds:
        return player->addCurrentDiamond(count);
    case WildCard:
        return player->addWildCount(count);
    case VolcanicCard:
        return player->addVolcanicCount(count);
    case Life:
        return player->addLifeCount(count);
    case InsertWildCard:
        return player->addInsterWildCardCount(count);
    case InsertRemoveCard:
        return player->addInsterRemoveCardCount(count);
    case InsertWildColorCard:
        return player->addInsterWildColorCardCount(count);
    }
}

std::string stockText(long long count)
{
    constexpr int kMostShown = 99;
    // 99 is still written in full, and 100 becomes "99+".
    return count > kMostShown ? "99+" : std::to_string(count);
}
