#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace tarv {

/// Moves a node from rest, ever faster, straight to a position; after t seconds it has gone acceleration x t². Its
/// duration is known only once it has started.
class AccelBy : public engine::Action
{
public:
    static AccelBy* create(float acceleration, engine::Vec2 goal) { return engine::make<AccelBy>(acceleration, goal); }

    AccelBy(float acceleration, engine::Vec2 goal) : m_cGoal(goal), m_fAcceleration(acceleration) {}

    void start(engine::Node* target) override;
    void update(float t) override;
    /// The same move back to where this one last started.
    virtual AccelBy* reverse() const { return create(m_fAcceleration, m_cStart); }

private:
    engine::Vec2 m_cGoal;
    engine::Vec2 m_cStart;
    float m_fAcceleration;
};

} // namespace tarv
