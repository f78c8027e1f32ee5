/*
 * Makes actors by their registered name and keeps their life flags, where reaching a later stage
 * also raises the earlier ones.
 */
#include "core/actor/GameActorBase.h"

namespace tarv {

GameActorBase* GameActorBase::createGameActorBase(const std::string& name)
{
    GameActorBase* actor = Registry::create(name);
    if (actor)
        actor->setName(name);
    return actor;
}

void GameActorBase::setIsCanRemove(bool canRemove)
{
    m_bIsCanRemove = canRemove;
    m_bIsDead = true;
    m_bIsWillDead = true;
}

void GameActorBase::setIsDead(bool dead)
{
    m_bIsDead = dead;
    // Passing false clears only the dead flag; an actor that was about to die remains so.
    m_bIsWillDead = m_bIsWillDead || dead;
}

} // namespace tarv
