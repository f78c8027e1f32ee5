#include "platform/store/PayManager.h"

#include "platform/JniAbout.h"

#include <algorithm>
#include <ranges>

namespace tarv {

void PayManager::addPayListener(PayListener* listener)
{
    if (!listener || listener->m_pPayRecord)
        return;

    const auto released = std::ranges::find_if(m_vRecords, &PayListenerUserData::m_bIsReleased);
    listener->setUserData(released != m_vRecords.end() ? &*released : &m_vRecords.emplace_back());
}

void PayManager::removePayListener(PayListener* listener)
{
    if (!listener || !listener->m_pPayRecord)
        return;

    // The record's next owner must not be shown this listener's purchases.
    for (auto& [id, request] : m_mapRequests)
        if (request.record == listener->m_pPayRecord)
            request.record = nullptr;
    *listener->m_pPayRecord = {.m_bIsReleased = true};
    listener->m_pPayRecord = nullptr;
}

int PayManager::pay(int goodId, int requestId, PayListener* listener, PayCredit credit)
{
    ++PayListener::g_nID;
    PayListenerUserData* record = listener ? listener->m_pPayRecord : nullptr;
    if (record)
        record->m_nRequestId = requestId;

    // A request outlives a refusal, since a store may still confirm the payment later.
    if (JniAbout::getInstance()->pay(goodId, requestId))
        m_mapRequests[requestId] = {record, std::move(credit)};
    return requestId;
}

void PayManager::payResult(int goodId, bool success, int requestId)
{
    if (requestId == g_nEveryListener) {
        tellEveryListener(goodId, success);
        return;
    }

    const auto found = m_mapRequests.find(requestId);
    if (found == m_mapRequests.end())
        return;

    const Request& request = found->second;
    if (success && request.credit)
        request.credit();
    if (request.record)
        request.record->m_pOwner->payResult(goodId, success);
    // A store that confirms one payment twice must not have it credited twice.
    if (success)
        m_mapRequests.erase(requestId);
}

void PayManager::tellEveryListener(int goodId, bool success)
{
    // By index, since a listener may open another.
    for (const std::size_t i : std::views::iota(std::size_t{0}, m_vRecords.size()))
        if (PayListener* owner = m_vRecords[i].m_pOwner)
            owner->payResult(goodId, success);
}

} // namespace tarv
