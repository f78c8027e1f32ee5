/*
 * Passes an effect to the shared MusicManager, at once or when the returned action runs.
 */
#include "framework/sound/PlaySound.h"

#include "engine/actions/Actions.h"
#include "framework/sound/MusicManager.h"

void playEffect(Sound sound)
{
    tarv::MusicManager::getInstance()->playEffectAction(sound);
}

engine::Action* soundEffect(Sound sound)
{
    return engine::call([sound] { playEffect(sound); });
}
