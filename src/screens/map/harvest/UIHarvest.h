#pragma once

#include "screens/common/GameDialog.h"

/// Shows what the ripe farms yield, before the bonus that is paid on top. Collecting leaves the paying to the map.
class UIHarvest : public GameDialog
{
public:
    static UIHarvest* create(int plantCount) { return engine::makeInitialized<UIHarvest>(plantCount); }
    bool init(int plantCount);
    std::string getClassName() const override { return "UIHarvest"; }

    /// Closes every dialog and has the map pay the harvest.
    static void collect();

private:
    /// Collecting is the only way out.
    void onBack() override {}
    void showHeading(std::string_view panel, const std::string& key);
    void showAmount(std::string_view panel, std::string_view label, int amount);
};
