/*
 * Ties a listener to PayManager from construction to destruction, giving it a record for that
 * time.
 */
#include "platform/store/PayListener.h"

#include "platform/store/PayManager.h"

namespace tarv {

PayListener::PayListener()
{
    PayManager::getInstance()->addPayListener(this);
}

PayListener::~PayListener()
{
    PayManager::getInstance()->removePayListener(this);
}

int PayListener::pay(int goodId, PayCredit credit)
{
    // PayManager::pay() advances g_nID, so it is only read here.
    return PayManager::getInstance()->pay(goodId, g_nID, this, std::move(credit));
}

// The record must not be null. Clearing the flag keeps it from being given to another listener.
void PayListener::setUserData(PayListenerUserData* record)
{
    m_pPayRecord = record;
    record->m_bIsReleased = false;
    record->m_pOwner = this;
}

} // namespace tarv
