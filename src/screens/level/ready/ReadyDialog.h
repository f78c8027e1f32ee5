#pragma once

#include "screens/common/GameDialog.h"
#include "screens/level/ready/Booster.h"

enum class GAME_MODE;

/// What the ready dialogs of both modes are: the level and its best stars, three boosters, the bet, and the start with
/// its price. The choices are kept by `GamePlayData`, so they outlast the dialog.
class ReadyDialog : public GameDialog
{
protected:
    bool init(std::string_view name, GAME_MODE mode, int level, int bestStars);

    void onBack() override;
    /// Closes the dialog, by the button or the back key.
    virtual void leave(bool /*isByBackKey*/) { close(); }
    virtual void clickPlay();
    virtual void clickBooster(const Booster& booster);

    void upPropsBtnInfo();
    /// Takes no more input, and opens the board after the wait.
    void openBoard(float wait);

private:
    // Setting up (ReadyDialog.cpp)
    void initInfo(int bestStars);
    void initLevelPanel();
    void bindClick(std::string_view button, std::function<void()> onClick);
    bool getIsCanClick() const;
    void clickClose();
    void offerBooster(const Booster& booster, float wait);

    // The bet (ReadyDialogBet.cpp)
    bool getIsBetOffered() const;
    bool getIsIntroducingBet() const;
    void initMultipleButton();
    void introduceMultipleButton();
    void clickMultiple();
    void playMultipeAnimate();

    // The price and the start (ReadyDialogStart.cpp)
    void upInfoWithMultipe();
    void playGoToGameAnimation(int lives, int coins);

    int m_nLevel = 0;
    bool m_bIsCanClick = true;
    engine::Button* m_pMultipleButton = nullptr;
    engine::Text* m_pMultipleCount = nullptr;
};
