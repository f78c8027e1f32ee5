#pragma once

#include "platform/store/PayListener.h"
#include "screens/common/GameDialog.h"
#include "screens/common/PurseBar.h"
#include "screens/rewards/store/ShopItemInfo.h"

#include <map>

/// The store: a bundle, and four packs each of coins, wild cards and volcanic cards, for real money. It needs nothing
/// from its opener, and posts "Msg_UpCoin" after a purchase, also one that is confirmed after it has closed.
class UIShop : public GameDialog, public tarv::PayListener
{
public:
    static UIShop* create() { return engine::makeInitialized<UIShop>(); }
    bool init();

    void payResult(int goodId, bool success) override;
    void closeUI();

private:
    void onBack() override { closeUI(); }

    void initTopInfo();
    /// Returns the width that the four panels need.
    float initInfo();
    void fitPanels(float neededWidth);
    void setPackInfo(engine::Widget* panel);
    /// Fills a panel's four slots from the table, showing one amount of each row.
    void setSlotsInfo(engine::Widget* panel, std::size_t firstRow, int ShopItemInfo::*amount);
    void bindBuyButton(engine::Widget* slot, const ShopItemInfo& good);

    void gotoBuy(const ShopItemInfo& good);
    void showPurchase(const ShopItemInfo& good);

    PurseBar m_cPurse;
    /// A purchase has been asked for and not yet answered.
    bool m_bIsBusy = false;
    std::map<int, engine::Button*> m_mapBuyButtons;
    std::vector<ShopItemInfo> m_vGoods;
};
