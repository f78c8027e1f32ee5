#pragma once

#include "screens/map/account/AccountWaitDialog.h"

/// Uploads the save, signs the player out and reloads the game for the guest.
class UILoginOut : public AccountWaitDialog
{
public:
    static UILoginOut* create() { return engine::makeInitialized<UILoginOut>(); }
    bool init();
    std::string getClassName() const override { return "UILoginOut"; }

private:
    bool getIsAnswered() const override { return m_bIsLoginOver; }
    void finish() override;

    bool m_bIsLoginOver = false;
};
