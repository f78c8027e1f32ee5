/*
 * Fills a dialog with the basic harvest on the left and the plants' share on the right, then hands
 * over to the map by a message when the player collects.
 */
#include "screens/map/harvest/UIHarvest.h"

#include "engine/base/Notifications.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"

using namespace engine;

bool UIHarvest::init(int plantCount)
{
    if (!GameDialog::init(CommonData::m_sUIHarvestName, "UIHarvest"))
        return false;
    setTitle("Label_Title", "harvest_bonus");
    showHeading("Panel_Left", "basic_bonus");
    showAmount("Panel_Left", "Label_CoinCount", CommonData::m_nFramHarvestBaseCoin);
    showAmount("Panel_Left", "Label_FreeCount", CommonData::m_nFramHarvestFreeCount);
    showHeading("Panel_Right", "harvest_bonus");
    // Grows with the number of plants: 3 of them show three times the extra reward, and none show
    // 0.
    showAmount("Panel_Right", "Label_PlantCoinCount", plantCount * CommonData::m_nFramHarvestExtraReward);
    setButtonTitle(bind("Button_Collect", collect), localized("collect"));
    return true;
}

// Static because UIHarvestVedio uses it for its close button. The dialogs are told to close before
// the message goes out, and the message carries no object.
void UIHarvest::collect()
{
    playEffect(Sound::DialogClose);
    tarv::UIManager::getInstance()->closeAllDialog();
    notifications().post(CommonData::m_sMessageHarvest);
}

void UIHarvest::showHeading(std::string_view panel, const std::string& key)
{
    setLabel(widget<Text>(panel, "Label_Title"), localized(key), CommonData::m_cTextInfoButtonBlue);
}

void UIHarvest::showAmount(std::string_view panel, std::string_view label, int amount)
{
    setNumberLabel(widget<Text>(panel, label), std::to_string(amount), CommonData::m_cTextInfoShopText);
}
