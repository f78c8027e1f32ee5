#pragma once

#include "core/base/Singleton.h"
#include "platform/store/PayListener.h"

#include <deque>
#include <map>

namespace tarv {

/// Remembers what each purchase is to credit and who asked for it, and routes the store's answers there.
class PayManager : public Singleton<PayManager>
{
public:
    /// As a request id: an answer for every listener.
    static constexpr int g_nEveryListener = -1;

    void addPayListener(PayListener* listener);
    void removePayListener(PayListener* listener);

    /// Returns `requestId`. A request for a good whose last purchase is unanswered is dropped.
    int pay(int goodId, int requestId, PayListener* listener, PayCredit credit = {});
    void payResult(int goodId, bool success, int requestId);

    PayLuaListener* getPayLuaListener() const { return m_pPayLuaListener; }

private:
    struct Request
    {
        /// Null once the listener has gone.
        PayListenerUserData* record;
        PayCredit credit;
    };

    void tellEveryListener(int goodId, bool success);

    std::deque<PayListenerUserData> m_vRecords;
    std::map<int, Request> m_mapRequests;
    PayLuaListener* m_pPayLuaListener = nullptr;
};

} // namespace tarv
