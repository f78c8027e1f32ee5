#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace tarv {

struct OvalActionConfig
{
    engine::Vec2 center;
    /// Half the width.
    float a = 0;
    /// Half the distance between the foci; at most `a`.
    float c = 0;
};

/// Takes a node once round an ellipse, clockwise from its left end.
class OvalMoveAction : public engine::Action
{
public:
    static OvalMoveAction* create(float duration, const OvalActionConfig& config);
    static OvalMoveAction* create(float duration, engine::Vec2 center, float a, float c);

    OvalMoveAction(float duration, const OvalActionConfig& config) : Action(duration), m_cConfig(config) {}

    void update(float t) override;

private:
    OvalActionConfig m_cConfig;
};

} // namespace tarv
