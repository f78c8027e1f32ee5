#include "engine/graphics/ProgressTimer.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Where a ray from the middle of the unit square leaves it, so many degrees clockwise from straight up.
Vec2 onEdge(float degrees)
{
    const Vec2 direction{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    return kCenter + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

Vertex within(const Quad& quad, Vec2 fraction)
{
    const auto across = [fraction](Vec2 first, Vec2 last) {
        return Vec2{mix(first.x, last.x, fraction.x), mix(first.y, last.y, fraction.y)};
    };
    return {across(quad[0].position, quad[3].position), 0, quad[0].color, across(quad[0].texCoord, quad[3].texCoord)};
}

} // namespace

ProgressTimer::ProgressTimer(SpriteFrame* frame, Shape shape) : m_frame(frame), m_shape(shape)
{
    setAnchor(kCenter);
    Node::setSize(frame ? frame->size() : Size{});
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setBarGrowth(Vec2 origin, Vec2 axes)
{
    m_barOrigin = origin;
    m_barAxes = axes;
}

void ProgressTimer::draw(Renderer& renderer)
{
    if (!renderer.isRecording() || !m_frame)
        return;
    if (m_shape == Shape::Bar)
        drawBar(renderer);
    else
        drawSector(renderer);
}

void ProgressTimer::drawBar(Renderer& renderer) const
{
    const Size share{mix(1.0f, m_percentage / 100, m_barAxes.x), mix(1.0f, m_percentage / 100, m_barAxes.y)};
    const Rect fractions{m_barOrigin - share.at(m_barOrigin), share};
    const auto partOf = [&](Size whole) { return Matrix::scaling(whole.width, whole.height).apply(fractions); };
    if (const auto quad = m_frame->quad(partOf(m_frame->size()), partOf(size()), premultiplied(displayedColor())))
        renderer.drawQuads({m_frame->texture(), programState()}, {&*quad, 1}, worldTransform(), globalZ());
}

void ProgressTimer::drawSector(Renderer& renderer) const
{
    const auto quad = m_frame->quad({{}, m_frame->size()}, {{}, size()}, premultiplied(displayedColor()));
    if (!quad)
        return;
    // A fan in steps that end on the corners and the middles of the sides.
    constexpr float kStep = 45;
    const float sweep = 360 * m_percentage / 100;
    const float direction = m_shape == Shape::Clockwise ? 1 : -1;
    std::vector<Vertex> fan;
    for (float from = 0; from < sweep; from += kStep) {
        for (const Vec2 point : {kCenter, onEdge(direction * from), onEdge(direction * std::min(from + kStep, sweep))})
            fan.push_back(within(*quad, point));
    }
    renderer.drawTriangles({m_frame->texture(), programState()}, fan, worldTransform(), globalZ());
}

Action* progressTo(float duration, float percentage)
{
    return tween(duration, [percentage](Node& target) -> TweenStep {
        auto* timer = dynamic_cast<ProgressTimer*>(&target);
        return [timer, from = timer ? timer->percentage() : 0, percentage](float t) {
            if (timer)
                timer->setPercentage(mix(from, percentage, t));
        };
    });
}

} // namespace engine
