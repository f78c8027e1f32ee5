#pragma once

#include "screens/level/ready/ReadyDialog.h"

/// The dialog between the main map and the board. The first time it opens for level 5 or later, it walks the player
/// through choosing a booster, and that start is free.
class UIGameReady : public ReadyDialog
{
public:
    /// With `leaveToMap`, closing it opens the map afresh.
    static UIGameReady* create(int level, bool leaveToMap)
    {
        return engine::makeInitialized<UIGameReady>(level, leaveToMap);
    }
    bool init(int level, bool leaveToMap);
    std::string getClassName() const override { return "UIGameReady"; }

private:
    void onBack() override;
    void leave() override;
    void clickPlay() override;
    void clickBooster(const Booster& booster, float offerWait) override;

    void playFirstUseProps();
    void playFirstUsePropsNext();
    void allowOnly(std::string_view button);
    void spotlight(std::string_view name);

    bool m_bIsLeaveToMap = false;
    bool m_bIsFirstUseProps = false;
    engine::Node* m_pStencil = nullptr;
    engine::Node* m_pArrow = nullptr;
};
