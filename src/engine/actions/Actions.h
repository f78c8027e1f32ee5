#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <functional>
#include <vector>

/// The ready-made actions, as functions that nest into one expression:
///
///     card->run(sequence(delay(0.2f), together(moveTo(0.3f, waste), rotateTo(0.3f, 0)), call([this] { land(); })));
///
/// Durations are seconds and come first. "To" actions read their start value when they start.
namespace engine {

// Groups (Groups.cpp). Null members are left out, which suits optional steps.

Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& members);

template <std::convertible_to<Action*>... Steps>
Action* sequence(Steps... steps)
{
    return sequence(std::vector<Action*>{steps...});
}

template <std::convertible_to<Action*>... Members>
Action* together(Members... members)
{
    return together(std::vector<Action*>{members...});
}

Action* repeat(Action* action, int count);

// Wrappers (Wrappers.cpp)

Action* repeatForever(Action* action);
/// Runs an action on another node than the one that runs the whole, and keeps that node alive.
Action* targeted(Node* node, Action* action);

Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeElasticOut(Action* action, float period = 0.3f);

// Changes over time (Tweens.cpp). Moves of one node that run at the same time add up.

Action* delay(float duration);

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
/// The control points are positions in the parent, like the end.
Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps);

/// Takes the shorter way, but corrects by one turn only: "to 720" from 0 is one full turn.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
/// Turns about the vertical and the horizontal axis, leaving the flat rotation alone.
Action* rotateYTo(float duration, float degrees);
Action* rotateYBy(float duration, float degrees);
Action* rotateXTo(float duration, float degrees);
Action* rotateXBy(float duration, float degrees);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* skewTo(float duration, Vec2 degrees);

Action* fadeTo(float duration, int opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);

/// Any other change: `begin` is called at each start and returns the function that shows the state at t.
using TweenStep = std::function<void(float t)>;
Action* tween(float duration, std::function<TweenStep(Node& target)> begin);

// Steps that take no time (Instants.cpp)

Action* call(std::function<void()> function);
Action* callWithTarget(std::function<void(Node*)> function);
Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

} // namespace engine
