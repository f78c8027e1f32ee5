#pragma once

enum class PetRewardType
{
    Coins = 0,
    WildProps = 1,
    VolcanicProps = 2,
    Lives = 3,
};

/// What a full group of four pets is traded for.
struct PetGroupReward
{
    /// Groups count from 1. Coins keep pace with the entry cost of the player's highest level.
    static PetGroupReward ofGroup(int group, int entryCost);

    bool operator==(const PetGroupReward&) const = default;

    PetRewardType type = PetRewardType::Coins;
    int count = 0;
};
