/*
 * Connects the game's store, account and cloud-save requests to a store object and brings its
 * answers back to the engine's thread. The first network-time answer, whether it succeeded or not,
 * creates the store and schedules the frame step; until then store requests go nowhere and text
 * queries return empty text. Answers gather in the mailbox, and `update` empties it and passes
 * each piece on to `CommonInfo`, `PayManager`, the cloud records or `UserData`.
 */
#include "platform/JniAbout.h"

#include "core/math/MathTools.h"
#include "core/time/TimeTools.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Scheduler.h"
#include "platform/account/CommonInfo.h"
#include "platform/store/PayInterface.h"
#include "platform/store/PayManager.h"
#include "platform/store/ShopInfo.h"
#include "progress/clock/RealTimeManager.h"
#include "progress/player/UserData.h"

#include <utility>

using namespace engine;

namespace tarv {
namespace {

constexpr int kUpdatePriority = 11;

} // namespace

JniAbout* JniAbout::_single = nullptr;

JniAbout::JniAbout() = default;

JniAbout::~JniAbout() = default;

JniAbout* JniAbout::getInstance()
{
    if (!_single)
        _single = new JniAbout();
    return _single;
}

bool JniAbout::init(const std::string&, const std::string&)
{
    // The flag is set before the check starts, so a second call returns true without starting
    // another.
    if (!std::exchange(m_bIsInit, true))
        TimeTools::asynNetTime([this](bool success, long long offset) { initAsynTimeHandle(success, offset); });
    return true;
}

void JniAbout::gameExit()
{
    if (m_pStore)
        m_pStore->gameExit();
}

void JniAbout::initAsynTimeHandle(bool success, long long)
{
    m_pStore = PayInterface::create();
    if (m_pStore)
        m_pStore->init();

    m_bIsAsynNetTime = success;
    m_bIsAsynaTimeOver = true;
    MathTools::setTimeSeed(TimeTools::getTimestamp());
    ShopInfo::initShopInfo();
    scheduler().schedule(this, "update", [this](float elapsed) { update(elapsed); }, {.priority = kUpdatePriority});
    CommonInfo::setCommonInfo(getCommonInfo());
}

void JniAbout::asynNetTime()
{
    // Copies the flag instead of setting true: before the first answer `update` is not scheduled
    // and the first check is still under way, so the request is dropped.
    m_bIsRecheckRequested = m_bIsAsynaTimeOver;
}

bool JniAbout::pay(int goodId, int requestId)
{
    if (!m_cMailbox.awaitPurchase(goodId, requestId))
        return false;

    if (m_pStore)
        m_pStore->pay(goodId);
    return true;
}

std::string JniAbout::getShopInfo()
{
    return m_pStore ? m_pStore->getShopInfo() : std::string();
}

void JniAbout::upShopInfo()
{
    if (m_pStore)
        m_pStore->upShopInfo();
}

void JniAbout::loginHand()
{
    // Marked as awaited before the store is asked; the other way round could wipe out an answer
    // that arrives during the call.
    m_cMailbox.awaitSignIn();
    if (m_pStore)
        m_pStore->loginHand();
}

void JniAbout::loginAuto()
{
    m_cMailbox.awaitSignIn();
    if (m_pStore)
        m_pStore->loginAuto();
}

void JniAbout::loginOut()
{
    m_cMailbox.awaitSignOut();
    if (m_pStore)
        m_pStore->loginOut();
}

std::string JniAbout::getCommonInfo()
{
    return m_pStore ? m_pStore->getCommonInfo() : std::string();
}

bool JniAbout::savaData(const std::string& text, int version)
{
    if (text.empty())
        return false;

    if (m_pStore)
        m_pStore->savaNetData(text, version);
    return true;
}

std::string JniAbout::getNetSavaData()
{
    return m_pStore ? m_pStore->getNetSavaData() : std::string();
}

void JniAbout::toGetNetData()
{
    if (m_pStore)
        m_pStore->toGetNetData();
}

void JniAbout::update(float elapsed)
{
    // The frame that starts a recheck delivers no mail; what has arrived stays in the mailbox for
    // the next one.
    if (std::exchange(m_bIsRecheckRequested, false)) {
        recheckNetTime();
        return;
    }

    const HubMailbox::Mail mail = m_cMailbox.collect(elapsed);
    // Account news goes first, so the user id is already the new one when the records receive a
    // cloud text.
    deliverAccountNews(mail);
    if (mail.fetchIsDue)
        toGetNetData();
    for (const auto& [goodId, success, requestId] : mail.purchases)
        PayManager::getInstance()->payResult(goodId, success, requestId);
    for (const std::string& text : mail.cloudTexts)
        deliverCloudText(text);
    if (mail.headUrl)
        UserData::getInstance()->loadUserHead(*mail.headUrl);
}

void JniAbout::recheckNetTime()
{
    m_bIsAsynNetTime = false;
    TimeTools::asynNetTime([this](bool success, long long) {
        m_bIsAsynNetTime = success;
        RealTimeManager::getInstance()->recordWithOnResume();
    });
}

void JniAbout::deliverAccountNews(const HubMailbox::Mail& mail)
{
    if (mail.userId)
        CommonInfo::m_sUserId = *mail.userId;
    if (mail.signIn) {
        // The identity must be read before the post, so that observers of the message find the new
        // account in `CommonInfo`.
        if (*mail.signIn)
            CommonInfo::setCommonInfo(getCommonInfo());
        notifications().post(g_sMessageLoginResult);
    }
    if (mail.signOut)
        notifications().post(g_sMessageLoginOutResult);
}

void JniAbout::saveChangedRecords()
{
    for (SavaDataListener* record : m_setRecords)
        record->saveIfChanged();
}

void JniAbout::deliverCloudText(const std::string& text)
{
    // The set holds plain pointers that it does not own. A record must not remove itself during
    // this call, since that would invalidate the loop's iterator.
    for (SavaDataListener* record : m_setRecords)
        record->setNetData(text);
}

} // namespace tarv
