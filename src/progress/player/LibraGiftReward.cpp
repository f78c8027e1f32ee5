/*
 * Fills a gift box at random and converts it to and from JSON. The draw sets the stage and the
 * three rewards; getJsonValue writes them, reward types as numbers, under the keys that
 * setJsonValue looks up, so both sides must change together.
 */
#include "progress/player/LibraGiftReward.h"

#include "core/math/MathTools.h"
#include "progress/save/JsonFields.h"

using tarv::MathTools;

namespace {

constexpr float kLeastEntryCosts = 1.8f;
constexpr float kMostEntryCosts = 2.2f;

LibraRewardType drawBooster()
{
    // The cast back needs the boosters to keep consecutive numbers, here 2 to 6.
    constexpr int First = static_cast<int>(LibraRewardType::InsertedWild);
    constexpr int Last = static_cast<int>(LibraRewardType::VolcanicProp);
    return static_cast<LibraRewardType>(MathTools::randIntNum(First, Last));
}

} // namespace

LibraGiftReward LibraGiftReward::draw(int stage, int entryCost)
{
    // An entry cost of 1000 gives about 1800 to 2200 coins; the fraction is cut off.
    const auto coins = static_cast<int>(entryCost * MathTools::randFloatNum(kLeastEntryCosts, kMostEntryCosts));
    return {{{{LibraRewardType::Coins, coins}, {LibraRewardType::Lives, 1}, {drawBooster(), 1}}}, stage};
}

Json::Value LibraGiftReward::getJsonValue() const
{
    Json::Value box;
    box["m_nLevel"] = m_nLevel;
    for (const LibraRewardInfo& reward : m_arrayRewardInfos) {
        Json::Value& item = box["m_arrayRewardInfos"].append(Json::objectValue);
        item["m_eGiftReardType"] = static_cast<int>(reward.m_eGiftReardType);
        item["m_nCount"] = reward.m_nCount;
    }
    return box;
}

void LibraGiftReward::setJsonValue(const Json::Value& value)
{
    const JsonFields box(value);
    box.number("m_nLevel", m_nLevel);

    const Json::Value& items = box["m_arrayRewardInfos"];
    if (!items.isArray())
        return;
    // Fields that cannot be read below keep these defaults, not the previous box's values: a short
    // array ends in rewards of 0 coins.
    m_arrayRewardInfos = {};
    for (Json::ArrayIndex index = 0; index < m_arrayRewardInfos.size(); ++index) {
        const JsonFields item(items[index]);
        LibraRewardInfo& reward = m_arrayRewardInfos[index];
        item.number("m_eGiftReardType", reward.m_eGiftReardType, LibraRewardType::Coins, LibraRewardType::VolcanicProp);
        item.number("m_nCount", reward.m_nCount, 0);
    }
}
