/*
 * Takes an actor's components through their life, from attaching to deletion. The list holds the
 * running ones first and the waiting ones behind them, divided by `m_nActiveCount`. An update
 * takes off the marked components, runs the running ones and then installs the waiting ones, so a
 * new component is first updated one update after its installation.
 */
#include "core/actor/ComponentManager.h"

#include <algorithm>

namespace vandrel {

bool ComponentManager::addComponent(const std::string& name, Component* component)
{
    if (!component)
        return false;
    component->setName(name);
    // Set before `initialize()`, so that the component can already reach its actor there.
    component->setComponentManager(this);
    if (holds(component))
        return false;
    component->initialize();
    m_components.emplace_back(component);
    return true;
}

void ComponentManager::removeComponnent(Component* component)
{
    if (holds(component))
        component->setComponentIsNeedRemove(true);
}

void ComponentManager::removeComponentByName(const std::string& name)
{
    for (Component* component : getAllComponentsByName(name))
        component->setComponentIsNeedRemove(true);
}

Component* ComponentManager::getComponentByName(const std::string& name) const
{
    const std::vector<Component*> named = getAllComponentsByName(name);
    return named.empty() ? nullptr : named.front();
}

std::vector<Component*> ComponentManager::getAllComponentsByName(const std::string& name) const
{
    std::vector<Component*> named = getAllComponents();
    std::erase_if(named, [&](const Component* component) { return component->getName() != name; });
    return named;
}

std::vector<Component*> ComponentManager::getAllComponents() const
{
    std::vector<Component*> all(m_components.size());
    std::ranges::transform(m_components, all.begin(), [](const auto& owned) { return owned.get(); });
    return all;
}

void ComponentManager::update(float dt)
{
    // The loop walks a copy because `onUninstall()` may change the list. `holds` compares
    // addresses only, so a component deleted in the meantime is skipped without being touched.
    for (Component* component : getAllComponents()) {
        if (holds(component) && component->getComponentIsNeedRemove())
            takeOff(component);
    }
    // By index, because a component may attach others.
    for (std::size_t index = 0; index < m_nActiveCount; ++index)
        m_components[index]->updataComponent(dt);
    // The count rises before `onInstall()`, so the component already ranks as running there.
    // Components attached by that call are installed in this same loop.
    while (m_nActiveCount < m_components.size()) {
        Component& pending = *m_components[m_nActiveCount++];
        pending.setComponentManager(this);
        pending.onInstall();
    }
}

void ComponentManager::clear()
{
    // Starting again from the front each time also catches components attached during an
    // `onUninstall()`.
    while (!m_components.empty())
        takeOff(m_components.front().get());
}

bool ComponentManager::holds(const Component* component) const
{
    return std::ranges::any_of(m_components, [&](const auto& owned) { return owned.get() == component; });
}

void ComponentManager::takeOff(Component* component)
{
    const auto place = std::ranges::find_if(m_components, [&](const auto& owned) { return owned.get() == component; });
    // Only a running component lowers the count: with three running and two waiting, taking off
    // index 1 leaves two running, index 4 leaves three.
    if (static_cast<std::size_t>(place - m_components.begin()) < m_nActiveCount)
        --m_nActiveCount;
    // Out of the list before `onUninstall()`, so that the call sees a consistent list; the manager
    // is cleared only afterwards, so the actor can still be reached.
    const std::unique_ptr<Component> leaving = std::move(*place);
    m_components.erase(place);
    leaving->onUninstall();
    leaving->setComponentManager(nullptr);
}

} // namespace vandrel
