/*
 * Provides the common ground for the reward tests: a player with an emptied purse, a snapshot of
 * what the player owns, and counters for posted messages and recorded Java calls. A test prepares
 * the player, starts a dialog and compares snapshots, either from memory or after a reload.
 */
#pragma once

#include "engine/base/Notifications.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

#include <json/value.h>

#include <map>

struct Purse
{
    // The tests fill these by position and leave out trailing zeros, so the order of the fields
    // matters.
    long long coins = 0;
    long long diamonds = 0;
    int lives = 0;
    int wildCards = 0;
    int volcanicCards = 0;

    bool operator==(const Purse&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Purse& purse)
    {
        return out << purse.coins << " coins, " << purse.diamonds << " diamonds, " << purse.lives << " lives, "
                   << purse.wildCards << " wild, " << purse.volcanicCards << " volcanic";
    }
};

/// The game with a saved player who owns nothing, so that the purse is what the scenario gave.
class RewardTest : public GameTest
{
protected:
    // The observers refer to counters in m_posts, so they are removed here, before the members are
    // destroyed.
    ~RewardTest() override { engine::notifications().forgetAll(this); }

    void givenPlayerAt(int stage, const std::function<void(UserData&)>& change = {})
    {
        givenPlayer([&](UserData& saved) {
            advanceTo(saved, stage);
            // Emptied after advancing, so nothing gained on the way remains, and before the
            // change, which may give things back.
            saved.addCurrentCoin(-static_cast<int>(saved.getCurrentCoin()));
            saved.addWildCount(-saved.getWildCount());
            saved.addVolcanicCount(-saved.getVolcanicCount());
            if (change)
                change(saved);
        });
    }

    static Purse purse()
    {
        const UserData& now = player();
        return {now.getCurrentCoin(), now.getCurrentDiamond(), now.getLifeCount(), now.getWildCount(),
                now.getVolcanicCount()};
    }

    /// Reloads the player, which drops whatever was not saved.
    static Purse savedPurse()
    {
        player().initUserdataInfo();
        player().loadData();
        return purse();
    }

    /// The number of times that the message is posted from now on.
    const int& countPosts(const char* message)
    {
        // References into a map survive later insertions, so callers can keep one and watch it
        // grow. A copy would stay at its first value.
        int& count = m_posts[message];
        engine::notifications().observe(this, message, [&count](void*) { ++count; });
        return count;
    }

    std::vector<std::string> callsOf(const std::string& method) const
    {
        std::vector<std::string> calls = javaCalls;
        // The bracket is part of the match, so a method whose name merely starts the same is left
        // out.
        std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(method + "("); });
        return calls;
    }

private:
    std::map<std::string, int> m_posts;
};
