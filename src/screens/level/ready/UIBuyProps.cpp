/*
 * Sells a pack of one booster type for coins. The dialog is filled from the booster's entry, and
 * its contents are then moved into a layer that grows into view. Buying and closing end in the
 * same way: the dialog is replaced by a new ready dialog for the same level. Nothing is handed
 * back to that dialog directly, so a purchase has to be stored before clickClose is called.
 */
#include "screens/level/UIBuyProps.h"

#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/common/Arranging.h"
#include "screens/level/UIGameLibraReady.h"
#include "screens/level/UIGameReady.h"
#include "screens/rewards/store/UIShop.h"

using namespace engine;
using tarv::StringTools;
using tarv::UIManager;

namespace {

constexpr int kPackSize = 3;
constexpr int kEntriesPerPack = 6;

int packPrice()
{
    // The price follows the player's active stage and not m_nLevel. A start cost of 500 makes a
    // pack cost 3000, which is two starts for each of its 3 pieces.
    return kEntriesPerPack * GamePlayData::getInstance()->getStartNeedCoin(UserData::getInstance()->getActiveStage());
}

} // namespace

bool UIBuyProps::init(PropType type, int level, bool leaveToMap)
{
    if (!GameDialog::init(CommonData::m_sUIBuyPropsName, "UIBuyProps"))
        return false;
    // Stored before the contents are built, because initInfo looks up the booster by this type and
    // clickClose later needs the other two.
    m_ePropType = type;
    m_nLevel = level;
    m_bIsLeaveToMap = leaveToMap;
    // An automatic close takes the same path as the button, so the player gets the ready dialog
    // back.
    setIsAutoCloseSelf(true, [this](UIDialog*) { clickClose(); });
    initInfo();
    showPrice();
    growFromCenter();
    return true;
}

void UIBuyProps::initInfo()
{
    const Booster& booster = Booster::of(m_ePropType);
    bind("Button_Close", [this] { clickClose(); });
    setButtonTitle(bind("Button_Retry", [this] { clickBuyButton(); }), localized("buy"));
    // The picture is a second buy button with the same action as the one below it.
    tarv::Tools::loadButtonAllTexture(bind("Button_Props", [this] { clickBuyButton(); }), booster.picture, true);
    setNumberLabel(widget<Text>("Button_Props", "Label_Count"), StringTools::format("x%d", kPackSize),
                   CommonData::m_cTextInfoButtonBlue, 120);

    setTitle("Label_Title", booster.nameKey, 70);
    // One key serves both texts: the description's key is the name's key with "Des" added.
    Text* description = setBodyText("Label_Des", booster.nameKey + std::string("Des"), 36);
    description->setFont(GameData::getInstance()->getSlimFontName());
    description->setAlignment(AlignX::Center);
}

void UIBuyProps::showPrice()
{
    Widget* panel = widget("Panel_Info");
    auto* name = findWidget<Text>(panel, "Label_Name");
    name->setText("");
    auto* price = findWidget<Text>(panel, "Label_Price");
    price->setFont(GameData::getInstance()->getNumFontName());
    // The text and font come before centerInRow, as the row is laid out by the width of its parts.
    price->setText(StringTools::toScienceString(packPrice(), 1));
    centerInRow(panel, {{name}, {findWidget(panel, "Image_Coin")}, {price, 10}});
}

void UIBuyProps::growFromCenter()
{
    auto* layer = make<Layer>();
    // The layer takes the root's depth, so the contents keep their place among the other children.
    addChild(layer, root()->z());
    // Runs after the contents are built, since from here on the root belongs to the layer and
    // grows with it.
    layer->addChild(root());
    layer->setCascadesOpacity(true);
    layer->setVisible(false);
    layer->setScale(0.01f);
    layer->run(together(show(), scaleTo(0.3f, 1)));
}

void UIBuyProps::clickBuyButton()
{
    UserData* player = UserData::getInstance();
    // Read once, so that the check, the charge and the task progress all use the same amount.
    const int price = packPrice();
    if (player->getCurrentCoin() < price) {
        Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::LackOfCoins);
        openDialog(UIShop::create());
        // Leaves without closing, so the offer is still there after the visit to the shop.
        return;
    }
    player->addCurrentCoin(-price);
    TaskManager::getInstance()->useCoin(price);
    // Posted after the charge, so that listeners read the new balance.
    notifications().post(CommonData::m_sMessageUpCoin);
    const Booster& booster = Booster::of(m_ePropType);
    // The new pack is also chosen for the coming level, so the player need not pick it again.
    booster.setChosen(true);
    booster.addStock(kPackSize);
    // Saves the coins and the stock together, before the dialog is replaced.
    player->savaData();
    clickClose();
}

void UIBuyProps::clickClose()
{
    playEffect(Sound::DialogClose);
    UIDialog* ready = nullptr;
    // The game mode is asked at closing time and picks which of the two ready dialogs comes back.
    if (GamePlayData::getInstance()->getIsLibraMode())
        ready = UIGameLibraReady::create(m_nLevel, m_bIsLeaveToMap);
    else
        ready = UIGameReady::create(m_nLevel, m_bIsLeaveToMap);
    UIManager::getInstance()->replaceDialog(this, ready, true, nullptr, true, UIManager::kCloseTime, 0.1f);
}
