#pragma once

namespace engine {
class Action;
class Node;
} // namespace engine

/// Small animations that several screens share.

/// Rocks a prize from side to side five times, in one second.
engine::Action* rockPrize();

/// Moves up by `height` and back, half a second each way, for ever: the tutorials' arrows.
engine::Action* bobForever(float height);

/// Throws what the diamond bundle holds from the middle of a screen.
void playDiamondBundleShower(engine::Node* screen, int diamondIcons = 50);
