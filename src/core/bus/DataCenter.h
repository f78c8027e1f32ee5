#pragma once

#include "core/bus/Data.h"

#include <string>

namespace tarv {

/// Carries numbered messages to `Data` receivers in order of priority. Reached through `Singleton`; owns none of them.
/// A receiver that joins during a broadcast misses it; one that leaves still gets it, unless it was destroyed.
class DataCenter
{
public:
    DataCenter() = default;
    DataCenter(const DataCenter&) = delete;
    DataCenter& operator=(const DataCenter&) = delete;
    ~DataCenter();

    /// A receiver that is on the bus keeps its priority.
    void addData(Data* data, DATA_PRIORITY priority);
    void removeData(Data* data);

    void broadCastAll(DATA_MSG_ID id, engine::Object* object);
    /// Serves `data` before the others. Nobody is served unless it is on the bus.
    void broadCastTo(DATA_MSG_ID id, Data* data, engine::Object* object);
    void sendTo(DATA_MSG_ID id, Data* data, engine::Object* object);

    void reorderData();
    /// Drops the receivers that left during a broadcast.
    void clearRemoveListener();
    /// Has no effect: the bus carries no messages by name.
    void registerDataListener(const std::string& /*name*/, engine::Object* /*target*/,
                              DataListener::Callback /*callback*/)
    {}

private:
    using Receivers = std::vector<std::weak_ptr<Data*>>;

    static Data* receiver(const std::weak_ptr<Data*>& entry);
    void deliver(const Receivers& receivers, DATA_MSG_ID id, engine::Object* object);

    static inline std::uint64_t s_ulArrivalGlogal = 0;

    Receivers m_receivers;
    int m_nBroadcastDepth = 0;
};

} // namespace tarv
