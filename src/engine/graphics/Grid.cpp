/*
 * Cuts a picture into quads that share no vertices, moves their corners and draws them as one
 * group. The constructor runs deform with unmoved corners, so the cells are ready before any
 * effect. Later calls rebuild them all, then sort them by depth for blit.
 */
#include "engine/graphics/Grid.h"

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Grid::Grid(int columns, int rows, Size size, bool flipped)
    : m_columns(columns), m_rows(rows), m_size(size), m_flipped(flipped)
{
    deform([](const Cell&, Vec2 corner) { return Point{corner}; });
}

void Grid::deform(const Deformation& deformation)
{
    m_cells.clear();
    const Size share{1.0f / m_columns, 1.0f / m_rows};
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const Vec2 corner = share.at(Vec2(column, row));
            const Cell cell{
                column, row, {m_size.at(corner), {m_size.width * share.width, m_size.height * share.height}}};
            // With two rows, row 0 takes the texture's y from 0.5 to 1. Flipped, it starts at 0.5
            // with height -0.5, which picks the other half and turns the cell itself over too.
            const Rect texCoords = m_flipped ? Rect{corner.x, corner.y + share.height, share.width, -share.height}
                                             : Rect{{corner.x, 1 - corner.y - share.height}, share};
            for (Vertex& vertex : m_cells.emplace_back(makeQuad(cell.box, texCoords, kWhite))) {
                const Point moved = deformation(cell, vertex.position);
                vertex.position = moved.position;
                vertex.depth = moved.depth;
            }
        }
    }
    // Far to near, since the depth test is normally off.
    std::ranges::stable_sort(m_cells, {}, [](const Quad& quad) { return quad[0].depth + quad[3].depth; });
}

void Grid::blit(Renderer& renderer, Texture* picture, const Matrix& transform, float globalZ)
{
    renderer.group(globalZ, [&] {
        // The callbacks hold a Ref, so the grid lives as long as they are kept.
        renderer.drawCustom([grid = Ref(this)] { grid->beforeBlit(); });
        renderer.drawQuads({picture}, m_cells, transform);
        renderer.drawCustom([grid = Ref(this)] { grid->afterBlit(); });
    });
}

} // namespace engine
