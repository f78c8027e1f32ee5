#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <vector>

namespace engine {
class Action;
class Node;
} // namespace engine

namespace tarv {

struct ActionInfos
{
    engine::Node* node;
    engine::Action* action;
    bool started = false;
};

/// Runs actions in batches: all of a batch start together, and the next batch when they have finished. A node or an
/// action that nothing else holds any more is dropped, whether or not it has run.
class MyActionManager
{
public:
    /// Adds to the open batch.
    void addAction(engine::Node* node, engine::Action* action);
    /// Closes the open batch and queues it.
    void runAction();
    /// The owner calls it every frame.
    void updata(float elapsed);

    void addPlayNode(engine::Node* node);
    void addPlayAction(engine::Action* action);
    void checkActive();

private:
    using Batch = std::vector<ActionInfos>;

    void hold(engine::Object* object);

    std::vector<engine::Ref<engine::Object>> m_inPlay;
    Batch m_openBatch;
    std::deque<Batch> m_queue;
};

} // namespace tarv
