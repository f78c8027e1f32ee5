/*
 * Computes the node's place on an ellipse afresh from t, so it overrides other moves and ends
 * where it began.
 */
#include "framework/actions/OvalMoveAction.h"

#include "core/math/MathTools.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace tarv {

OvalMoveAction* OvalMoveAction::create(float duration, const OvalActionConfig& config)
{
    return make<OvalMoveAction>(duration, config);
}

OvalMoveAction* OvalMoveAction::create(float duration, Vec2 center, float a, float c)
{
    return create(duration, {center, a, c});
}

void OvalMoveAction::update(float t)
{
    const auto& [center, a, c] = m_cConfig;
    const double angle = 2 * MathTools::PI * t;
    // From b² = a² - c²: 5 and 3 give 4. If `c` exceeds `a`, the path flattens to a line instead
    // of taking the root of a negative.
    const float halfHeight = std::sqrt(std::max(a * a - c * c, 0.0f));
    target()->setPosition(center + Vec2(-a * std::cos(angle), halfHeight * std::sin(angle)));
}

} // namespace tarv
