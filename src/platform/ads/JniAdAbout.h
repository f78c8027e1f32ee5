#pragma once

#include "platform/ads/AdCommandQueue.h"

#include <atomic>
#include <string>

namespace tarv {

/// Ad views that the Java layer places over the game. Commands are queued, and run one a frame once `init` has been
/// called. The game itself shows no such view: its rewarded videos go through `Handler_Advertise`.
class JniAdAbout
{
public:
    /// Its object is an int, 1 or -1, that lives only during the post.
    static constexpr const char* g_sNotificationShowRewardComplete = "ShowRewardComplete";

    /// On the engine's thread.
    static JniAdAbout* getInstance();
    /// On any thread; null until the engine's thread has made it.
    static JniAdAbout* getExistingInstance() { return g_pJniAdAbout; }

    /// Starts running commands, and places the banner along the bottom edge.
    bool init();

    // Queued

    /// Returns the command's id.
    int showAd(AdType type, void* data);
    void hideAd(AdType type);
    void watchVedioComplete(bool watched);
    void gameExit();

    // At once

    bool getIsHasAD(AdType type);
    bool getAdIsShow(AdType type);
    /// In units.
    float getAdViewHeight(AdType type);
    /// Takes a rectangle of the window, in units.
    void setAdViewInfo(AdType type, float x, float y, float width, float height);
    void openUrlWithWebView(const std::string& url);
    void sendMail(const std::string& address, const std::string& subject, const std::string& text);
    void rateGame();

private:
    JniAdAbout() = default;

    void update();

    static inline std::atomic<JniAdAbout*> g_pJniAdAbout = nullptr;

    AdCommandQueue m_cCommands;
};

} // namespace tarv
