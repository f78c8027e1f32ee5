/*
 * Works through a queue of batches, front one first: `updata` starts its records and removes those
 * that are done. Records hold plain pointers, and the references that keep their objects alive are
 * in `m_inPlay`, so `checkActive` clears the records before it releases an object.
 */
#include "framework/actions/MyActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

using namespace engine;

namespace tarv {

void MyActionManager::addAction(Node* node, Action* action)
{
    addPlayNode(node);
    addPlayAction(action);
    m_openBatch.push_back({node, action});
}

void MyActionManager::runAction()
{
    m_queue.push_back(std::exchange(m_openBatch, {}));
}

void MyActionManager::updata(float /*elapsed*/)
{
    checkActive();
    if (m_queue.empty())
        return;
    Batch& batch = m_queue.front();
    // A batch emptied here leaves the queue in the next `checkActive`, so its successor starts one
    // update later.
    std::erase_if(batch, [](const ActionInfos& record) { return record.started && record.action->isDone(); });
    for (ActionInfos& record : batch) {
        if (!std::exchange(record.started, true))
            record.node->run(record.action);
    }
}

void MyActionManager::addPlayNode(Node* node)
{
    hold(node);
}

void MyActionManager::addPlayAction(Action* action)
{
    hold(action);
}

void MyActionManager::checkActive()
{
    // A count of 1 is the reference in `m_inPlay` itself.
    const auto isAbandoned = [](const Object* object) { return object->referenceCount() <= 1; };
    const auto lostItsPart = [&](const ActionInfos& record) {
        return isAbandoned(record.node) || isAbandoned(record.action);
    };
    // Releasing one may abandon another, and no record may be left pointing at either.
    for (auto next = std::ranges::find_if(m_inPlay, isAbandoned); next != m_inPlay.end();
         next = std::ranges::find_if(m_inPlay, isAbandoned)) {
        std::erase_if(m_openBatch, lostItsPart);
        for (Batch& batch : m_queue)
            std::erase_if(batch, lostItsPart);
        m_inPlay.erase(next);
    }
    std::erase_if(m_queue, [](const Batch& batch) { return batch.empty(); });
}

void MyActionManager::hold(Object* object)
{
    // One reference per object, however often it is added; a second would keep the count above 1
    // and the object would never be dropped.
    if (std::ranges::none_of(m_inPlay, [&](const Object* held) { return held == object; }))
        m_inPlay.emplace_back(object);
}

} // namespace tarv
