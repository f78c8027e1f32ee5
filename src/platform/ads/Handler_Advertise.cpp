/*
 * Finds an ad network that can start a rewarded video and announces how it ended. A request moves
 * to the Java layer's UI thread, brings up the waiting view and tries the networks in turn; if all
 * decline, that is recorded as an outcome too. `ADS_api` later calls the completion methods on the
 * engine's thread, where the game's observers are told.
 */
#include "platform/ads/Handler_Advertise.h"

#include "board/data/GameData.h"
#include "engine/base/Notifications.h"
#include "platform/ads/ADS_api.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

using enum ADS_PLATFORM_TYPE;
using AdsQueue = std::array<ADS_PLATFORM_TYPE, 9>;

constexpr int kRewardedVideoCallbackId = 0;
// `Facebook_H`, `Google_M` and `Google_L` always decline, so the order in effect is Facebook,
// Google, Unity, Chartboost, Vungle, Applovin.
constexpr AdsQueue kRewardedVideoQueue = {Facebook_H, Facebook, Google,   Unity,   Google_M,
                                          Chartboost, Vungle,   Applovin, Google_L};

/// Each network's row. Only Facebook's has an order of its own; any other asks its network first.
AdsQueue s_AdsQueues(ADS_PLATFORM_TYPE row)
{
    AdsQueue queue = kRewardedVideoQueue;
    // Moves the row's own network to the front and keeps the others in order: row Unity gives
    // Unity, Facebook_H, Facebook, Google, Google_M and so on.
    if (row != Facebook)
        std::ranges::stable_partition(queue, [row](ADS_PLATFORM_TYPE network) { return network == row; });
    return queue;
}

} // namespace

void Handler_Advertise::ZEMB_showRewardVideoAds()
{
    // One id is enough, although the first callback given for it stays, because the same function
    // is passed each time.
    ADS_api::runOnUIMainThread(kRewardedVideoCallbackId, ZEMB_showRewardVideoAdsOnUIMainThread, false);
}

void Handler_Advertise::ZEMB_showRewardVideoAdsOnUIMainThread(bool)
{
    ADS_api::showWaitVideo();
    if (!ZEMB_showAdsRewardVideoWithAdsQueue(Facebook))
        ADS_api::showRewardVedioFail();
}

bool Handler_Advertise::ZEMB_showAdsRewardVideoWithAdsQueue(ADS_PLATFORM_TYPE row)
{
    // The range test relies on Google being first and Facebook_H last in the enum. `any_of` stops
    // at the first network that accepts, so no second video is started.
    return row >= Google && row <= Facebook_H &&
           std::ranges::any_of(s_AdsQueues(row), ZEMB_showAdsRewardVideoWithPlatForm);
}

bool Handler_Advertise::ZEMB_showAdsRewardVideoWithPlatForm(ADS_PLATFORM_TYPE network)
{
    switch (network) {
    case Google:
        return ADS_api::showADSRewardVideo_googleAds();
    case Facebook:
        return ADS_api::showADSRewardVideo_Facebook();
    case Unity:
        return ADS_api::showADSRewardVideo_unity();
    case Chartboost:
        return ADS_api::showADSRewardVideo_Chartboost();
    case Vungle:
        return ADS_api::showADSRewardVideo_Vungle();
    case Applovin:
        return ADS_api::showADSRewardVideo_Applovin();
    default:
        return false;
    }
}

bool Handler_Advertise::ZEMB_showRewardVideoComplete(bool watched)
{
    ADS_api::hideWaitVideo();
    int outcome = watched ? 1 : -1;
    notifications().post(g_sMessageWatchComplete, &outcome);
    return true;
}

void Handler_Advertise::ZEMB_showRewardVideoFailAlert()
{
    const GameData* texts = GameData::getInstance();
    ADS_api::showAlert(texts->getText("ad_alter_title"), "", texts->getText("ad_alter_yes"), "");
}

void Handler_Advertise::ZEMB_rateTheApp()
{
    ADS_api::rateApp();
}

void Handler_Advertise::ZEMB_showPrivacyWeb()
{
    ADS_api::goPolicyWebsite();
}

void Handler_Advertise::ZEMB_showTermsOfService()
{
    ADS_api::goTearmsOfService();
}

void Handler_Advertise::ZEMB_showSendMail(int activeStage, int detail)
{
    ADS_api::sendMail(activeStage, detail);
}

void Handler_Advertise::ZEMB_showMoreGames()
{
    ADS_api::showMoreGames();
}

void Handler_Advertise::ZEMB_showLoadingVideo()
{
    ADS_api::showWaitVideo();
}

void Handler_Advertise::ZEMB_hideLoadingVideo()
{
    ADS_api::hideWaitVideo();
}

void Handler_Advertise::ZEMB_deleteAdsCachedFiles()
{
    ADS_api::deleteAdsCachedFiles();
}
