/*
 * Builds the store dialog from a table of goods and turns a tap on a buy button into a payment and
 * then into rewards that fly to the purse at the top. The table is loaded before the panels are
 * filled, because they read it by row, while payment answers find their good by goodId. One busy
 * flag spans the time from the tap to the answer.
 */
#include "screens/rewards/store/UIShop.h"

#include "board/data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "platform/store/ShopInfo.h"
#include "screens/rewards/store/ShopLettering.h"

#include <algorithm>
#include <utility>

using namespace engine;
using tarv::Tools;

namespace {

constexpr int kPanelCount = 4;
constexpr std::size_t kSlotsPerPanel = 4;
constexpr float kSideMargin = 80;
constexpr int kPopularFontSize = 32;

// The resting position is read before the stall is shrunk to a tenth, so the move ends there even
// if scaling about the centre shifts the stall.
void popIn(Node* stall, float wait)
{
    constexpr float kPeriod = 0.7f;
    const Vec2 rest = stall->position();
    Tools::adjustmentNodeScale(stall, 0.1f, kCenter);
    stall->setVisible(false);
    stall->run(
        sequence(delay(wait), show(), soundEffect(Sound::PopIn),
                 together(easeElasticOut(moveTo(0.5f, rest), kPeriod), easeElasticOut(scaleTo(0.5f, 1), kPeriod))));
}

void markIfPopular(Widget* slot)
{
    auto* label = findOptionalWidget<Text>(findOptionalWidget(slot, "Image_Popular"), "Label_Popular");
    if (!label)
        return;
    setLabel(label, localized("popular"), CommonData::m_cTextInfoShopRed, kPopularFontSize);
    label->setFont(GameData::getInstance()->getSlimFontName());
}

} // namespace

bool UIShop::init()
{
    if (!GameDialog::init(CommonData::m_sUIShopName, "UIShop"))
        return false;
    tarv::ShopInfo::upShopInfo();
    m_vGoods = ShopItemInfo::initGoodInfo();
    initTopInfo();
    fitPanels(initInfo());
    schedule("upInfo", [this](float elapsed) { m_cPurse.upInfo(elapsed); });
    return true;
}

void UIShop::initTopInfo()
{
    m_cPurse.attach(widget("Panel_Top"));
    m_cPurse.dropIn();
    bind("Button_Close", [this] { closeUI(); });
}

float UIShop::initInfo()
{
    setPackInfo(widget("Panel_Item1"));
    setSlotsInfo(widget("Panel_Item2"), ShopItemInfo::kFirstCoinRow, &ShopItemInfo::coins);
    setSlotsInfo(widget("Panel_Item3"), ShopItemInfo::kFirstWildRow, &ShopItemInfo::wildCards);
    setSlotsInfo(widget("Panel_Item4"), ShopItemInfo::kFirstVolcanicRow, &ShopItemInfo::volcanicCards);

    float width = 0;
    // The stalls pop in one after another, after 0.3, 0.5, 0.7 and 0.9 seconds. A panel without a
    // background adds no width and is not animated.
    for (int index = 0; index < kPanelCount; ++index) {
        if (Widget* stall = widget("Panel_Item" + std::to_string(index + 1), "Panel_Item_Bg")) {
            width += stall->size().width;
            popIn(stall, 0.3f + 0.2f * static_cast<float>(index));
        }
    }
    return width;
}

void UIShop::fitPanels(float neededWidth)
{
    Widget* content = widget("Panel_Content");
    Widget* list = widget("ListView_Shop");
    if (!content || !list)
        return;
    const Size visible = view().visibleSize();
    // On a screen 1280 wide the panels get at most 1280 - 2 * 80 = 1120, however much they need.
    const float width = std::min(neededWidth, visible.width - 2 * kSideMargin);
    content->setSize({width, content->size().height});
    content->setPosition(visible.center() - content->size().center());
    list->setSize({width, list->size().height});
}

void UIShop::setPackInfo(Widget* panel)
{
    const ShopItemInfo& bundle = m_vGoods[ShopItemInfo::kBundleRow];
    bindBuyButton(panel, bundle);
    setGoodsCount(findWidget<Text>(panel, "Label_CoinCount"), bundle.coins);
    setGoodsCount(findWidget<Text>(panel, "Label_FreeCount"), bundle.lives);
    setGoodsCount(findWidget<Text>(panel, "Label_WildCount"), bundle.wildCards);
    setGoodsCount(findWidget<Text>(panel, "Label_VanCount"), bundle.volcanicCards);
}

// Panel_1 shows firstRow and Panel_4 firstRow + 3, so the four rows of a kind must follow each
// other in the table.
void UIShop::setSlotsInfo(Widget* panel, std::size_t firstRow, int ShopItemInfo::*amount)
{
    for (std::size_t index = 0; index < kSlotsPerPanel; ++index) {
        const ShopItemInfo& good = m_vGoods[firstRow + index];
        Widget* slot = findWidget(panel, "Panel_" + std::to_string(index + 1));
        bindBuyButton(slot, good);
        setGoodsCount(findWidget<Text>(slot, "Label_GoodsCount"), good.*amount);
        markIfPopular(slot);
    }
}

void UIShop::bindBuyButton(Widget* slot, const ShopItemInfo& good)
{
    // The handler keeps its own copy of the good, so it does not depend on m_vGoods staying in
    // place.
    Button* button = bindButton(findWidget<Button>(slot, "Button_Buy"), [this, good] { gotoBuy(good); });
    if (!button)
        return;
    button->setUserNumber(good.goodId);
    setPriceTitle(button, good.goodId);
    m_mapBuyButtons[good.goodId] = button;
}

void UIShop::gotoBuy(const ShopItemInfo& good)
{
    // exchange() returns the old flag, so a second tap before the answer does nothing. The credit
    // callback holds a copy of the good and no pointer to this dialog.
    if (!std::exchange(m_bIsBusy, true))
        pay(good.goodId, [good] { good.credit(); });
}

void UIShop::payResult(int goodId, bool success)
{
    // Cleared before anything else, so that a failure or an unknown id does not block the next
    // purchase.
    m_bIsBusy = false;
    const auto good = std::ranges::find(m_vGoods, goodId, &ShopItemInfo::goodId);
    if (good == m_vGoods.end())
        return;
    // A failed payment shows nothing, except in debug mode, where the good is credited here and
    // shown as bought.
    if (!success) {
        if (!CommonData::m_bIsDebug)
            return;
        good->credit();
    }
    showPurchase(*good);
}

void UIShop::showPurchase(const ShopItemInfo& good)
{
    using enum UITools::AddType;
    const Vec2 from = Tools::getRelativePosition(m_mapBuyButtons[good.goodId], this);
    m_cPurse.flyIn(this, Coins, good.paidCoins(), from);
    m_cPurse.flyIn(this, Life, good.lives, from);
    m_cPurse.flyIn(this, VolcanicCard, good.volcanicCards, from);
    m_cPurse.flyIn(this, WildCard, good.wildCards, from);
}

void UIShop::closeUI()
{
    m_cPurse.hide();
    close();
}
