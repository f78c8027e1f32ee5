/*
 * Forwards requests for videos, links and alerts to one Java class, and carries the answers
 * between threads. An answer about a video is only put in the mailbox, on whichever thread it
 * comes; `upAdReward` takes it out on the engine's thread and tells `Handler_Advertise`.
 * `runOnUIMainThread` has to come before any outcome can be delivered, because it schedules that
 * poll.
 */
#include "platform/ads/ADS_api.h"

#include "engine/java/JavaClass.h"
#include "engine/scene/Scheduler.h"
#include "platform/JavaClasses.h"
#include "platform/ads/AdMailbox.h"
#include "platform/ads/Handler_Advertise.h"

using namespace engine;

namespace {

constexpr JavaClass java(JavaClasses::ads);

// Never destroyed: Java threads may still answer while the process exits.
AdMailbox* const mailbox = new AdMailbox();

} // namespace

bool ADS_api::showADSRewardVideo_googleAds()
{
    return java.call<bool>("showADSRewardVideo_googleAds");
}

bool ADS_api::showADSRewardVideo_Facebook()
{
    return java.call<bool>("showADSRewardVideo_Facebook");
}

bool ADS_api::showADSRewardVideo_unity()
{
    return java.call<bool>("showADSRewardVideo_unity");
}

bool ADS_api::showADSRewardVideo_Chartboost()
{
    return java.call<bool>("showADSRewardVideo_Chartboost");
}

bool ADS_api::showADSRewardVideo_Vungle()
{
    return java.call<bool>("showADSRewardVideo_Vungle");
}

bool ADS_api::showADSRewardVideo_Applovin()
{
    return java.call<bool>("showADSRewardVideo_Applovin");
}

void ADS_api::showWaitVideo()
{
    java.call("showWaitVideo");
}

void ADS_api::hideWaitVideo()
{
    java.call("hideWaitVideo");
}

void ADS_api::showAlert(const std::string& title, const std::string& message, const std::string& yes,
                        const std::string& no)
{
    java.call("showAlert", title, message, yes, no);
}

void ADS_api::rateApp()
{
    java.call("rateApp");
}

void ADS_api::goPolicyWebsite()
{
    java.call("goPolicyWebsite");
}

void ADS_api::goTearmsOfService()
{
    java.call("goTearmsOfService");
}

void ADS_api::showMoreGames()
{
    java.call("showMoreGames");
}

void ADS_api::sendMail(int activeStage, int detail)
{
    java.call("sendMail", activeStage, detail);
}

void ADS_api::deleteAdsCachedFiles()
{
    java.call("deleteAdsCachedFiles");
}

void ADS_api::runOnUIMainThread(int id, std::function<void(bool)> callback, bool flag)
{
    scheduler().schedule(mailbox, "g_TimerNode", upAdReward);
    // The callback is stored before Java is called, because the UI thread may answer at once and
    // `onMainUIThread` does nothing for an unknown id.
    mailbox->addCallback(id, std::move(callback));
    java.call("runOnUIMainThread", id, flag);
}

void ADS_api::onMainUIThread(int id, bool flag)
{
    // Runs the callback on the calling thread, so it must not touch what belongs to the engine's
    // thread.
    mailbox->runCallback(id, flag);
}

void ADS_api::showRewardVedioComplete(bool rewarded)
{
    mailbox->record(rewarded ? AdMailbox::Outcome::Watched : AdMailbox::Outcome::Abandoned);
}

void ADS_api::showRewardVedioFail()
{
    mailbox->record(AdMailbox::Outcome::NoVideo);
}

void ADS_api::upAdReward(float)
{
    const auto outcome = mailbox->collect();
    if (!outcome)
        return;

    // `NoVideo` takes both steps: it is first reported as not watched, which also hides the
    // waiting view, and then the alert appears.
    Handler_Advertise::ZEMB_showRewardVideoComplete(outcome == AdMailbox::Outcome::Watched);
    if (outcome == AdMailbox::Outcome::NoVideo)
        Handler_Advertise::ZEMB_showRewardVideoFailAlert();
}
