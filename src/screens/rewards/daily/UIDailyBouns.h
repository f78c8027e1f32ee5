#pragma once

#include "screens/common/GameDialog.h"

/// The daily bonus of coins and lives. Claiming it is the only way out; "Msg_UpCoin" is posted as the dialog leaves.
class UIDailyBouns : public GameDialog
{
public:
    static UIDailyBouns* create() { return engine::makeInitialized<UIDailyBouns>(); }
    bool init();

private:
    struct Prize
    {
        UITools::AddType kind;
        int count = 0;
        engine::Button* button = nullptr;
    };

    void onBack() override {}

    void initInfo();
    void claim();
    void credit() const;
    /// Returns how long that takes.
    float throwPrize(const Prize& prize);
    void flyAway(float wait);

    engine::Button* m_pButtonClaim = nullptr;
    Prize m_cCoins{UITools::AddType::Coins};
    Prize m_cLives{UITools::AddType::Life, 3};
    bool m_bIsClaimed = false;
};
