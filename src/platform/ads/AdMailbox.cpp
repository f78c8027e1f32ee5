/*
 * Keeps callbacks by id and the latest outcome, so that threads can exchange them.
 */
#include "platform/ads/AdMailbox.h"

#include <utility>

void AdMailbox::addCallback(int id, Callback callback)
{
    const std::lock_guard lock(m_cLock);
    m_mapOnMainUICallbacks.emplace(id, std::move(callback));
}

void AdMailbox::runCallback(int id, bool flag)
{
    // Calls a copy after the lock is released, so the callback may use the mailbox itself without
    // a deadlock.
    if (const Callback callback = findCallback(id))
        callback(flag);
}

void AdMailbox::record(Outcome outcome)
{
    const std::lock_guard lock(m_cLock);
    m_eOutcome = outcome;
}

std::optional<AdMailbox::Outcome> AdMailbox::collect()
{
    const std::lock_guard lock(m_cLock);
    // Emptying the slot delivers an outcome once.
    return std::exchange(m_eOutcome, std::nullopt);
}

AdMailbox::Callback AdMailbox::findCallback(int id)
{
    const std::lock_guard lock(m_cLock);
    const auto found = m_mapOnMainUICallbacks.find(id);
    return found != m_mapOnMainUICallbacks.end() ? found->second : Callback();
}
