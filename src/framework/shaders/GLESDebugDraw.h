#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <span>

namespace engine {
class Program;
}

namespace tarv {

/// Draws a physics world's debug view straight through GL, so `b2World::DebugDraw` belongs in a custom command
/// (`engine::Renderer::drawCustom`).
class GLESDebugDraw : public b2Draw
{
public:
    /// The ratio is in the engine's units per metre.
    explicit GLESDebugDraw(float ratio = 1);

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    /// One pixel, whatever the size.
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    void DrawAABB(const b2AABB* box, const b2Color& color);
    /// There is no text in the debug view.
    void DrawString(int /*x*/, int /*y*/, const char* /*format*/, ...) {}

private:
    void initShader();
    static void resetVertexBuffers();
    void drawShape(unsigned mode, std::span<const b2Vec2> vertices, const b2Color& color);

    float m_fRatio;
    engine::Program* m_pProgram = nullptr;
};

} // namespace tarv
