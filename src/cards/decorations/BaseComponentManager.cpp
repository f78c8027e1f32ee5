/*
 * Attaches components to a host and finds them by name.
 */
#include "cards/decorations/BaseComponentManager.h"

#include <algorithm>

bool BaseComponentManager::addComponent(std::string name, std::unique_ptr<BaseComponent> component)
{
    if (!component)
        return false;
    // Name and manager are set before `initialize`, in which a component may already ask for its
    // host. It joins the list only afterwards.
    component->setName(std::move(name));
    component->setComponentManager(this);
    component->initialize();
    m_vecComponents.push_back(std::move(component));
    return true;
}

BaseComponent* BaseComponentManager::getComponentByName(std::string_view name) const
{
    const auto found = std::ranges::find(m_vecComponents, name, &BaseComponent::getName);
    return found == m_vecComponents.end() ? nullptr : found->get();
}
