#pragma once

#include "engine/base/Matrix.h"
#include "engine/base/Object.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <vector>

namespace engine {

class Renderer;
class Texture;

/// A picture cut into cells whose corners can be moved in three dimensions. A `GridNode` shows it.
class Grid : public Object
{
public:
    struct Cell
    {
        int column;
        int row;
        /// Where it lies at rest.
        Rect box;
    };

    struct Point
    {
        Vec2 position;
        float depth = 0;
    };

    /// Says where a corner of a cell goes. One that ignores the cell bends the picture; one that heeds it tears it.
    using Deformation = std::function<Point(const Cell& cell, Vec2 corner)>;

    /// `flipped` shows the picture upside down.
    Grid(int columns, int rows, Size size, bool flipped = false);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Size size() const { return m_size; }

    /// Always from the rest positions.
    void deform(const Deformation& deformation);
    void blit(Renderer& renderer, Texture* picture, const Matrix& transform, float globalZ);

protected:
    /// Called with GL at hand, around the drawing of the cells.
    virtual void beforeBlit() {}
    virtual void afterBlit() {}

private:
    int m_columns;
    int m_rows;
    Size m_size;
    bool m_flipped;
    std::vector<Quad> m_cells;
};

} // namespace engine
