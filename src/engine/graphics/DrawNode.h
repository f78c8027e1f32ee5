#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows filled shapes; mostly the stencil of a clipping node.
class DrawNode : public Node
{
public:
    /// The polygon must be convex.
    void fillPolygon(const std::vector<Vec2>& corners, Color color);
    void fillRect(const Rect& rect, Color color);
    void clear() { m_triangles.clear(); }

protected:
    void draw(Renderer& renderer) override;

private:
    std::vector<Vertex> m_triangles;
};

} // namespace engine
