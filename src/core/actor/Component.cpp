/*
 * Finds a component's actor through the manager it is attached to.
 */
#include "core/actor/Component.h"

#include "core/actor/ComponentManager.h"

namespace vandrel {

GameActor* Component::getGameActor()
{
    return m_pManager ? m_pManager->getGameActor() : nullptr;
}

} // namespace vandrel
