#pragma once

#include "engine/base/Geometry.h"
#include "engine/transitions/Transition.h"

namespace engine {

class Texture;

/// What a transition has to play with. The root is as large as the visible area, and the new scene stands in its
/// middle.
struct Handover
{
    Node& root;
    Texture* oldPicture;
    Node& newScene;
    float duration;
    bool reversed;
};

/// Puts the old picture into the root and starts the actions of that kind of transition.
void choreograph(TransitionKind kind, const Handover& handover);

} // namespace engine
