#pragma once

#include "screens/level/PropType.h"

class GamePlayData;
class UserData;

/// One kind of pre-level booster: how it is shown, whether it is chosen for the next deal, and the player's stock.
struct Booster
{
    static const Booster& of(PropType type);

    bool isChosen() const;
    void setChosen(bool chosen) const;
    int stock() const;
    void addStock(int amount) const;

    PropType type;
    /// The language key of its name; with "Des" after it, that of its description.
    const char* nameKey;
    const char* picture;
    bool (GamePlayData::*chosenGetter)() const;
    void (GamePlayData::*chosenSetter)(bool);
    int (UserData::*stockGetter)() const;
    void (UserData::*stockAdder)(int);
};
