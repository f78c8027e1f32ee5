#pragma once

#include <memory>
#include <string>

namespace engine {
class Node;
}

class BaseComponentManager;

/// A named attachment of a node. It is no node itself; what it draws belongs to its host.
class BaseComponent
{
public:
    BaseComponent() = default;
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;
    virtual ~BaseComponent() = default;

    /// Runs once, when the component has been attached.
    virtual void initialize() = 0;

    /// The host; null until the component is attached.
    engine::Node* getGameActor() const;
    BaseComponentManager* getComponentManager() const { return m_pManager; }
    void setComponentManager(BaseComponentManager* manager) { m_pManager = manager; }
    const std::string& getName() const { return m_sName; }
    void setName(std::string name) { m_sName = std::move(name); }

    /// A sleeping component is used up, until an undo wakes it.
    bool getIsSleep() const { return m_bIsSleep; }
    void setIsSleep(bool asleep) { m_bIsSleep = asleep; }

    /// Whether the host may be tapped now, and after the next turn.
    virtual bool getIsHostCanTouch() const { return true; }
    virtual bool getIsNextHostCanTouch() const { return true; }

private:
    BaseComponentManager* m_pManager = nullptr;
    std::string m_sName;
    bool m_bIsSleep = false;
};

/// Constructs a component and passes the setting to its `init`: `makeComponent<StarComponent>(BUFFER_TYPE::Left)`.
template <typename Component, typename Setting>
std::unique_ptr<Component> makeComponent(Setting setting)
{
    auto component = std::make_unique<Component>();
    component->init(setting);
    return component;
}
