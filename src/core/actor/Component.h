#pragma once

#include "core/registry/ClassRegistry.h"

namespace vandrel {

class Component;
class ComponentManager;
/// Whatever owns a manager. Components only hand the pointer around.
class GameActor;
using ComponentInfo = tarv::ClassInfo<Component>;

/// A small named behaviour that runs with an actor. Its `ComponentManager` owns and drives it.
class Component
{
public:
    virtual ~Component() = default;

    static bool RegsiterComponentInfo(const ComponentInfo* info) { return Registry::add(info); }
    /// Null when no class has that name.
    static std::unique_ptr<Component> newInstance(const std::string& name) { return Registry::create(name); }

    /// When it is attached.
    virtual void initialize() = 0;
    /// At the end of the first update after that.
    virtual void onInstall() = 0;
    /// Just before it is deleted, whether or not it was installed.
    virtual void onUninstall() = 0;
    virtual void updataComponent(float dt) = 0;

    /// Null while it is not attached.
    virtual GameActor* getGameActor();
    /// Takes effect at the start of the next update.
    virtual void removeSelf() { m_bIsNeedRemove = true; }

    ComponentManager* getComponentManager() const { return m_pManager; }
    void setComponentManager(ComponentManager* manager) { m_pManager = manager; }
    const std::string& getName() const { return m_sName; }
    void setName(std::string name) { m_sName = std::move(name); }
    bool getComponentIsNeedRemove() const { return m_bIsNeedRemove; }
    void setComponentIsNeedRemove(bool remove) { m_bIsNeedRemove = remove; }

private:
    using Registry = tarv::ClassRegistry<Component>;

    bool m_bIsNeedRemove = false;
    ComponentManager* m_pManager = nullptr;
    std::string m_sName;
};

} // namespace vandrel
