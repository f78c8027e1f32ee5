#pragma once

#include "screens/level/ready/ReadyDialog.h"

/// The dialog between the balance map and the board.
class UIGameLibraReady : public ReadyDialog
{
public:
    /// Closing it always uncovers the map that it was opened on, whatever `leaveToMap` says.
    static UIGameLibraReady* create(int stage, bool /*leaveToMap*/)
    {
        return engine::makeInitialized<UIGameLibraReady>(stage);
    }
    bool init(int stage);
    std::string getClassName() const override { return "UIGameLibraReady"; }
};
