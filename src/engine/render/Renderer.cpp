/*
 * Turns nested drawing calls into a DrawList of numbered groups. Quads and triangles are appended
 * to one shared vertex array, and record() then moves them to world space, culls them and adds an
 * entry to the current group. Nested drawings run at once inside recordGroup(), whose index the
 * outer group's entry refers to. m_group, m_area and m_transform describe the current nesting
 * level, so whatever changes them must put them back afterwards.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

// Needs at least one vertex, as it starts from the first; the draw methods return early on empty
// input.
Rect boundsOf(std::span<const Vertex> vertices)
{
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Null for the standard program, so that a node that was given a copy of it still batches with its neighbours.
Program* customProgram(const Material& material)
{
    Program* program = material.state ? material.state->program() : nullptr;
    // Compares the source text, so a separate Program with the same fragment source also counts as
    // standard.
    return program && program->fragmentSource() != kSpriteFragmentSource ? program : nullptr;
}

} // namespace

Renderer::Renderer(DrawList& list, const Rect& area) : m_list(&list), m_area(area)
{
    list.area = area;
    list.vertices.clear();
    // Group 0 is the outermost one, where m_group starts. Groups nested in the previous recording
    // are dropped.
    list.groups.resize(1);
    list.groups.front().clear();
    list.hasCustomCommands = false;
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Matrix& transform, float globalZ)
{
    if (!m_list || quads.empty())
        return;
    auto& vertices = m_list->vertices;
    const std::size_t first = vertices.size();
    // Two triangles that share the edge between corners 1 and 2, so each quad adds six vertices.
    for (const Quad& quad : quads)
        vertices.insert(vertices.end(), {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]});
    record(material, first, transform, globalZ);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices, const Matrix& transform,
                             float globalZ)
{
    if (!m_list || vertices.empty())
        return;
    const std::size_t first = m_list->vertices.size();
    m_list->vertices.insert(m_list->vertices.end(), vertices.begin(), vertices.end());
    record(material, first, transform, globalZ);
}

void Renderer::drawCustom(std::function<void()> command, const Matrix& transform, float globalZ)
{
    if (!m_list)
        return;
    // Custom commands are not culled, since nothing is known of what they cover.
    m_list->groups[m_group].emplace_back(globalZ, DrawList::Custom{std::move(command), m_transform * transform});
    m_list->hasCustomCommands = true;
}

void Renderer::group(float globalZ, const Drawing& content)
{
    // The content still runs when nothing is recorded, so that nodes are traversed all the same.
    if (!m_list)
        return content();
    // Recording the content adds groups and may move the existing ones in memory, so the outer
    // group is looked up only afterwards.
    const DrawList::Nested nested{.content = recordGroup(content)};
    m_list->groups[m_group].emplace_back(globalZ, nested);
}

void Renderer::clip(const Drawing& stencil, const ClipOptions& options, float globalZ, const Drawing& content)
{
    if (!m_list)
        return content();
    const DrawList::Nested nested{.content = recordGroup(content), .stencil = recordGroup(stencil), .options = options};
    m_list->groups[m_group].emplace_back(globalZ, nested);
}

void Renderer::clipToRect(const Rect& rect, const Matrix& transform, float globalZ, const Drawing& content)
{
    if (!m_list)
        return content();
    const Matrix toWorld = m_transform * transform;
    // A rotated or skewed rectangle cannot be a scissor, so it becomes a stencil quad. The quad
    // gets `transform` and not `toWorld`, because record() applies m_transform itself.
    if (toWorld.b != 0 || toWorld.c != 0) {
        const Quad quad = makeQuad(rect, {}, kWhite);
        return clip([&] { drawQuads({}, {&quad, 1}, transform); }, {}, globalZ, content);
    }
    // Narrowing the area also culls content outside the rectangle. If x runs from 0 to 100 and the
    // rectangle from 80 to 120, 80 to 100 remains.
    const Rect outer = std::exchange(m_area, m_area.intersection(toWorld.apply(rect)));
    const DrawList::Nested nested{.content = recordGroup(content), .scissor = m_area};
    m_area = outer;
    m_list->groups[m_group].emplace_back(globalZ, nested);
}

bool Renderer::isOutside(const Rect& bounds) const
{
    // False when nothing is recorded, whatever the bounds. The transforms of enclosing
    // transformed() calls are applied to the bounds first.
    return isRecording() && !m_transform.apply(bounds).intersects(m_area);
}

void Renderer::transformed(const Matrix& transform, const Drawing& content)
{
    const Matrix outer = std::exchange(m_transform, m_transform * transform);
    content();
    m_transform = outer;
}

void Renderer::record(const Material& material, std::size_t firstVertex, const Matrix& transform, float globalZ)
{
    // Runs to the end of the array, so the caller must have appended this draw's vertices last.
    const auto vertices = std::span(m_list->vertices).subspan(firstVertex);
    const Matrix toWorld = m_transform * transform;
    bool untinted = true;
    for (Vertex& vertex : vertices) {
        vertex.position = toWorld.apply(vertex.position);
        untinted &= vertex.color == kWhite;
    }
    const Rect bounds = boundsOf(vertices);
    // Takes the vertices off again, so that a culled draw leaves no trace in the list.
    if (!bounds.intersects(m_area))
        return m_list->vertices.resize(firstVertex);

    DrawList::Triangles triangles{.texture = material.texture,
                                  .program = customProgram(material),
                                  .blend = material.blend,
                                  .untinted = untinted,
                                  .bounds = bounds,
                                  .firstVertex = firstVertex,
                                  .vertexCount = vertices.size()};
    // Copied now, so a later setUniform() on a shared state does not alter this draw.
    if (triangles.program)
        triangles.uniforms = material.state->uniforms();
    m_list->groups[m_group].emplace_back(globalZ, std::move(triangles));
}

std::size_t Renderer::recordGroup(const Drawing& content)
{
    // The new group's index is the count before it is added: with three groups present it becomes
    // 3. Nested calls restore m_group, so the last line returns that same 3.
    const std::size_t outer = std::exchange(m_group, m_list->groups.size());
    m_list->groups.emplace_back();
    content();
    return std::exchange(m_group, outer);
}

} // namespace engine
