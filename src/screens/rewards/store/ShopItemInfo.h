#pragma once

#include <cstddef>
#include <vector>

/// One good of the store.
struct ShopItemInfo
{
    /// Where each kind of good starts in `initGoodInfo`'s table.
    static constexpr std::size_t kBundleRow = 0;
    static constexpr std::size_t kFirstCoinRow = 1;
    static constexpr std::size_t kFirstWildRow = 5;
    static constexpr std::size_t kFirstVolcanicRow = 9;

    /// The thirteen goods, with the coin amounts of the player's present stage.
    static std::vector<ShopItemInfo> initGoodInfo();

    /// The coins on show, and the bonus on top.
    int paidCoins() const;
    /// Gives the player the good, reports it, saves and tells the screens.
    void credit() const;

    int coins = 0;
    int lives = 0;
    int wildCards = 0;
    int volcanicCards = 0;
    /// Only for analytics: the price on screen is the catalogue's.
    float listPrice = 0;
    int goodId = 0;
};
