#pragma once

/// Coins that grow with the player's progress: so many entry costs of the highest unlocked level, but at least `least`.
int scaledCoins(int least, int entryCosts);

/// An amount with one of the bonus rates on top. The product is single precision, which decides the last coin.
constexpr int withBonus(int coins, float rate)
{
    return static_cast<int>(static_cast<float>(coins) * (1 + rate));
}
