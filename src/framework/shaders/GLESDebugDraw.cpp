/*
 * Draws physics shapes through GL as they arrive. The shape calls end in drawShape, which scales
 * metres to engine units and draws from client memory. Outlines are opaque; fills are half
 * transparent, with their colour already multiplied by alpha to suit the blend function. A GL
 * context must be current, and the blend state, buffer binding and vertex arrays stay as drawShape
 * leaves them.
 */
#include "framework/shaders/GLESDebugDraw.h"

#include "engine/render/Painter.h"
#include "engine/render/ProgramCache.h"

#include <GLES2/gl2.h>

#include <algorithm>

using namespace engine;

namespace tarv {
namespace {

constexpr int kCirclePoints = 16;
constexpr float kAxisLength = 0.4f;

b2Color lineColor(const b2Color& color)
{
    return {color.r, color.g, color.b, 1};
}

b2Color fillColor(const b2Color& color)
{
    // The source factor is GL_ONE, so the colour has to carry its alpha already: (0.8, 0.6, 0.4)
    // becomes (0.4, 0.3, 0.2) at alpha 0.5.
    return {color.r / 2, color.g / 2, color.b / 2, 0.5f};
}

std::array<b2Vec2, kCirclePoints> circle(const b2Vec2& center, float radius)
{
    std::array<b2Vec2, kCirclePoints> points;
    // The points are 22.5 degrees apart, so point 4 lies at 90 degrees. The first point is not
    // repeated at the end, since a line loop closes itself.
    for (int i = 0; i < kCirclePoints; ++i)
        points[i] = center + radius * b2Rot(2 * b2_pi * i / kCirclePoints).GetXAxis();
    return points;
}

std::span<const b2Vec2> polygon(const b2Vec2* vertices, int32 count)
{
    // A negative count cast directly to size_t would turn into a huge length.
    return {vertices, static_cast<std::size_t>(std::max(count, 0))};
}

} // namespace

GLESDebugDraw::GLESDebugDraw(float ratio) : m_fRatio(ratio)
{
    initShader();
}

void GLESDebugDraw::initShader()
{
    m_pProgram = programs().standard(StandardProgram::UniformColor)->program();
}

void GLESDebugDraw::resetVertexBuffers()
{
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GLESDebugDraw::drawShape(unsigned mode, std::span<const b2Vec2> vertices, const b2Color& color)
{
    if (!m_pProgram->use())
        return;
    std::vector<b2Vec2> points;
    for (const b2Vec2& vertex : vertices)
        points.push_back(m_fRatio * vertex);

    glUniform4f(m_pProgram->uniformLocation("u_color"), color.r, color.g, color.b, color.a);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, GL takes the pointer given below as a memory address and not as a
    // buffer offset. The points must therefore live until glDrawArrays returns.
    resetVertexBuffers();
    glEnableVertexAttribArray(Program::kPosition);
    // An earlier draw may have left these arrays enabled with pointers of its own, and this draw
    // supplies no data for them.
    glDisableVertexAttribArray(Program::kColor);
    glDisableVertexAttribArray(Program::kTexCoord);
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, 0, points.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(points.size()));
    Painter::countDrawCalls(1);
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color)
{
    drawShape(GL_LINE_LOOP, polygon(vertices, count), lineColor(color));
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color)
{
    // A fan from the first vertex fills convex shapes, which Box2D polygons are. The outline
    // follows so that it lies over the fill.
    drawShape(GL_TRIANGLE_FAN, polygon(vertices, count), fillColor(color));
    DrawPolygon(vertices, count, color);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    // The temporary array lives until the end of the statement, so its data outlasts the draw.
    DrawPolygon(circle(center, radius).data(), kCirclePoints, color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    DrawSolidPolygon(circle(center, radius).data(), kCirclePoints, color);
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color)
{
    drawShape(GL_LINES, std::array{from, to}, lineColor(color));
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform)
{
    // Red marks the x axis and green the y axis. The length is in metres, so a ratio of 32 makes
    // it 12.8 units.
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float, const b2Color& color)
{
    drawShape(GL_POINTS, {&point, 1}, lineColor(color));
}

void GLESDebugDraw::DrawAABB(const b2AABB* box, const b2Color& color)
{
    const b2Vec2 lower = box->lowerBound;
    const b2Vec2 upper = box->upperBound;
    // The corners go round the box in order; any crossing order would draw a bow tie instead of a
    // rectangle.
    const std::array<b2Vec2, 4> corners{lower, {upper.x, lower.y}, upper, {lower.x, upper.y}};
    drawShape(GL_LINE_LOOP, corners, lineColor(color));
}

} // namespace tarv
