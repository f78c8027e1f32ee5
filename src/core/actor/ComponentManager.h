#pragma once

#include "core/actor/Component.h"

#include <vector>

namespace vandrel {

/// Owns the components of one actor, and starts, updates and deletes them in the order they were attached.
class ComponentManager
{
public:
    explicit ComponentManager(GameActor* actor) : m_pActor(actor) {}
    virtual ~ComponentManager() { ComponentManager::clear(); }

    /// Takes ownership. False for null, and for a component it holds already, which is only renamed.
    bool addComponent(const std::string& name, Component* component);
    /// These mark components; they are taken off at the start of the next update.
    void removeComponnent(Component* component);
    void removeComponentByName(const std::string& name);

    /// Running components come before those that wait to be installed.
    Component* getComponentByName(const std::string& name) const;
    std::vector<Component*> getAllComponentsByName(const std::string& name) const;
    std::vector<Component*> getAllComponents() const;

    virtual void update(float dt);
    virtual void clear();
    virtual GameActor* getGameActor() { return m_pActor; }

private:
    bool holds(const Component* component) const;
    void takeOff(Component* component);

    GameActor* m_pActor;
    /// The first `m_nActiveCount` are running; the rest wait to be installed.
    std::vector<std::unique_ptr<Component>> m_components;
    std::size_t m_nActiveCount = 0;
};

} // namespace vandrel
