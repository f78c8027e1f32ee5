/*
 * Builds every change over time from a Tween, whose begin function reads the node's current state
 * at each start and returns the step that shows the state at t. Restarting or cloning an action
 * therefore takes fresh start values. The moves share travel, which lets them add up, and the
 * turns share one pair of helpers for all three axes. The steps refer to the node without keeping
 * it alive, so it must outlast them.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

class Tween : public Action
{
public:
    Tween(float duration, std::function<TweenStep(Node&)> begin) : Action(duration), m_begin(std::move(begin)) {}

    void start(Node* target) override
    {
        Action::start(target);
        m_step = m_begin(*target);
    }
    void update(float t) override { m_step(t); }
    Action* clone() const override { return make<Tween>(duration(), m_begin); }

private:
    std::function<TweenStep(Node&)> m_begin;
    // Empty until the first start, so update must not be called before it.
    TweenStep m_step;
};

/// Moves along `path(start, t)`, carrying along whatever else moves the node meanwhile.
template <typename Path>
Action* travel(float duration, Path path)
{
    return tween(duration, [path](Node& node) {
        return [&node, path, start = node.position(), last = node.position(), drift = Vec2{}](float t) mutable {
            // Whatever the node has moved since this action last placed it is the work of others,
            // and is added on top of the path. Take moves by 10 and by 4 from x = 0, stepped at
            // half time and at the end. The first sets 5, and the second finds a drift of 5 and
            // sets 7. At the end the first has a drift of 2 and sets 12; the second's drift grows
            // to 10 and it sets 14, the sum of both.
            drift += node.position() - last;
            last = path(start, t) + drift;
            node.setPosition(last);
        };
    });
}

Vec2 onBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const float u = 1 - t;
    // The four weights add up to 1 at every t; halfway they are 1/8, 3/8, 3/8 and 1/8.
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

Vec2 hop(float height, int jumps, float t)
{
    // Each jump is a parabola that peaks at the full height when its phase is 0.5. With 2 jumps, t
    // = 0.25 is the first peak, and t = 0.5 and t = 1 are landings with phase 0, so a jump ends
    // exactly on its path.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

// A getter and setter pair, so that the turning code is written once and told which angle to work
// on.
struct Axis
{
    float (Node::*angle)() const;
    void (Node::*setAngle)(float);
};

constexpr Axis kFlat{&Node::rotation, &Node::setRotation};
constexpr Axis kHorizontal{&Node::rotationX, &Node::setRotationX};
constexpr Axis kVertical{&Node::rotationY, &Node::setRotationY};

TweenStep turning(Node& node, Axis axis, float from, float to)
{
    return [&node, axis, from, to](float t) { (node.*axis.setAngle)(mix(from, to, t)); };
}

Action* turnTo(float duration, Axis axis, float degrees)
{
    return tween(duration, [=](Node& node) {
        // Whole turns are dropped first, which looks the same on screen. From 350 to 10 the way
        // would be -340, so the target becomes 370 and the node turns forward by 20. It is left at
        // 370, which the next such turn reduces to 10 again.
        const float from = std::fmod((node.*axis.angle)(), 360.0f);
        const float way = degrees - from;
        if (std::abs(way) <= 180)
            return turning(node, axis, from, degrees);
        return turning(node, axis, from, degrees - std::copysign(360.0f, way));
    });
}

Action* turnBy(float duration, Axis axis, float degrees)
{
    return tween(duration, [=](Node& node) {
        // The angle is taken as it is, without dropping whole turns, and the full amount is turned
        // even beyond 180 degrees.
        const float from = (node.*axis.angle)();
        return turning(node, axis, from, from + degrees);
    });
}

TweenStep scaling(Node& node, Vec2 to)
{
    return [&node, from = Vec2{node.scaleX(), node.scaleY()}, to](float t) {
        const Vec2 scale = mix(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

std::uint8_t mixChannel(int from, int to, float t)
{
    // Elastic easing takes t beyond 1, where a channel going from 0 to 255 would reach 280.5 at t
    // = 1.1. Such a value does not fit the byte, so it is clamped before the cast.
    return static_cast<std::uint8_t>(
        std::clamp(mix(static_cast<float>(from), static_cast<float>(to), t), 0.0f, 255.0f));
}

} // namespace

Action* tween(float duration, std::function<TweenStep(Node&)> begin)
{
    return make<Tween>(duration, std::move(begin));
}

Action* delay(float duration)
{
    // The step shows nothing; only the duration counts, which moves later steps of a sequence
    // back.
    return tween(duration, [](Node&) { return [](float) {}; });
}

Action* moveTo(float duration, Vec2 position)
{
    return travel(duration, [=](Vec2 start, float t) { return mix(start, position, t); });
}

Action* moveBy(float duration, Vec2 offset)
{
    return travel(duration, [=](Vec2 start, float t) { return start + offset * t; });
}

Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    return travel(duration, [=](Vec2 start, float t) { return onBezier(start, control1, control2, end, t); });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return travel(duration, [=](Vec2 start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps)
{
    return travel(duration, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action* rotateTo(float duration, float degrees)
{
    return turnTo(duration, kFlat, degrees);
}

Action* rotateBy(float duration, float degrees)
{
    return turnBy(duration, kFlat, degrees);
}

Action* rotateYTo(float duration, float degrees)
{
    return turnTo(duration, kVertical, degrees);
}

Action* rotateYBy(float duration, float degrees)
{
    return turnBy(duration, kVertical, degrees);
}

Action* rotateXTo(float duration, float degrees)
{
    return turnTo(duration, kHorizontal, degrees);
}

Action* rotateXBy(float duration, float degrees)
{
    return turnBy(duration, kHorizontal, degrees);
}

Action* scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y)
{
    return tween(duration, [=](Node& node) { return scaling(node, {x, y}); });
}

Action* skewTo(float duration, Vec2 degrees)
{
    return tween(duration, [=](Node& node) {
        return [&node, from = node.skew(), degrees](float t) { node.setSkew(mix(from, degrees, t)); };
    });
}

Action* fadeTo(float duration, int opacity)
{
    return tween(duration, [=](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

// Starts from the current opacity, so a node that is already opaque shows no change.
Action* fadeIn(float duration)
{
    return fadeTo(duration, 255);
}

Action* fadeOut(float duration)
{
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color color)
{
    return tween(duration, [=](Node& node) {
        return [&node, from = node.color(), color](float t) {
            node.setColor(
                {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
        };
    });
}

} // namespace engine
