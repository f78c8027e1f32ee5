#pragma once

#include "progress/player/UserData.h"
#include "screens/map/UINext.h"
#include "screens/map/UISelectLevel.h"
#include "support/GameTest.h"

#include <json/value.h>

/// The game from its launch to the main map.
class MapTest : public GameTest
{
protected:
    /// Offline, unless a test wants the daily bonus in its way.
    MapTest() { options.offline = true; }

    void startOnMap()
    {
        start();
        until("UISelectLevel");
    }

    void startAtStage(int stage, const std::function<void(UserData&)>& change = {})
    {
        givenPlayer([&](UserData& player) {
            advanceTo(player, stage);
            if (change)
                change(player);
        });
        startOnMap();
    }

    /// Leaves the map and comes back to it, as after a level, and goes on at its first frame.
    void returnToMap()
    {
        UINext::open(NEXT_SCENE::MainMap, player().getNowSelectScene());
        until("UINext");
        awaitMap();
    }

    void awaitMap()
    {
        waitFor([this] { return frontName() == "UISelectLevel"; }, "the map");
    }

    void openSettings()
    {
        press("Button_Seting");
        until("UIGameSetting1");
    }

    bool isShown(const std::string& path) const { return locate(path).isShown(); }
    UISelectLevel& map() const { return frontAs<UISelectLevel>(); }
};
