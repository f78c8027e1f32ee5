#pragma once

#include "engine/graphics/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Emits particles from its origin while it is on stage. They stay behind when the emitter moves in its parent, so a
/// flying emitter leaves a trail.
class ParticleEmitter : public Node
{
public:
    ParticleEmitter(ParticleSettings settings, Texture* texture);

    /// Null when the file, or the image, cannot be read.
    static ParticleEmitter* fromFile(const std::string& file);
    static ParticleEmitter* fromSettings(const ParticleSettings& settings);

    const ParticleSettings& settings() const { return m_settings; }
    std::size_t particleCount() const { return m_particles.size(); }
    bool isEmitting() const { return m_emitting; }
    /// Those alive live on.
    void stopEmitting() { m_emitting = false; }
    /// Has the emitter leave its parent when it has stopped and its last particle has died.
    void setRemovesItselfWhenDone(bool removes) { m_removesItself = removes; }

    void enterStage() override;
    void update(float elapsed) override;

protected:
    void draw(Renderer& renderer) override;

private:
    struct Particle
    {
        /// Where the emitter stood in its parent at the particle's birth.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float startSize;
        float endSize;
        float startSpin;
        float endSpin;
        Color startColor;
        Color endColor;
    };

    void emit(float elapsed);
    Particle makeParticle();
    float pick(ParticleSettings::Range range);

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    /// A generator of its own, so that effects never change the draws that decide play.
    std::uint32_t m_random;
    float m_age = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removesItself = false;
};

} // namespace engine
