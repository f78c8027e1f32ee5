#pragma once

#include "screens/common/GameDialog.h"
#include "screens/level/PropType.h"

/// Sells three boosters of one kind for coins. It stands in for the ready dialog, and gives way to a new one.
class UIBuyProps : public GameDialog
{
public:
    /// The level and `leaveToMap` are for that ready dialog.
    static UIBuyProps* create(PropType type, int level, bool leaveToMap)
    {
        return engine::makeInitialized<UIBuyProps>(type, level, leaveToMap);
    }
    bool init(PropType type, int level, bool leaveToMap);
    std::string getClassName() const override { return "UIBuyProps"; }

private:
    void onBack() override { clickClose(); }
    void initInfo();
    void showPrice();
    void growFromCenter();
    void clickBuyButton();
    void clickClose();

    PropType m_ePropType = PropType::WildCard;
    int m_nLevel = 0;
    bool m_bIsLeaveToMap = false;
};
