#pragma once

#include "engine/base/Matrix.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Pixels of a framebuffer, counted as GL does.
struct Viewport
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Puts the top of the picture in the first row, as textures and images have it.
    bool topDown = false;
};

/// Rasterises a draw list into the bound framebuffer, in as few draw calls as leave the picture the same.
class Painter
{
public:
    /// Clears the framebuffer first. Custom commands are left out on request.
    static void paint(DrawList& list, const Viewport& viewport, Color background, bool withCustomCommands = true);

    /// Counts up for the whole run; a frame's share is the difference.
    static int drawCalls();

    // For custom commands

    static void countDrawCalls(int count);
    /// From the world to clip space. Outside a painting, that of the visible area.
    static Matrix projection();
    static Matrix modelView();
    /// Sets the viewport of the painting under way again.
    static void resetViewport();
    /// Switching it on starts from an empty depth buffer.
    static void setDepthTest(bool enabled);

private:
    using Triangles = DrawList::Triangles;
    using Batch = std::vector<const Triangles*>;

    Painter(DrawList& list, const Viewport& viewport, bool withCustomCommands);

    void paintGroup(std::size_t group);
    void paintCustom(const DrawList::Custom& custom);
    void paintNested(const DrawList::Nested& nested);
    void paintScissored(const Rect& scissor, std::size_t content);
    void paintStencilled(const DrawList::Nested& nested);
    void applyScissor() const;
    void applyStencilTest() const;

    void enqueue(const Triangles& triangles);
    void flush();
    void paintBatch(const Batch& batch);
    bool useProgram(const Triangles& triangles, bool untinted) const;

    DrawList& m_list;
    Viewport m_viewport;
    bool m_withCustomCommands;
    Matrix m_modelView;
    std::vector<Batch> m_batches;
    std::vector<Vertex> m_batchVertices;

    std::optional<Rect> m_scissor;
    /// Each level of clipping has one bit of the stencil buffer.
    int m_stencilDepth = 0;
    unsigned m_stencilReference = 0;
    /// Set while a stencil is being written.
    const ClipOptions* m_stencilOptions = nullptr;
};

} // namespace engine
