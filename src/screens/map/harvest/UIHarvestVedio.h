#pragma once

#include "screens/common/GameDialog.h"

/// Offers twice a harvest's coins for watching a video. No screen opens it at present.
class UIHarvestVedio : public GameDialog
{
public:
    static UIHarvestVedio* create(int coins) { return engine::makeInitialized<UIHarvestVedio>(coins); }
    bool init(int coins);
    std::string getClassName() const override { return "UIHarvestVedio"; }

    void enterStage() override;
    void leaveStage() override;

private:
    void onBack() override {}
    void showText(std::string_view label, const std::string& text);
};
