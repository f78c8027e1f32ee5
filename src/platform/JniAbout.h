#pragma once

#include "platform/HubMailbox.h"

#include <memory>
#include <set>
#include <string>

namespace tarv {

class PayInterface;
class SavaDataListener;

/// Where the game meets the platform's store, sign-in and cloud save. Requests go out through the store object, which
/// exists from the first network-time answer on. Answers arrive on any thread and are only recorded; the per-frame
/// step delivers them on the engine's thread.
class JniAbout
{
public:
    /// Posted without an object, whether or not it worked; `getIsLoginSuc` tells.
    static constexpr const char* g_sMessageLoginResult = "MESSAGE_LOGIN_RESULT";
    static constexpr const char* g_sMessageLoginOutResult = "MESSAGE_LOGIN_OUT_RESULT";

    static JniAbout* getInstance();

    /// Starts the first network-time check, once. The texts are ignored.
    bool init(const std::string& = {}, const std::string& = {});
    void gameExit();

    // Network time

    void initAsynTimeHandle(bool success, long long offset);
    /// Checks the time again at the next frame, then lets the countdowns catch up. Nothing before the first answer.
    void asynNetTime();
    bool getIsAsynaTimeOver() const { return m_bIsAsynaTimeOver; }
    bool getIsAsynNetTime() const { return m_bIsAsynNetTime; }

    // Store

    /// False, and nothing is sent, while an earlier purchase of the same good is unanswered.
    bool pay(int goodId, int requestId);
    std::string getShopInfo();
    void upShopInfo();

    // Account

    void loginHand();
    void loginAuto();
    void loginOut();
    /// -1 while awaited, 1 once recorded, 0 once delivered.
    int getLoginResult() const { return m_cMailbox.getLoginResult(); }
    bool getIsLoginSuc() const { return m_cMailbox.getIsSignedIn(); }
    std::string getLoginError() const { return m_cMailbox.getLoginError(); }
    std::string getCommonInfo();

    // Cloud save

    /// Uploads a wrapped save; false only for an empty text.
    bool savaData(const std::string& text, int version);
    std::string getNetSavaData();
    void toGetNetData();
    void addSavaDataListener(SavaDataListener* record) { m_setRecords.insert(record); }
    /// Has each record save what it has not saved yet; for when the process may end without a word.
    void saveChangedRecords();
    void removeSavaDataListener(SavaDataListener* record) { m_setRecords.erase(record); }

    // Answers, from any thread

    void payResult(int goodId, bool success) { m_cMailbox.recordPurchase(goodId, success); }
    void setLoginInOver(bool success, const std::string& error) { m_cMailbox.recordSignIn(success, error); }
    void setLoginOutOver(bool success, const std::string& error) { m_cMailbox.recordSignOut(success, error); }
    void setPendingUserId(const std::string& userId) { m_cMailbox.recordUserId(userId); }
    void setPendingHeadUrl(const std::string& url) { m_cMailbox.recordHeadUrl(url); }
    /// Has the cloud save fetched that much later.
    void toContaingGetNetData(float seconds) { m_cMailbox.startFetchCountdown(seconds); }

private:
    JniAbout();
    ~JniAbout();

    void update(float elapsed);
    void recheckNetTime();
    void deliverAccountNews(const HubMailbox::Mail& mail);
    void deliverCloudText(const std::string& text);

    static JniAbout* _single;

    HubMailbox m_cMailbox;
    std::unique_ptr<PayInterface> m_pStore;
    std::set<SavaDataListener*> m_setRecords;
    bool m_bIsInit = false;
    bool m_bIsAsynaTimeOver = false;
    bool m_bIsAsynNetTime = false;
    bool m_bIsRecheckRequested = false;
};

} // namespace tarv
