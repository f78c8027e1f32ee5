#pragma once

#include "engine/graphics/Grid.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a texture, such as a snapshot, through a grid, and is as large as the grid.
class GridNode : public Node
{
public:
    GridNode(Texture* picture, Grid* grid);

    Grid& grid() const { return *m_grid; }

protected:
    void draw(Renderer& renderer) override;

private:
    Ref<Texture> m_picture;
    Ref<Grid> m_grid;
};

/// Says where a corner of a cell is at `t`, from 0 to 1.
using GridEffect = std::function<Grid::Point(const Grid& grid, const Grid::Cell& cell, Vec2 corner, float t)>;

/// The action that plays an effect on a grid node; it leaves any other node alone.
Action* deformGrid(float duration, GridEffect effect);

} // namespace engine
