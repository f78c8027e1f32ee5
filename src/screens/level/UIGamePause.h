#pragma once

#include "screens/common/GameDialog.h"

/// Asks whether the player really wants to leave the level. Leaving records no result and saves nothing.
class UIGamePause : public GameDialog
{
public:
    static UIGamePause* create() { return engine::makeInitialized<UIGamePause>(); }
    bool init();
    std::string getClassName() const override { return "UIGamePause"; }

private:
    void onBack() override { answer(false); }
    void answer(bool quits);

    bool m_bIsAnswered = false;
};
