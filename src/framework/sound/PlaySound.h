#pragma once

#include "framework/sound/Sound.h"

namespace engine {
class Action;
}

/// Plays an effect once, now.
void playEffect(Sound sound);

/// The step of an animation that plays an effect: `sequence(delay(0.2f), soundEffect(Sound::Coins), ...)`.
engine::Action* soundEffect(Sound sound);
