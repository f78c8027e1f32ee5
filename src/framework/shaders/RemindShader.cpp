/*
 * Draws a trail of earlier captures that grows stronger towards the newest. Every third recorded
 * draw takes a capture, onBegin binds the ring slot for it, and Render shows the slots from oldest
 * to newest. Both use m_nRingPosition, the slot to be overwritten next and thus the oldest.
 */
#include "framework/shaders/RemindShader.h"

#include <algorithm>

using namespace engine;

namespace tarv {
namespace {

constexpr int kCaptureInterval = 3;
constexpr float kFirstAlpha = 0.3f;
constexpr float kLastAlpha = 0.65f;
constexpr float kStepIncrease = 0.05f;

constexpr const char* kFadeSource = R"(
varying vec2 v_texCoord;
uniform float u_alpha;

void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * u_alpha;
}
)";

} // namespace

RemindShader* RemindShader::create(unsigned captures)
{
    auto* shader = make<RemindShader>(captures);
    return shader->init() ? shader : nullptr;
}

bool RemindShader::init()
{
    return LoadByteArray(kSpriteVertexSource, kFadeSource);
}

void RemindShader::CreateFrameBuffer()
{
    std::ranges::fill(m_arrayRing, Ref<Texture>());
}

void RemindShader::draw(Renderer& renderer)
{
    if (!hasNodes()) {
        CreateFrameBuffer();
        // The counter starts one short of the interval, so the first recorded draw with nodes
        // captures at once.
        m_nFramesSinceCapture = kCaptureInterval - 1;
        return;
    }
    // An empty ring must stop here, since its size is used as a divisor further on.
    if (!renderer.isRecording() || m_arrayRing.empty())
        return;
    if (++m_nFramesSinceCapture == kCaptureInterval) {
        capture();
        m_nFramesSinceCapture = 0;
    }
    Render(renderer);
}

void RemindShader::onBegin()
{
    Ref<Texture>& oldest = m_arrayRing[m_nRingPosition];
    if (!oldest)
        oldest = makeTexture();
    bind(*oldest);
    m_nRingPosition = (m_nRingPosition + 1) % m_arrayRing.size();
}

void RemindShader::Render(Renderer& renderer)
{
    const std::size_t count = m_arrayRing.size();
    float alpha = kFirstAlpha;
    // With five slots the step starts at 0.35 * 0.05 * 6 / 5 = 0.021, and the alphas run 0.3,
    // 0.321, 0.392, 0.513, 0.684. Empty slots advance the alpha too, so a lone first capture is
    // drawn at the last value.
    float step = (kLastAlpha - kFirstAlpha) * kStepIncrease * (count + 1) / count;
    for (std::size_t age = 0; age < count; ++age) {
        if (Texture* texture = m_arrayRing[(m_nRingPosition + age) % count]) {
            programState().setUniform("u_alpha", alpha);
            show(renderer, texture);
        }
        alpha += step;
        step += kStepIncrease;
    }
}

} // namespace tarv
