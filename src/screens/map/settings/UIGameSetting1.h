#pragma once

#include "screens/map/settings/SettingsDialog.h"

/// The settings as the maps open them.
class UIGameSetting1 : public SettingsDialog
{
public:
    static UIGameSetting1* create() { return engine::makeInitialized<UIGameSetting1>(); }
    bool init();
    std::string getClassName() const override { return "UIGameSetting1"; }

private:
    void upInfo() override;
};
