#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarv {

/// Everything that `JniAbout` shares with the Java layer's threads, behind one lock. It never calls out, so the lock
/// is never held while game code runs.
class HubMailbox
{
public:
    struct PurchaseAnswer
    {
        int goodId;
        bool success;
        int requestId;
    };

    /// What has arrived since the last frame.
    struct Mail
    {
        std::optional<std::string> userId;
        /// Whether the player is signed in, when a sign-in was answered.
        std::optional<bool> signIn;
        bool signOut = false;
        bool fetchIsDue = false;
        std::vector<PurchaseAnswer> purchases;
        std::vector<std::string> cloudTexts;
        std::optional<std::string> headUrl;
    };

    /// False while an earlier purchase of the good is awaited or undelivered.
    bool awaitPurchase(int goodId, int requestId);
    void awaitSignIn();
    void awaitSignOut();

    /// An answer for a good that was never asked for is dropped.
    void recordPurchase(int goodId, bool success);
    void recordSignIn(bool success, const std::string& error);
    void recordSignOut(bool success, const std::string& error);
    void recordUserId(const std::string& userId);
    void recordHeadUrl(const std::string& url);
    void recordCloudText(const std::string& text);
    void startFetchCountdown(float seconds);

    Mail collect(float elapsed);

    int getLoginResult() const;
    bool getIsSignedIn() const;
    std::string getLoginError() const;

private:
    enum class Answer
    {
        Awaited = -1,
        Delivered = 0,
        Recorded = 1,
    };

    struct Purchase
    {
        PurchaseAnswer answer;
        Answer state;
    };

    static bool deliver(Answer& state);
    Purchase* findPurchase(int goodId);
    bool advanceFetchCountdown(float elapsed);

    mutable std::mutex m_cLock;
    std::vector<Purchase> m_vPurchases;
    Answer m_eSignIn = Answer::Awaited;
    Answer m_eSignOut = Answer::Awaited;
    bool m_bIsSignedIn = false;
    std::string m_sLoginError;
    std::optional<float> m_fFetchCountdown;
    Mail m_cMail;
};

} // namespace tarv
