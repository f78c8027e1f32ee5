/*
 * Registers the plain actor during static initialisation, so that `create` can find it by name.
 */
#include "core/actor/GameActor.h"

namespace tarv {

const GameActorInfo* const GameActor::g_pGameActorInfo = Registry::add("GameActor", newIntance);

GameActor* GameActor::create(const std::string& name)
{
    return dynamic_cast<GameActor*>(createGameActorBase(name));
}

bool GameActor::init()
{
    m_pSelfActor = this;
    return true;
}

} // namespace tarv
