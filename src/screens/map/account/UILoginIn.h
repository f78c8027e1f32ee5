#pragma once

#include "screens/map/account/AccountWaitDialog.h"
#include "screens/map/account/SignInWatch.h"

/// Signs the player in and reloads the game for the new user, or says that it did not work.
class UILoginIn : public AccountWaitDialog
{
public:
    static UILoginIn* create() { return engine::makeInitialized<UILoginIn>(); }
    bool init();
    std::string getClassName() const override { return "UILoginIn"; }

private:
    bool getIsAnswered() const override { return m_cSignIn.getIsOver(); }
    void finish() override;

    SignInWatch m_cSignIn;
};
