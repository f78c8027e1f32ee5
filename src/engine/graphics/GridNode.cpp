/*
 * Draws a picture through a grid and supplies the tween that deforms it over time. The size is
 * taken from the grid once, in the constructor, so the grid must not be null.
 */
#include "engine/graphics/GridNode.h"

#include "engine/actions/Actions.h"
#include "engine/render/Texture.h"

namespace engine {

GridNode::GridNode(Texture* picture, Grid* grid) : m_picture(picture), m_grid(grid)
{
    setAnchor(kCenter);
    Node::setSize(grid->size());
}

void GridNode::draw(Renderer& renderer)
{
    m_grid->blit(renderer, m_picture, worldTransform(), globalZ());
}

Action* deformGrid(float duration, GridEffect effect)
{
    return tween(duration, [effect = std::move(effect)](Node& target) -> TweenStep {
        return [effect, node = dynamic_cast<GridNode*>(&target)](float t) {
            // Null when the target is no GridNode.
            if (node)
                node->grid().deform(
                    [&](const Grid::Cell& cell, Vec2 corner) { return effect(node->grid(), cell, corner, t); });
        };
    });
}

} // namespace engine
