/*
 * Finds a component's host through its manager, which stores it.
 */
#include "cards/decorations/BaseComponent.h"

#include "cards/decorations/BaseComponentManager.h"

engine::Node* BaseComponent::getGameActor() const
{
    return m_pManager ? m_pManager->getGameActor() : nullptr;
}
