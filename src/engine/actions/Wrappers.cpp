/*
 * Wraps one action and passes start, stop and progress on to it, each kind changing one thing:
 * Forever the time, Targeted the node, Eased the progress. The factories return null for a null
 * action, so cloning a wrapper whose inner action cannot be copied gives null as well.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

/// An action that drives one other.
class Wrapper : public Action
{
public:
    // Reads the inner action at once, so callers must have ruled out null.
    explicit Wrapper(Action* inner) : Action(inner->duration()), m_inner(inner) {}

    void start(Node* target) override
    {
        Action::start(target);
        m_inner->start(target);
    }
    void stop() override { m_inner->stop(); }
    void update(float t) override { m_inner->update(t); }

protected:
    Action& inner() const { return *m_inner; }

private:
    Ref<Action> m_inner;
};

class Forever : public Wrapper
{
public:
    // With an endless duration, a group that holds this action never reaches its end.
    explicit Forever(Action* action) : Wrapper(action) { setDuration(std::numeric_limits<float>::infinity()); }

    void step(float elapsed) override
    {
        inner().step(elapsed);
        if (!inner().isDone())
            return;
        const float length = inner().duration();
        const float overrun = inner().elapsed() - length;
        inner().stop();
        inner().start(target());
        // An action of no length runs once a frame.
        if (length > 0) {
            // The first step after a start ignores its time, so an empty one is spent before the
            // overrun is passed on. With a length of 0.5 and 0.6 elapsed, the new round begins at
            // 0.1. An overrun of more than a whole length loses its full rounds.
            inner().step(0);
            inner().step(std::fmod(overrun, length));
        }
    }

    void seek(float seconds) override
    {
        // Groups give a total time but step needs a difference, so the last total is kept as the
        // elapsed time.
        step(seconds - elapsed());
        setElapsed(seconds);
    }

    Action* clone() const override { return repeatForever(inner().clone()); }
};

class Targeted : public Wrapper
{
public:
    Targeted(Node* node, Action* action) : Wrapper(action), m_node(node) {}

    void start(Node* /*target*/) override { Wrapper::start(m_node); }

    // Passes on seconds rather than t, which would stay at 0 for an inner action of endless
    // duration.
    void seek(float seconds) override
    {
        setElapsed(seconds);
        inner().seek(seconds);
    }

    Action* clone() const override { return targeted(m_node, inner().clone()); }

private:
    Ref<Node> m_node;
};

using Curve = std::function<float(float)>;

Action* ease(Action* action, Curve curve);

class Eased : public Wrapper
{
public:
    Eased(Action* action, Curve curve) : Wrapper(action), m_curve(std::move(curve)) {}

    // The ends bypass the curve so that the action lands exactly: the elastic curve with its
    // default period gives about 1.0005 at t = 1.
    void update(float t) override { inner().update(t <= 0 || t >= 1 ? t : m_curve(t)); }
    Action* clone() const override { return ease(inner().clone(), m_curve); }

private:
    Curve m_curve;
};

Action* ease(Action* action, Curve curve)
{
    return action ? make<Eased>(action, std::move(curve)) : nullptr;
}

} // namespace

Action* repeatForever(Action* action)
{
    return action ? make<Forever>(action) : nullptr;
}

Action* targeted(Node* node, Action* action)
{
    return node && action ? make<Targeted>(node, action) : nullptr;
}

Action* easeSineIn(Action* action)
{
    return ease(action, [](float t) { return 1 - std::cos(toRadians(90 * t)); });
}

Action* easeSineOut(Action* action)
{
    return ease(action, [](float t) { return std::sin(toRadians(90 * t)); });
}

Action* easeElasticOut(Action* action, float period)
{
    // A cosine that swings around 1 and fades out. With a period of 0.3, t = 0.15 gives about
    // 1.35, the first overshoot.
    return ease(action, [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(toRadians(360 * t / period)); });
}

} // namespace engine
