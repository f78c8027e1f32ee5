#pragma once

#include "screens/level/result/ResultDialog.h"

/// Closes a level that was lost or given up. Creating it counts the level as played and saves; it pays nothing.
class UIGameEnd : public ResultDialog
{
public:
    static UIGameEnd* create() { return engine::makeInitialized<UIGameEnd>(); }
    bool init();
    std::string getClassName() const override { return "UIGameEnd"; }

private:
    void initInfo();
    void playShowInfos();
    engine::Action* unfoldAction() const override;
};
