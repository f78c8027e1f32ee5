/*
 * Shows the diamond bundle and sells it. A purchase may be confirmed while the dialog is open or
 * after it has gone, so the credit works on its own copy of the bundle and reaches the dialog only
 * through a weakly held flag. payResult reads that flag to decide whether to announce the purchase
 * and close.
 */
#include "screens/rewards/store/UIBuyDiamond.h"

#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/ui/ImageView.h"
#include "framework/screen/UIManager.h"
#include "progress/player/UserData.h"
#include "screens/rewards/RewardAmounts.h"
#include "screens/rewards/store/ShopLettering.h"

#include <utility>

using namespace engine;

namespace {

/// The same product as the store's smallest coin pack.
constexpr int kGoodId = 2;
constexpr int kVersionStep = 1000;
constexpr TextInfo kTitleStyle{true, true, {255, 246, 216}, {74, 0, 0}, {2, -2}, 1, kBlack, 1};

} // namespace

void UIBuyDiamond::Bundle::credit() const
{
    UserData* player = UserData::getInstance();
    player->addCurrentCoin(coins);
    player->addCurrentDiamond(diamonds);
    player->addLifeCount(lives);
    player->savaData(kVersionStep);
}

bool UIBuyDiamond::init()
{
    if (!GameDialog::init(CommonData::m_sUIBuyDiamondName, "UIBuyDiamond"))
        return false;
    // Set before initInfo, which prints it. The amount is fixed from here on, so the player is
    // credited with what the dialog showed.
    m_cBundle.coins = scaledCoins(15'000, 5);
    initInfo();
    popOpen();
    return true;
}

void UIBuyDiamond::initInfo()
{
    bind("Button_Close", [this] { close(); });
    m_pButtonBuy = bindButton(widget<Button>("Panel_Bottom", "Button_Buy"), [this] { clickBuyButton(); });
    setPriceTitle(m_pButtonBuy, kGoodId, 62);
    showItem(1, "gold_a3.png", {162, 160}, m_cBundle.coins);
    showItem(2, "dollar.png", {120, 132}, m_cBundle.diamonds);
    showItem(3, "pack_free.png", {152, 145}, m_cBundle.lives);
    setNumberLabel(widget<Text>("Label_Title"), localized("Whirlbask"), kTitleStyle, 70);
}

void UIBuyDiamond::showItem(int number, const char* frame, Size iconSize, int count)
{
    Widget* item = widget("Panel_Shop", "Image_Shop" + std::to_string(number));
    if (auto* icon = findWidget<ImageView>(item, "Image_Info")) {
        icon->setPicture(Picture::frame(frame));
        icon->setSize(iconSize);
    }
    setGoodsCount(findWidget<Text>(item, "Label_Count"), count);
}

void UIBuyDiamond::popOpen()
{
    auto* holder = make<Layer>();
    // Scaling works around the anchor, so the dialog grows from its middle.
    holder->setAnchor(kCenter);
    holder->setCascadesOpacity(true);
    holder->addChild(root());
    addChild(holder, 1);
    holder->setVisible(false);
    holder->setScale(0.01f);
    holder->run(sequence(show(), scaleTo(0.3f, 1)));
}

void UIBuyDiamond::clickBuyButton()
{
    m_pButtonBuy->setTouchEnabled(false);
    // The callback captures no this, because it may run after the dialog is destroyed. The weak
    // pointer does not keep the flag alive, so a failed lock tells that the dialog has gone.
    pay(kGoodId, [bundle = m_cBundle, dialogFlag = std::weak_ptr(m_pIsCredited)] {
        bundle.credit();
        if (const auto isCredited = dialogFlag.lock()) {
            *isCredited = true;
            // The dialog is still there, so the announcement is left to payResult; posting here as
            // well would announce the purchase twice.
            return;
        }
        notifications().post(CommonData::m_sMessageUpCoin);
        notifications().post(CommonData::m_sMessageUpDiamond);
    });
}

void UIBuyDiamond::payResult(int /*goodId*/, bool /*success*/)
{
    // Whatever the outcome, the button that clickBuyButton locked works again.
    if (m_pButtonBuy)
        m_pButtonBuy->setTouchEnabled(true);
    // Reads and clears the flag in one step, so one credit is announced once. A result without a
    // credit for this dialog's own request ends here.
    if (!std::exchange(*m_pIsCredited, false))
        return;
    notifications().post(CommonData::m_sMessageBuyDiamondAnimate, this);
    if (tarv::UIManager::getInstance()->getIsShowDialog(this))
        close();
}
