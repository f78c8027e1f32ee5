#pragma once

#include "core/actor/GameActor.h"

namespace tarv {

/// An actor that differs from the plain one only in being registered as "GameActorScript".
class GameActorScript : public GameActor
{
public:
    static const GameActorInfo* const g_pGameActorInfo;

    static GameActorBase* newIntance() { return engine::makeInitialized<GameActorScript>(); }
    static GameActorScript* create();
};

} // namespace tarv
