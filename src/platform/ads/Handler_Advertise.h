#pragma once

/// The ad networks. The last three have no rewarded videos.
enum class ADS_PLATFORM_TYPE
{
    Google,
    Facebook,
    Unity,
    Chartboost,
    Vungle,
    Applovin,
    Google_M,
    Google_L,
    Facebook_H,
};

/// The seconds that a screen which offers no other way on waits for a video's answer; then the video counts as not
/// watched, and a later answer pays nothing there. A video usually sends the game to the background, where no time
/// passes, so this only ends the wait for a host that never answers.
inline constexpr float kVideoPatience = 30;

/// How the game asks for a rewarded video and opens the links that the platform serves.
class Handler_Advertise
{
public:
    /// Posted once for each video asked for; see `getIsWatched`.
    static constexpr const char* g_sMessageWatchComplete = "MESSAGE_ADVERTISE_WATCH_COMPLETE";

    /// Reads that message's object: an int, 1 or -1, that lives only during the post.
    static bool getIsWatched(const void* object) { return object && *static_cast<const int*>(object) > 0; }

    static void ZEMB_showRewardVideoAds();

    // On the Java layer's UI thread

    static void ZEMB_showRewardVideoAdsOnUIMainThread(bool);
    /// Asks the networks of one queue in turn, until one starts a video. The argument is the queue's row number.
    static bool ZEMB_showAdsRewardVideoWithAdsQueue(ADS_PLATFORM_TYPE row);
    static bool ZEMB_showAdsRewardVideoWithPlatForm(ADS_PLATFORM_TYPE network);

    // The outcome, back on the engine's thread

    static bool ZEMB_showRewardVideoComplete(bool watched);
    static void ZEMB_showRewardVideoFailAlert();

    // Links and the waiting view

    static void ZEMB_rateTheApp();
    static void ZEMB_showPrivacyWeb();
    static void ZEMB_showTermsOfService();
    static void ZEMB_showSendMail(int activeStage, int detail = 0);
    static void ZEMB_showMoreGames();
    static void ZEMB_showLoadingVideo();
    static void ZEMB_hideLoadingVideo();
    static void ZEMB_deleteAdsCachedFiles();
};
