#pragma once

#include <array>

namespace Json {
class Value;
}

/// Saves hold these numbers.
enum class LibraRewardType
{
    Coins = 0,
    Lives = 1,
    InsertedWild = 2,
    InsertedRemove = 3,
    InsertedWildColor = 4,
    WildProp = 5,
    VolcanicProp = 6,
};

struct LibraRewardInfo
{
    LibraRewardType m_eGiftReardType = LibraRewardType::Coins;
    int m_nCount = 0;

    bool operator==(const LibraRewardInfo&) const = default;
};

/// The contents of one gift box of the balance mode.
struct LibraGiftReward
{
    /// Coins worth about two levels' entry, a life and a random booster.
    static LibraGiftReward draw(int stage, int entryCost);

    Json::Value getJsonValue() const;
    void setJsonValue(const Json::Value& value);

    bool operator==(const LibraGiftReward&) const = default;

    std::array<LibraRewardInfo, 3> m_arrayRewardInfos;
    /// The stage that the contents were drawn for.
    int m_nLevel = 0;
};
