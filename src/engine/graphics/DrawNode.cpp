/*
 * Collects shapes as a flat list of triangles, three vertices each, and draws them all in one
 * call.
 */
#include "engine/graphics/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::fillPolygon(const std::vector<Vec2>& corners, Color color)
{
    // A fan around the first corner: a, b, c, d become a b c and a c d, and fewer than three
    // corners add nothing.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const Vec2 corner : {corners.front(), corners[last - 1], corners[last]})
            m_triangles.push_back({.position = corner, .color = color});
    }
}

void DrawNode::fillRect(const Rect& rect, Color color)
{
    fillPolygon({rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}},
                color);
}

void DrawNode::draw(Renderer& renderer)
{
    if (!renderer.isRecording())
        return;
    const Color tint = displayedColor();
    // Tints a copy, so the stored colours can be tinted afresh next time.
    std::vector<Vertex> tinted = m_triangles;
    for (Vertex& vertex : tinted)
        vertex.color = premultiplied(vertex.color * tint);
    renderer.drawTriangles({}, tinted, worldTransform(), globalZ());
}

} // namespace engine
