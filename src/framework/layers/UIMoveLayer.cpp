/*
 * Advances a layer along one of four directions and wraps it back to a reset position once it
 * passes its limit.
 */
#include "framework/layers/UIMoveLayer.h"

using namespace engine;

namespace tarv {
namespace {

Vec2 heading(SceneType direction)
{
    switch (direction) {
    case SceneType::Up:
        return {0, 1};
    case SceneType::Down:
        return {0, -1};
    case SceneType::Left:
        return {-1, 0};
    case SceneType::Right:
        return {1, 0};
    }
    // A zero heading gives zero movement and zero overshoot, so the layer keeps its position.
    return {};
}

} // namespace

UIMoveLayer* UIMoveLayer::create(SceneType direction)
{
    auto* layer = make<UIMoveLayer>(direction);
    return layer->init() ? layer : nullptr;
}

void UIMoveLayer::setRun(float speed, Vec2 resetPosition, Vec2 limitPosition)
{
    m_fSpeed = speed;
    m_cResetPosition = resetPosition;
    m_cLimitPosition = limitPosition;
}

void UIMoveLayer::upMoveData(float elapsed)
{
    const Vec2 way = heading(m_eDirection);
    const Vec2 moved = position() + way * (m_fSpeed * elapsed);
    // Projected on the heading, this is positive only past the limit. Moving right with limit x
    // 100 and reset x 0, a step to 103 overshoots by 3 and lands at x 3.
    const Vec2 fromLimit = moved - m_cLimitPosition;
    // Carried over, so that the strip loops without a jump.
    const float overshoot = fromLimit.x * way.x + fromLimit.y * way.y;
    setPosition(overshoot > 0 ? m_cResetPosition + way * overshoot : moved);
}

} // namespace tarv
