/*
 * Ties each kind of booster to its name, its picture and the accessors of its data. `Booster::of`
 * picks the table row, and the other methods call through that row's member pointers, so choices
 * live in `GamePlayData` and stocks in `UserData`, not in the booster.
 */
#include "screens/level/ready/Booster.h"

#include "board/data/GamePlayData.h"
#include "progress/player/UserData.h"

#include <array>

namespace {

/// In the order of `PropType`.
constexpr std::array<Booster, 4> kBoosters{{
    {PropType::WildCard, "WildDrop", "prop_2.png", &GamePlayData::getIsAddWildCardInInit,
     &GamePlayData::setIsAddWildCardInInit, &UserData::getInsterWildCardCount, &UserData::addInsterWildCardCount},
    {PropType::VolcanicCard, "VolcanicDrop", "poker_shell02.png", &GamePlayData::getIsAddVolcanicCardInInit,
     &GamePlayData::setIsAddVolcanicCardInInit, &UserData::getInsterVolcanicCardCount,
     &UserData::addInsterVolcanicCardCount},
    {PropType::RemoveCard, "Magnetic", "prop_1.png", &GamePlayData::getIsAddRemoveCardInInit,
     &GamePlayData::setIsAddRemoveCardInInit, &UserData::getInsterRemoveCardCount, &UserData::addInsterRemoveCardCount},
    {PropType::WildColorCard, "ColorWildDrop", "prop_3.png", &GamePlayData::getIsAddWildColorCardInInit,
     &GamePlayData::setIsAddWildColorCardInInit, &UserData::getInsterWildColorCardCount,
     &UserData::addInsterWildColorCardCount},
}};

} // namespace

// The type's value is the index, so a new type needs its row at the same place. `at` throws for a
// value beyond the table. The reference stays valid for the whole run.
const Booster& Booster::of(PropType type)
{
    return kBoosters.at(static_cast<std::size_t>(type));
}

bool Booster::isChosen() const
{
    return (GamePlayData::getInstance()->*chosenGetter)();
}

// Can be const because it changes the level's data and not the table row.
void Booster::setChosen(bool chosen) const
{
    (GamePlayData::getInstance()->*chosenSetter)(chosen);
}

int Booster::stock() const
{
    return (UserData::getInstance()->*stockGetter)();
}

void Booster::addStock(int amount) const
{
    (UserData::getInstance()->*stockAdder)(amount);
}
