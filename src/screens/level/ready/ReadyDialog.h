#pragma once

#include "platform/analytics/Handler_Analytics.h"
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
    virtual void leave() { close(); }
    virtual void clickPlay();
    virtual void clickBooster(const Booster& booster, float offerWait);

    void upPropsBtnInfo();
    void stopInput() { m_bIsCanClick = false; }

private:
    struct BoosterButton
    {
        const char* name;
        PropType type;
        ANALYTICS_TOOL tool;
        /// The seconds before its shop opens.
        float offerWait;
    };
    static constexpr std::array<BoosterButton, 3> kBoosterButtons{{
        {"Button_Left", PropType::WildCard, ANALYTICS_TOOL::PreLevelWild, 0.2f},
        {"Button_Mid", PropType::WildColorCard, ANALYTICS_TOOL::PreLevelWildColor, 0.2f},
        {"Button_Right", PropType::RemoveCard, ANALYTICS_TOOL::PreLevelRemove, 0.1f},
    }};

    // Setting up (ReadyDialog.cpp)
    void initInfo(int bestStars);
    void initLevelPanel();
    void bindClick(std::string_view button, std::function<void()> onClick);
    bool getIsCanClick() const;
    void clickClose();
    void offerBooster(const Booster& booster, float wait);

    // The bet (ReadyDialogBet.cpp)
    static int getBet();
    bool getIsBetOffered() const;
    bool getIsIntroducingBet() const;
    void initMultipleButton();
    void introduceMultipleButton();
    void clickMultiple();
    void playMultipeAnimate();

    // The price and the start (ReadyDialogStart.cpp)
    void upInfoWithMultipe();
    static void useChosenBoosters(int reportedValue);
    void playGoToGameAnimation(int lives, int coins);

    int m_nLevel = 0;
    bool m_bIsCanClick = true;
    engine::Button* m_pMultipleButton = nullptr;
    engine::Text* m_pMultipleCount = nullptr;
};
