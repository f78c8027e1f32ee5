#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace tarv {

/// Moves a node by an offset in jumps whose height dies away. Other moves at the same time add up.
class JumpAttenuateBy : public engine::Action
{
public:
    /// From the nominal height to the height of this step.
    using HeightFunction = std::function<float(float height)>;

    struct Jumps
    {
        float height;
        int count;
        /// The jump at whose end the final height is reached; below 1, the last.
        int landing;
        /// The height falls to 1 / base over the action; 0 stands for e.
        int base;
        HeightFunction heightFunction;
    };

    /// Null for a negative number of jumps.
    static JumpAttenuateBy* create(float duration, engine::Vec2 delta, float height, int jumps, int landingJumps = 0,
                                   int base = 0);
    static JumpAttenuateBy* create(float duration, engine::Vec2 delta, float height, int jumps,
                                   HeightFunction heightFunction, int landingJumps = 0);

    JumpAttenuateBy(float duration, engine::Vec2 delta, Jumps jumps);

    void start(engine::Node* target) override;
    void update(float t) override;
    Action* clone() const override { return engine::make<JumpAttenuateBy>(duration(), m_cDelta, m_cJumps); }

protected:
    engine::Vec2 m_cDelta;
    Jumps m_cJumps;

private:
    float heightAt(float t) const;
    float climbAt(float t) const;

    engine::Vec2 m_cStart;
    engine::Vec2 m_cPrevious;
};

/// The same to a position.
class JumpAttenuateTo : public JumpAttenuateBy
{
public:
    static JumpAttenuateTo* create(float duration, engine::Vec2 end, float height, int jumps, int landingJumps = 0,
                                   int base = 0);
    static JumpAttenuateTo* create(float duration, engine::Vec2 end, float height, int jumps,
                                   HeightFunction heightFunction, int landingJumps = 0);

    JumpAttenuateTo(float duration, engine::Vec2 end, Jumps jumps);

    void start(engine::Node* target) override;
    Action* clone() const override { return engine::make<JumpAttenuateTo>(duration(), m_cEnd, m_cJumps); }

private:
    engine::Vec2 m_cEnd;
};

} // namespace tarv
