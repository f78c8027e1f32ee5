/*
 * Turns a list of frames into a tween that picks the frame by the fraction of time gone; a target
 * that is no sprite is left alone.
 */
#include "engine/graphics/Animation.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"

#include <algorithm>

namespace engine {

Animation::Animation(const std::vector<SpriteFrame*>& frames, float frameDuration)
    : m_frames(frames.begin(), frames.end()), m_frameDuration(frameDuration)
{}

Action* animate(Animation* animation)
{
    if (!animation)
        return nullptr;
    return tween(animation->duration(), [animation = Ref(animation)](Node& target) -> TweenStep {
        return [animation, sprite = dynamic_cast<Sprite*>(&target)](float t) {
            // Of 4 frames, t = 0.5 picks index 2; t = 1 gives 4, which the clamp takes back to 3.
            const auto count = static_cast<int>(animation->frames().size());
            if (sprite && count > 0)
                sprite->setFrame(animation->frames()[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
        };
    });
}

} // namespace engine
