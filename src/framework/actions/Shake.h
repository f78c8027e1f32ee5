#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <optional>

namespace tarv {

/// Jolts a node from side to side of where it stood when the action first started, and puts it back at the end.
class Shake : public engine::Action
{
public:
    /// The frequency is in jolts a second; 0 jolts every frame.
    static Shake* create(float duration, engine::Size strength, float frequency);
    static Shake* create(float duration, float strength, float frequency);

    Shake(float duration, engine::Size strength, float frequency);

    void start(engine::Node* target) override;
    void stop() override;
    void seek(float seconds) override;
    void update(float t) override { seek(t * duration()); }

private:
    /// Each amplitude is used once on either side.
    struct Swing
    {
        bool isOut = false;
        float amplitude = 0;

        float next(float strength);
    };

    engine::Size m_cStrength;
    float m_fInterval;
    float m_fSinceJolt = 0;
    std::optional<engine::Vec2> m_cRestPosition;
    Swing m_cSwingX;
    Swing m_cSwingY;
};

} // namespace tarv
