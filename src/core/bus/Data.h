#pragma once

#include "core/bus/DataListener.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace tarv {

/// The users of the bus name their own messages and priorities. Lower priorities are served first.
enum class DATA_MSG_ID : std::int32_t;
enum class DATA_PRIORITY : std::int32_t;

/// A receiver on the `DataCenter`, which hands each message to the listeners of its number.
class Data
{
public:
    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data();

    void addListener(DATA_MSG_ID id, DataListener* listener);
    /// Removes the listeners of that target. During a delivery they stay until the outermost one ends.
    void removeListener(DATA_MSG_ID id, const engine::Object* target);
    void receiveMsg(DATA_MSG_ID id, engine::Object* object);
    void clearRemoveListener();

    /// Whether `a` is served before `b`.
    static bool dataCmp(const Data* a, const Data* b);

private:
    friend class DataCenter;

    struct Entry
    {
        engine::Ref<DataListener> listener;
        bool isRemoved = false;
    };

    std::map<DATA_MSG_ID, std::vector<Entry>> m_mapListeners;
    DATA_PRIORITY m_ePriority{};
    std::uint64_t m_nArrival = 0;
    int m_nDeliveryDepth = 0;
    bool m_bIsOnBus = false;
    bool m_bIsRemoved = false;
    /// Deliveries watch this to learn that a listener has destroyed the receiver.
    const std::shared_ptr<Data*> m_pSelf = std::make_shared<Data*>(this);
};

} // namespace tarv
