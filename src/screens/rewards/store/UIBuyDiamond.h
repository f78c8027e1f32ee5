#pragma once

#include "platform/store/PayListener.h"
#include "screens/common/GameDialog.h"

#include <memory>

/// Sells the one bundle with diamonds in it. After a purchase it posts "Msg_BuyDiamondAnimate" and closes; one that is
/// confirmed after it has gone posts "Msg_UpCoin" and "Msg_UpDiamond" instead.
class UIBuyDiamond : public GameDialog, public tarv::PayListener
{
public:
    static UIBuyDiamond* create() { return engine::makeInitialized<UIBuyDiamond>(); }
    bool init();

    void payResult(int goodId, bool success) override;

private:
    struct Bundle
    {
        int coins = 0;
        int diamonds = 300;
        int lives = 5;

        void credit() const;
    };

    void initInfo();
    void showItem(int number, const char* frame, engine::Size iconSize, int count);
    void popOpen();
    void clickBuyButton();

    Bundle m_cBundle;
    engine::Button* m_pButtonBuy = nullptr;
    /// Set by the credit of this dialog's own request, which may outlive the dialog.
    std::shared_ptr<bool> m_pIsCredited = std::make_shared<bool>(false);
};
