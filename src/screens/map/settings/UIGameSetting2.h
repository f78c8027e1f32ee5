#pragma once

#include "screens/map/settings/SettingsDialog.h"

/// The settings during a level, which also offer to quit it.
class UIGameSetting2 : public SettingsDialog
{
public:
    static UIGameSetting2* create() { return engine::makeInitialized<UIGameSetting2>(); }
    bool init();
    std::string getClassName() const override { return "UIGameSetting2"; }

private:
    void upInfo() override;
    void clickQuit();
    void clickResume();
};
