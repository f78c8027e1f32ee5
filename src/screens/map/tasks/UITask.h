#pragma once

#include "screens/common/CurrencyCounter.h"
#include "screens/common/GameDialog.h"
#include "screens/map/tasks/TaskPanel.h"

#include <array>
#include <map>

/// The daily tasks: pays those that are complete, and deals new ones while the day's allowance lasts.
class UITask : public GameDialog
{
public:
    /// Unless it was opened by a map's button, the map goes on to the next level when it closes.
    static UITask* create(bool fromMap) { return engine::makeInitialized<UITask>(fromMap); }
    /// Deals a task into each empty slot that the day has one left for.
    static void checkTaskInfo();

    UITask();
    ~UITask() override;

    bool init(bool fromMap);
    std::string getClassName() const override { return "UITask"; }
    void update(float elapsed) override;
    void leaveStage() override;

    /// Whether it accepts the back key and the dismissal of an expired task.
    bool getIsIdle() const { return m_nRunningAnimations == 0; }

    // The coin label, apart from claims
    void setCoins(long long coins, bool animate) { animate ? m_cCoins.refresh(coins) : m_cCoins.jumpTo(coins); }
    void addCoins(int coins) { m_cCoins.refresh(std::max(0LL, m_cCoins.target() + coins)); }
    /// Returns when the first coin reaches the icon, after the delay.
    float playGiveCoinAnimation(engine::Vec2 from, float delay);

private:
    static constexpr int g_nLayoutActionTag = 100;
    static constexpr float g_fUpCoinTime = 1;
    static constexpr engine::Size g_cUITaskPanelSize{630, 1000};

    void onBack() override;

    bool initTopInfo();
    bool initTaskUI();
    void bringInPanels(engine::Size area);
    void upTask();

    void clumReward(int slot);
    void payReward(int slot);
    void taskTimeout(int slot);
    /// Shrinks the panel away, and brings it back if the slot has a task again.
    engine::Action* swapPanel(int slot);

    engine::Widget* m_pPanelTop = nullptr;
    engine::Widget* m_pImageCoin = nullptr;
    std::map<UITools::AddType, engine::Text*> m_mapCountLabels;
    std::array<TaskPanel, 3> m_arrayPanels;
    engine::Text* m_pLabelAllOver = nullptr;
    CurrencyCounter m_cCoins;
    int m_nRunningAnimations = 0;
    /// Claimed tasks that have left their slots, but whose panels stay while the reward flies.
    int m_nLingeringPanels = 0;
    bool m_bIsFromMap = true;
};
