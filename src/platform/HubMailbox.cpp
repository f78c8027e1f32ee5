/*
 * Keeps what the Java threads report until collect hands it over in one batch. A sign-in, sign-out
 * or purchase goes from awaited to recorded to delivered, and collect passes on only what is
 * recorded, once. Public methods take the lock; the private helpers expect it to be held, and
 * locking again there would deadlock.
 */
#include "platform/HubMailbox.h"

#include <algorithm>
#include <utility>

namespace tarv {

bool HubMailbox::awaitPurchase(int goodId, int requestId)
{
    const std::lock_guard lock(m_cLock);
    const Purchase awaited{{goodId, false, requestId}, Answer::Awaited};
    // A good has at most one entry, which is reused once its answer is delivered. Until then a new
    // request is refused, so that it cannot replace the earlier request id.
    Purchase* earlier = findPurchase(goodId);
    if (earlier && earlier->state != Answer::Delivered)
        return false;

    if (earlier)
        *earlier = awaited;
    else
        m_vPurchases.push_back(awaited);
    return true;
}

void HubMailbox::awaitSignIn()
{
    const std::lock_guard lock(m_cLock);
    m_sLoginError.clear();
    m_eSignIn = Answer::Awaited;
}

void HubMailbox::awaitSignOut()
{
    const std::lock_guard lock(m_cLock);
    m_sLoginError.clear();
    m_eSignOut = Answer::Awaited;
}

void HubMailbox::recordPurchase(int goodId, bool success)
{
    const std::lock_guard lock(m_cLock);
    if (Purchase* purchase = findPurchase(goodId)) {
        purchase->answer.success = success;
        // Set whatever the state was, so a repeated answer after delivery is delivered again under
        // the same request id.
        purchase->state = Answer::Recorded;
    }
}

void HubMailbox::recordSignIn(bool success, const std::string& error)
{
    const std::lock_guard lock(m_cLock);
    m_bIsSignedIn = success;
    m_sLoginError = error;
    m_eSignIn = Answer::Recorded;
}

void HubMailbox::recordSignOut(bool success, const std::string& error)
{
    const std::lock_guard lock(m_cLock);
    // A failed sign-out leaves the player signed in and only stores the error.
    if (success)
        m_bIsSignedIn = false;
    else
        m_sLoginError = error;
    m_eSignOut = Answer::Recorded;
}

void HubMailbox::recordUserId(const std::string& userId)
{
    const std::lock_guard lock(m_cLock);
    m_cMail.userId = userId;
}

void HubMailbox::recordHeadUrl(const std::string& url)
{
    const std::lock_guard lock(m_cLock);
    m_cMail.headUrl = url;
}

void HubMailbox::recordCloudText(const std::string& text)
{
    const std::lock_guard lock(m_cLock);
    // Texts are queued in order, whereas a newer user id or head URL replaces the one waiting.
    m_cMail.cloudTexts.push_back(text);
}

void HubMailbox::startFetchCountdown(float seconds)
{
    const std::lock_guard lock(m_cLock);
    m_fFetchCountdown = seconds;
}

HubMailbox::Mail HubMailbox::collect(float elapsed)
{
    const std::lock_guard lock(m_cLock);
    Mail mail = std::exchange(m_cMail, {});
    if (deliver(m_eSignIn))
        mail.signIn = m_bIsSignedIn;
    mail.signOut = deliver(m_eSignOut);
    mail.fetchIsDue = advanceFetchCountdown(elapsed);
    for (Purchase& purchase : m_vPurchases)
        if (deliver(purchase.state))
            mail.purchases.push_back(purchase.answer);
    return mail;
}

int HubMailbox::getLoginResult() const
{
    const std::lock_guard lock(m_cLock);
    // Gives -1 while awaited, 1 once recorded and 0 after collect has delivered it. It does not
    // tell whether the sign-in succeeded.
    return static_cast<int>(m_eSignIn);
}

bool HubMailbox::getIsSignedIn() const
{
    const std::lock_guard lock(m_cLock);
    return m_bIsSignedIn;
}

std::string HubMailbox::getLoginError() const
{
    const std::lock_guard lock(m_cLock);
    return m_sLoginError;
}

bool HubMailbox::deliver(Answer& state)
{
    if (state != Answer::Recorded)
        return false;
    state = Answer::Delivered;
    return true;
}

HubMailbox::Purchase* HubMailbox::findPurchase(int goodId)
{
    const auto found = std::ranges::find(m_vPurchases, goodId, [](const Purchase& each) { return each.answer.goodId; });
    // The pointer holds only until the vector grows.
    return found != m_vPurchases.end() ? &*found : nullptr;
}

bool HubMailbox::advanceFetchCountdown(float elapsed)
{
    if (!m_fFetchCountdown)
        return false;

    // Tested before subtracting, so the fetch falls due one call after zero is reached: 1 second
    // at 0.5 a call is due on the third call, and 0 seconds on the first.
    if (*m_fFetchCountdown > 0) {
        *m_fFetchCountdown -= elapsed;
        return false;
    }
    m_fFetchCountdown.reset();
    return true;
}

} // namespace tarv
