#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <vector>

namespace tarv {

/// Jitters a node around where it stood, every frame, and puts it back at the end.
class ShakeM : public engine::Action
{
public:
    static ShakeM* create(float duration, float strength) { return createWithStrength(duration, strength, strength); }
    static ShakeM* createWithStrength(float duration, float strengthX, float strengthY);

    ShakeM(float duration, engine::Vec2 strength) : Action(duration), m_cStrength(strength) {}

    /// One more node to put wherever the target is put.
    void addTargetNode(engine::Node* node);

    void start(engine::Node* target) override;
    void stop() override { placeAll(m_cRestPosition); }
    void update(float t) override;

private:
    void placeAll(engine::Vec2 position);

    engine::Vec2 m_cStrength;
    engine::Vec2 m_cRestPosition;
    std::vector<engine::Ref<engine::Node>> m_arrayExtraNodes;
};

} // namespace tarv
