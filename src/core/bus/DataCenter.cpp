/*
 * Delivers messages to receivers that it knows only by weak pointers, sorted by priority and
 * arrival. Each delivery walks a list of its own, so receivers may join, leave or be destroyed
 * meanwhile. Leaving sets a mark, which is acted on once no delivery is running.
 */
#include "core/bus/DataCenter.h"

#include <algorithm>

namespace tarv {

DataCenter::~DataCenter()
{
    // A receiver that outlives the bus must not keep the flag, or `addData` would turn it away
    // later.
    for (const auto& entry : m_receivers) {
        if (Data* data = receiver(entry))
            data->m_bIsOnBus = false;
    }
}

void DataCenter::addData(Data* data, DATA_PRIORITY priority)
{
    if (data->m_bIsOnBus)
        return;
    data->m_ePriority = priority;
    data->m_nArrival = ++s_ulArrivalGlogal;
    data->m_bIsOnBus = true;
    data->m_bIsRemoved = false;
    m_receivers.emplace_back(data->m_pSelf);
    reorderData();
}

void DataCenter::removeData(Data* data)
{
    if (!data->m_bIsOnBus)
        return;
    data->m_bIsRemoved = true;
    if (m_nBroadcastDepth == 0)
        clearRemoveListener();
}

void DataCenter::broadCastAll(DATA_MSG_ID id, engine::Object* object)
{
    // A copy, since a receiver may join or leave the bus.
    const Receivers receivers = m_receivers;
    deliver(receivers, id, object);
}

void DataCenter::broadCastTo(DATA_MSG_ID id, Data* data, engine::Object* object)
{
    if (!data->m_bIsOnBus)
        return;
    Receivers order = m_receivers;
    // The partition is stable, so the others keep their order: A, B, C with B as the target
    // becomes B, A, C.
    std::ranges::stable_partition(order, [&](const auto& entry) { return receiver(entry) == data; });
    deliver(order, id, object);
}

void DataCenter::sendTo(DATA_MSG_ID id, Data* data, engine::Object* object)
{
    if (data->m_bIsOnBus)
        deliver({data->m_pSelf}, id, object);
}

void DataCenter::reorderData()
{
    // Expired entries have to go first, because the comparison reads through both pointers.
    std::erase_if(m_receivers, [](const auto& entry) { return entry.expired(); });
    std::ranges::sort(m_receivers, Data::dataCmp, receiver);
}

void DataCenter::clearRemoveListener()
{
    std::erase_if(m_receivers, [](const auto& entry) {
        Data* data = receiver(entry);
        if (data && data->m_bIsRemoved)
            data->m_bIsOnBus = false;
        return !data || data->m_bIsRemoved;
    });
}

Data* DataCenter::receiver(const std::weak_ptr<Data*>& entry)
{
    // The shared cell holds just the receiver's address, so locking it does not keep the receiver
    // alive.
    const auto self = entry.lock();
    return self ? *self : nullptr;
}

void DataCenter::deliver(const Receivers& receivers, DATA_MSG_ID id, engine::Object* object)
{
    ++m_nBroadcastDepth;
    for (const auto& entry : receivers) {
        // Looked up only when its turn comes, since an earlier receiver may have destroyed this
        // one.
        if (Data* data = receiver(entry))
            data->receiveMsg(id, object);
    }
    if (--m_nBroadcastDepth == 0)
        clearRemoveListener();
}

} // namespace tarv
