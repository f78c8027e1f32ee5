/*
 * Keeps a receiver's listeners by message number and calls them in the order they were added. A
 * delivery runs over a copy, and removals only mark entries until the outermost delivery ends, so
 * listeners may change the lists while they are being called.
 */
#include "core/bus/Data.h"

#include "core/base/Singleton.h"
#include "core/bus/DataCenter.h"

#include <algorithm>
#include <tuple>

namespace tarv {

Data::~Data()
{
    Singleton<DataCenter>::getInstance()->removeData(this);
}

void Data::addListener(DATA_MSG_ID id, DataListener* listener)
{
    std::vector<Entry>& entries = m_mapListeners[id];
    if (listener && std::ranges::none_of(entries, [&](const Entry& entry) { return entry.listener == listener; }))
        entries.push_back({listener});
}

void Data::removeListener(DATA_MSG_ID id, const engine::Object* target)
{
    for (Entry& entry : m_mapListeners[id])
        entry.isRemoved = entry.isRemoved || entry.listener->getTarget() == target;
    if (m_nDeliveryDepth == 0)
        clearRemoveListener();
}

void Data::receiveMsg(DATA_MSG_ID id, engine::Object* object)
{
    const std::weak_ptr<Data*> self = m_pSelf;
    ++m_nDeliveryDepth;
    // Because of the copy, a listener added now waits for the next message, and one removed now is
    // still called this time.
    for (const Entry& entry : std::vector(m_mapListeners[id])) {
        entry.listener->excute(object);
        // The receiver is gone, so no member may be touched any more, not even the depth counter.
        if (self.expired())
            return;
    }
    if (--m_nDeliveryDepth == 0)
        clearRemoveListener();
}

void Data::clearRemoveListener()
{
    for (auto& [id, entries] : m_mapListeners)
        std::erase_if(entries, [](const Entry& entry) { return entry.isRemoved; });
}

bool Data::dataCmp(const Data* a, const Data* b)
{
    // Equal priorities fall back on the order of arrival.
    return std::tie(a->m_ePriority, a->m_nArrival) < std::tie(b->m_ePriority, b->m_nArrival);
}

} // namespace tarv
