#pragma once

namespace engine {
class Action;
}

/// Small animations that several screens share.

/// Rocks a prize from side to side five times, in one second.
engine::Action* rockPrize();

/// Moves up by `height` and back, half a second each way, for ever: the tutorials' arrows.
engine::Action* bobForever(float height);
