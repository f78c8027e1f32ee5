#pragma once

#include "cards/decorations/BaseComponent.h"

#include <string_view>
#include <vector>

/// Owns the components of one node, in the order they were attached. Names need not be unique.
class BaseComponentManager
{
public:
    explicit BaseComponentManager(engine::Node* host) : m_pHost(host) {}

    engine::Node* getGameActor() const { return m_pHost; }

    /// Names, adopts and initialises the component. False for null.
    bool addComponent(std::string name, std::unique_ptr<BaseComponent> component);
    /// The first of that name, awake or asleep.
    BaseComponent* getComponentByName(std::string_view name) const;
    const std::vector<std::unique_ptr<BaseComponent>>& getAllComponents() const { return m_vecComponents; }
    void clear() { m_vecComponents.clear(); }

private:
    engine::Node* m_pHost;
    std::vector<std::unique_ptr<BaseComponent>> m_vecComponents;
};
