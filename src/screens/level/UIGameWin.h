#pragma once

#include "screens/level/result/ResultDialog.h"

/// Closes a won level. Creating it settles the level and saves; what it then shows changes nothing.
class UIGameWin : public ResultDialog
{
public:
    static UIGameWin* create() { return engine::makeInitialized<UIGameWin>(); }
    bool init();
    std::string getClassName() const override { return "UIGameWin"; }
    void keyOnRelease(tarv::KEY_CODE key) override;

private:
    // Settling and setting up (result/UIGameWin.cpp)
    void settleLevel();
    void collectPet();
    void initInfo();
    void clickNext();
    void askForRating();
    void playShowInfos();
    engine::Action* unfoldAction() const override;

    // The celebration (result/UIGameWinPrizes.cpp)
    void playStars();
    void playRewardCardCoins(int coins);
    void slideInDiamondCounter(int diamonds);
    void playPetCard();
    void playDiamondReward();
    void playTestEffect(tarv::KEY_CODE key);

    int m_nPetID = 0;
};
