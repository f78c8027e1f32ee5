/*
 * Registers the script actor and creates it under the registered name, so `create` needs that
 * registration to have run.
 */
#include "core/actor/GameActorScript.h"

namespace tarv {

const GameActorInfo* const GameActorScript::g_pGameActorInfo = Registry::add("GameActorScript", newIntance);

GameActorScript* GameActorScript::create()
{
    return dynamic_cast<GameActorScript*>(GameActor::create(g_pGameActorInfo->name));
}

} // namespace tarv
