#pragma once

#include "core/actor/GameActorBase.h"

namespace tarv {

/// The plain actor, registered as "GameActor".
class GameActor : public GameActorBase
{
public:
    static const GameActorInfo* const g_pGameActorInfo;

    static GameActorBase* newIntance() { return engine::makeInitialized<GameActor>(); }
    /// Null when no kind of `GameActor` has that name.
    static GameActor* create(const std::string& name = "GameActor");

    virtual bool init();
    /// Null until the actor is initialised.
    GameActor* getSelfActor() const { return m_pSelfActor; }

    virtual void removeActorSelf() { removeFromParent(); }
    /// A hook for whoever steps the actors.
    virtual void upActor(float /*dt*/) {}

private:
    GameActor* m_pSelfActor = nullptr;
};

} // namespace tarv
