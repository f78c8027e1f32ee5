/*
 * Every update draws a fresh offset from the rest position, which is taken anew at each start, and
 * puts the target and the extra nodes at that same point, read in each node's own parent space.
 */
#include "framework/actions/ShakeM.h"

#include "engine/scene/Node.h"

#include <cstdlib>

using namespace engine;

namespace tarv {
namespace {

float jitter(float strength)
{
    // Adding 1.0 makes the sum a double, since RAND_MAX + 1 can overflow an int. A share of 0.75
    // at strength 10 gives 5.
    const float share = static_cast<float>(std::rand() / (RAND_MAX + 1.0));
    return share * 2 * strength - strength;
}

} // namespace

ShakeM* ShakeM::createWithStrength(float duration, float strengthX, float strengthY)
{
    return make<ShakeM>(duration, Vec2{strengthX, strengthY});
}

void ShakeM::addTargetNode(Node* node)
{
    if (node)
        m_arrayExtraNodes.emplace_back(node);
}

void ShakeM::start(Node* target)
{
    Action::start(target);
    m_cRestPosition = target->position();
}

void ShakeM::update(float)
{
    placeAll(m_cRestPosition + Vec2{jitter(m_cStrength.x), jitter(m_cStrength.y)});
}

void ShakeM::placeAll(Vec2 position)
{
    target()->setPosition(position);
    for (Node* node : m_arrayExtraNodes)
        node->setPosition(position);
}

} // namespace tarv
