/*
 * Spawns, moves and draws short-lived particles. update ages and moves the living, drops the
 * expired and then lets emit add new ones, so a newborn is not aged in the step that makes it.
 * draw derives size, colour and spin from the share of life gone and builds one quad per particle,
 * in the parent's space.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps lifetimes above zero, because the default rate and draw both divide by them.
constexpr float kShortestLife = 0.001f;

/// Different for each emitter, and the same from run to run.
std::uint32_t nextSeed()
{
    static std::uint32_t seed = 0;
    return seed += 0x9e3779b9;
}

std::uint8_t toChannel(float value)
{
    // Clamped first, as casting a float outside the range of the type is undefined.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

Color blend(Color from, Color to, float t)
{
    const auto channel = [t](float start, float end) { return toChannel(mix(start, end, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, Texture* texture)
    : m_settings(std::move(settings)), m_texture(texture), m_random(nextSeed())
{
    // Without a rate, picks the one that keeps the count up: 100 particles with a mean life of 2
    // give 50.
    if (m_settings.rate <= 0)
        m_settings.rate = static_cast<float>(m_settings.count) / std::max(m_settings.life.mean, kShortestLife);
}

ParticleEmitter* ParticleEmitter::fromFile(const std::string& file)
{
    const auto settings = ParticleSettings::load(file);
    return settings ? fromSettings(*settings) : nullptr;
}

ParticleEmitter* ParticleEmitter::fromSettings(const ParticleSettings& settings)
{
    Texture* texture = textures().load(settings.image);
    return texture ? make<ParticleEmitter>(settings, texture) : nullptr;
}

void ParticleEmitter::enterStage()
{
    scheduleUpdate();
    Node::enterStage();
}

void ParticleEmitter::update(float elapsed)
{
    for (Particle& particle : m_particles) {
        particle.age += elapsed;
        // The new velocity already counts for this step's move.
        particle.velocity += m_settings.gravity * elapsed;
        particle.position += particle.velocity * elapsed;
    }
    // Done before emitting, so that the places of the dead can be filled in the same step.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting)
        emit(elapsed);
    // Stays last, since leaving the parent may release this emitter.
    if (m_removesItself && !m_emitting && m_particles.empty())
        removeFromParent();
}

void ParticleEmitter::emit(float elapsed)
{
    // A negative duration never ends. Otherwise the last step is cut to the time left: with a
    // duration of 1 and an age of 0.9, a step of 0.3 emits for 0.1.
    if (m_settings.duration >= 0 && m_age + elapsed >= m_settings.duration) {
        elapsed = m_settings.duration - m_age;
        m_emitting = false;
    }
    m_age += elapsed;
    const float room = static_cast<float>(m_settings.count) - static_cast<float>(m_particles.size());
    // m_owed carries fractions over: a rate of 50 and a step of 0.03 owe 1.5, so one particle is
    // made and 0.5 waits. Capping it at the free room holds the particles to the count and keeps a
    // debt from piling up while there is no room.
    for (m_owed = std::min(m_owed + m_settings.rate * elapsed, room); m_owed >= 1; --m_owed)
        m_particles.push_back(makeParticle());
}

ParticleEmitter::Particle ParticleEmitter::makeParticle()
{
    // Every pick advances the same generator, so reordering the picks changes which number each
    // field gets.
    const ParticleSettings& settings = m_settings;
    const float angle = toRadians(pick(settings.angle));
    const float startSize = std::max(pick(settings.startSize), 0.0f);
    const Color variance = settings.colorVariance;
    // One shift per channel serves both the start and the end colour, so a particle stays off the
    // mean in the same direction for life. Alpha is not varied.
    const float shift[] = {pick({0, 1}) * variance.r, pick({0, 1}) * variance.g, pick({0, 1}) * variance.b};
    const auto shifted = [&](Color color) {
        return Color{toChannel(color.r + shift[0]), toChannel(color.g + shift[1]), toChannel(color.b + shift[2]),
                     color.a};
    };
    return {.birthplace = position(),
            .position = {pick({0, settings.spread.x}), pick({0, settings.spread.y})},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(settings.speed),
            .age = 0,
            .life = std::max(pick(settings.life), kShortestLife),
            .startSize = startSize,
            .endSize = settings.endSize.mean < 0 ? startSize : std::max(pick(settings.endSize), 0.0f),
            .startSpin = pick(settings.startSpin),
            .endSpin = pick(settings.endSpin),
            .startColor = shifted(settings.startColor),
            .endColor = shifted(settings.endColor)};
}

float ParticleEmitter::pick(ParticleSettings::Range range)
{
    // The unsigned arithmetic wraps at 32 bits. The upper 24 bits fit a float exactly, so unit is
    // at least 0 and below 1; for a mean of 10 and a variance of 3, a unit of 0.25 gives 8.5.
    m_random = m_random * 1664525 + 1013904223;
    const float unit = static_cast<float>(m_random >> 8) / (1 << 24);
    return range.mean + range.variance * (2 * unit - 1);
}

void ParticleEmitter::draw(Renderer& renderer)
{
    if (!renderer.isRecording())
        return;
    const Color tint = displayedColor();
    const Matrix toParent = localTransform();
    // A particle's size is its width, and the height follows the picture: size 10 with a 64 by 32
    // texture is 10 by 5.
    const float aspect = m_texture->size().height / m_texture->size().width;
    std::vector<Quad> quads;
    quads.reserve(m_particles.size());
    for (const Particle& particle : m_particles) {
        // Below 1, as update has removed the particles that reached their life.
        const float t = particle.age / particle.life;
        const Size size = Size(1, aspect) * mix(particle.startSize, particle.endSize, t);
        const Color color = premultiplied(blend(particle.startColor, particle.endColor, t) * tint);
        // Applied from right to left: spin, place relative to the emitter, the emitter's
        // transform, then a shift that undoes its travel since the birth. For an emitter that went
        // from x = 10 to 50 the shift is -40.
        const Matrix place = Matrix::translation(particle.birthplace - position()) * toParent *
                             Matrix::translation(particle.position) *
                             Matrix::rotation(mix(particle.startSpin, particle.endSpin, t));
        for (Vertex& vertex : quads.emplace_back(makeQuad({-size.center(), size}, {0, 0, 1, 1}, color)))
            vertex.position = place.apply(vertex.position);
    }
    const Material material{m_texture, programState(), m_settings.additive ? Blend::Additive : Blend::Premultiplied};
    // The vertices already include the emitter's own transform, so the parent's is the one to add.
    renderer.drawQuads(material, quads, parent() ? parent()->worldTransform() : Matrix{}, globalZ());
}

} // namespace engine
