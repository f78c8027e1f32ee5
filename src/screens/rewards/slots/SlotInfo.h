#pragma once

#include "framework/helpers/UITools.h"

/// A prize on the slot machine's reels, or a row that has won one.
struct SlotInfo
{
    int value = 1;
    UITools::AddType kind = UITools::AddType::Coins;
    /// How many times the value a winning row pays.
    int multiple = 1;
    /// 0 is the bottom row.
    int row = 0;

    int amount() const { return value * multiple; }
    /// A new image of the prize, as wide as its height makes it.
    engine::Widget* makePicture(float height) const;
};
