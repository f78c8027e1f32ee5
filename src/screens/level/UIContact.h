#pragma once

#include "screens/common/GameDialog.h"

/// Asks the player to rate the game, and tells the win dialog when it has gone.
class UIContact : public GameDialog
{
public:
    static UIContact* create() { return engine::makeInitialized<UIContact>(); }
    bool init();
    std::string getClassName() const override { return "UIContact"; }

private:
    /// It wants one of its two answers.
    void onBack() override {}
    void initInfo();
    void popIn();
    void rate();
};
