#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Action;
class SpriteFrame;

/// Frames that a sprite shows one after another, each equally long.
class Animation : public Object
{
public:
    Animation(const std::vector<SpriteFrame*>& frames, float frameDuration);

    const std::vector<Ref<SpriteFrame>>& frames() const { return m_frames; }
    float duration() const { return m_frameDuration * static_cast<float>(m_frames.size()); }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_frameDuration;
};

/// Plays an animation once on a sprite and leaves its last frame shown. Null for a null animation.
Action* animate(Animation* animation);

} // namespace engine
