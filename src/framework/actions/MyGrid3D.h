#pragma once

#include "engine/graphics/Grid.h"

namespace tarv {

/// A grid that hides the cells that face away, and those that lie behind others.
class MyGrid3D : public engine::Grid
{
public:
    /// The grid size counts columns and rows.
    static MyGrid3D* create(engine::Size gridSize, engine::Size size, bool flipped);

    using Grid::Grid;

protected:
    void beforeBlit() override;
    void afterBlit() override;
};

} // namespace tarv
