#pragma once

#include "core/registry/ClassRegistry.h"
#include "engine/scene/Node.h"

namespace tarv {

class GameActorBase;
using GameActorInfo = ClassInfo<GameActorBase, GameActorBase*>;

/// A node that can be made by name and knows how far its life has run: about to die, dead, ready for removal.
class GameActorBase : public engine::Node
{
public:
    static bool RegsiterGameActorInfo(const GameActorInfo* info) { return Registry::add(info); }
    /// An autoreleased actor whose node name is `name`; null when no class has that name.
    static GameActorBase* createGameActorBase(const std::string& name);

    virtual const std::string& getClassName() const { return m_sClassName; }
    virtual void setClassName(const std::string& name) { m_sClassName = name; }

    virtual bool getIsCanRemove() const { return m_bIsCanRemove; }
    /// The actor is dead afterwards, whatever the value.
    virtual void setIsCanRemove(bool canRemove);
    virtual bool getIsDead() const { return m_bIsDead; }
    virtual void setIsDead(bool dead);
    virtual bool getIsWillDead() const { return m_bIsWillDead; }
    virtual void setIsWillDead(bool willDie) { m_bIsWillDead = willDie; }

protected:
    using Registry = ClassRegistry<GameActorBase, GameActorBase*>;

private:
    bool m_bIsCanRemove = false;
    bool m_bIsDead = false;
    bool m_bIsWillDead = false;
    std::string m_sClassName;
};

} // namespace tarv
