/*
 * Adds the player's coins, diamonds, lives and stage to the state, read from the one shared record
 * whatever screen is in front.
 */
#include "drive/Extensions.h"
#include "progress/player/UserData.h"

namespace drive {
namespace {

const StateFields player([](const Driver&, Json::Value& state) {
    const UserData& record = *UserData::getInstance();
    state["coins"] = static_cast<Json::Int64>(record.getCurrentCoin());
    state["diamonds"] = static_cast<Json::Int64>(record.getCurrentDiamond());
    state["lives"] = record.getLifeCount();
    state["stage"] = record.getActiveStage();
});

} // namespace
} // namespace drive
