#pragma once

#include <functional>
#include <string>

/// The methods of the Java class that drives the ad networks, links and native alerts, and the way a rewarded video's
/// outcome gets back to the engine's thread.
class ADS_api
{
public:
    // Each is true when its network starts a video.

    static bool showADSRewardVideo_googleAds();
    static bool showADSRewardVideo_Facebook();
    static bool showADSRewardVideo_unity();
    static bool showADSRewardVideo_Chartboost();
    static bool showADSRewardVideo_Vungle();
    static bool showADSRewardVideo_Applovin();

    static void showWaitVideo();
    static void hideWaitVideo();

    /// Any of the texts may be empty.
    static void showAlert(const std::string& title, const std::string& message, const std::string& yes,
                          const std::string& no);

    static void rateApp();
    static void goPolicyWebsite();
    static void goTearmsOfService();
    static void showMoreGames();
    static void sendMail(int activeStage, int detail);
    static void deleteAdsCachedFiles();

    /// Has the callback run with the flag on the Java layer's UI thread. The first callback given for an id stays.
    static void runOnUIMainThread(int id, std::function<void(bool)> callback, bool flag);

    // Answers, from any thread

    static void onMainUIThread(int id, bool flag);
    static void showRewardVedioComplete(bool rewarded);
    /// No network had a video.
    static void showRewardVedioFail();

    /// The per-frame poll that delivers an outcome.
    static void upAdReward(float);
};
