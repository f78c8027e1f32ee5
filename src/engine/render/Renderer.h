#pragma once

#include "engine/base/Matrix.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct DrawList;

/// Which fragments of a stencil's drawing count, and which side of them is kept.
struct ClipOptions
{
    bool inverted = false;
    /// If given, only texels with more alpha than this count; otherwise whole shapes do.
    std::optional<float> alphaThreshold;
};

/// What nodes draw with. It touches no GL: it culls, brings vertices into world space and records them in a draw list,
/// which a `Painter` rasterises afterwards.
class Renderer
{
public:
    using Drawing = std::function<void()>;

    /// Records nothing: for frames that are traversed but not rasterised.
    Renderer() = default;
    /// Records, in place of what the list held, whatever touches `area` of the world.
    Renderer(DrawList& list, const Rect& area);

    /// When false, a node need not build its vertices.
    bool isRecording() const { return m_list != nullptr; }
    /// Whether a rectangle of the world lies wholly outside what is recorded.
    bool isOutside(const Rect& bounds) const;

    /// Vertex colours go to the program as they are: premultiply them unless the blending is straight.
    void drawQuads(const Material& material, std::span<const Quad> quads, const Matrix& transform, float globalZ = 0);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, const Matrix& transform,
                       float globalZ = 0);
    /// Calls GL directly when its turn comes; `transform` is the model-view matrix meanwhile. It may change programs,
    /// textures, blending and vertex attributes freely, and the framebuffer if a later command changes it back.
    void drawCustom(std::function<void()> command, const Matrix& transform = {}, float globalZ = 0);

    // Each of these calls its drawings at once. A group stays together: global z orders only within it.

    void group(float globalZ, const Drawing& content);
    /// A group that shows only where `stencil` draws.
    void clip(const Drawing& stencil, const ClipOptions& options, float globalZ, const Drawing& content);
    /// A group that shows only inside a rectangle; cheaper than a stencil while the rectangle is upright.
    void clipToRect(const Rect& rect, const Matrix& transform, float globalZ, const Drawing& content);
    /// Applies `transform` on top of the transforms that `content` draws with.
    void transformed(const Matrix& transform, const Drawing& content);

private:
    void record(const Material& material, std::size_t firstVertex, const Matrix& transform, float globalZ);
    std::size_t recordGroup(const Drawing& content);

    DrawList* m_list = nullptr;
    std::size_t m_group = 0;
    Rect m_area;
    Matrix m_transform;
};

} // namespace engine
