/*
 * Offers a video for twice the coins of a harvest. While the dialog is on stage it listens for the
 * end of a video and passes the outcome on in the harvest message; its close button posts the same
 * message through UIHarvest::collect.
 */
#include "screens/map/harvest/UIHarvestVedio.h"

#include "core/text/StringTools.h"
#include "engine/base/Notifications.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "screens/map/harvest/UIHarvest.h"

using namespace engine;

namespace {

void playVedioComplete(void* result)
{
    const bool isWatched = Handler_Advertise::getIsWatched(result);
    if (isWatched) {
        Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::WatchRewardVideo);
        UserData::getInstance()->addPlayRewardAdsCount();
    }
    // Posted either way, so the harvest goes on without the video; the map can tell the cases
    // apart because null stands for not watched.
    notifications().post(CommonData::m_sMessageHarvest, isWatched ? result : nullptr);
}

} // namespace

bool UIHarvestVedio::init(int coins)
{
    if (!GameDialog::init(CommonData::m_sUIHarvestVedioName, "UIHarvestVedio"))
        return false;
    showText("Label_Title", localized("free_coin"));
    showText("Label_Des_1", localized("reward_video"));
    showText("Label_Des_2", localized("reward_des"));
    showText("Label_Watch", localized("watch"));
    // The factor is a long long so that doubling cannot overflow an int: 1500000000 coins give
    // 3000000000.
    showText("Label_Coin", "+" + tarv::StringTools::toThousandPlaceString(2LL * coins));
    bind("Button_Watch", Handler_Advertise::ZEMB_showRewardVideoAds);
    bind("Button_Close", UIHarvest::collect);
    return true;
}

void UIHarvestVedio::showText(std::string_view label, const std::string& text)
{
    if (Text* shown = setLabel(widget<Text>(label), text, {.hasShadow = true, .hasOutline = true, .outlineSize = 3}))
        shown->setGlow(kBlack);
}

void UIHarvestVedio::enterStage()
{
    GameDialog::enterStage();
    notifications().observe(this, Handler_Advertise::g_sMessageWatchComplete, playVedioComplete);
}

void UIHarvestVedio::leaveStage()
{
    // Ends the listening begun in enterStage, so a later video does not post a harvest from here.
    notifications().forgetAll(this);
    GameDialog::leaveStage();
}
