/*
 * Walks a draw list's groups and turns them into GL state changes and batches of triangles.
 * `paint` prepares the framebuffer and paints group 0; nested groups recurse through
 * `paintNested`, which can put a scissor or a stencil level around them. Triangles are only queued
 * by `enqueue`, so a change of clipping or a custom command must be preceded by `flush`, or queued
 * triangles would be drawn under the wrong state. While a painting runs, `g_current` points to it,
 * and the static helpers for custom commands read from there.
 */
#include "engine/render/Painter.h"

#include "engine/render/GlContext.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kStencilBits = 8;
constexpr Rect kClipSpace{-1, -1, 2, 2};

Painter* g_current = nullptr;
int g_drawCalls = 0;

Matrix project(const Rect& area, bool topDown)
{
    // Top down, the height of -2 sends the area's lower edge to y = 1 and its upper edge to -1,
    // which turns the picture over.
    return Matrix::between(area, topDown ? Rect{-1, 1, 2, -2} : kClipSpace);
}

/// An upload may paint a picture of its own, which must not happen in the middle of this one.
void uploadTextures(const DrawList& list)
{
    for (const auto& group : list.groups) {
        for (const DrawList::Command& command : group) {
            if (const auto* triangles = std::get_if<DrawList::Triangles>(&command.what);
                triangles && triangles->texture)
                triangles->texture->glName();
        }
    }
}

void clear(Color color)
{
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Painter::Painter(DrawList& list, const Viewport& viewport, bool withCustomCommands)
    : m_list(list), m_viewport(viewport), m_withCustomCommands(withCustomCommands)
{}

void Painter::paint(DrawList& list, const Viewport& viewport, Color background, bool withCustomCommands)
{
    GlContext::require();
    uploadTextures(list);
    Painter painter(list, viewport, withCustomCommands);
    // Restored at the end, so that a painting started from a custom command hands the helpers back
    // to the outer one.
    Painter* outer = std::exchange(g_current, &painter);
    resetViewport();
    // Turning the picture over reverses the winding of its triangles, so the front face is
    // reversed with it.
    glFrontFace(viewport.topDown ? GL_CW : GL_CCW);
    clear(premultiplied(background));
    if (!list.groups.empty())
        painter.paintGroup(0);
    painter.flush();
    g_current = outer;
}

int Painter::drawCalls()
{
    return g_drawCalls;
}

void Painter::countDrawCalls(int count)
{
    g_drawCalls += count;
}

Matrix Painter::projection()
{
    return g_current ? project(g_current->m_list.area, g_current->m_viewport.topDown)
                     : project(view().visibleRect(), false);
}

Matrix Painter::modelView()
{
    return g_current ? g_current->m_modelView : Matrix{};
}

void Painter::resetViewport()
{
    if (!g_current)
        return;
    const Viewport& viewport = g_current->m_viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void Painter::setDepthTest(bool enabled)
{
    if (!enabled)
        return glDisable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
}

void Painter::paintGroup(std::size_t group)
{
    auto& commands = m_list.groups[group];
    // The sort must keep the recorded order of equal depths: 0, -1, 0 becomes -1 and then both
    // zeros as recorded. It works in place, so a later painting of the same list finds the group
    // sorted.
    if (!std::ranges::is_sorted(commands, {}, &DrawList::Command::globalZ))
        std::ranges::stable_sort(commands, {}, &DrawList::Command::globalZ);
    for (const DrawList::Command& command : commands) {
        if (const auto* triangles = std::get_if<Triangles>(&command.what))
            enqueue(*triangles);
        else if (const auto* custom = std::get_if<DrawList::Custom>(&command.what))
            paintCustom(*custom);
        else
            paintNested(std::get<DrawList::Nested>(command.what));
    }
}

void Painter::paintCustom(const DrawList::Custom& custom)
{
    if (!m_withCustomCommands)
        return;
    flush();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_modelView = custom.transform;
    custom.call();
    m_modelView = {};
}

void Painter::paintNested(const DrawList::Nested& nested)
{
    const bool isEmpty = m_list.groups[nested.content].empty();
    // A scissor is preferred to a stencil. A stencil inside one being written, or a ninth level
    // when all 8 bits are taken, adds no clip, and its content is painted as it is.
    if (nested.scissor && !isEmpty)
        paintScissored(*nested.scissor, nested.content);
    else if (nested.stencil && !isEmpty && !m_stencilOptions && m_stencilDepth < kStencilBits)
        paintStencilled(nested);
    else
        paintGroup(nested.content);
}

void Painter::paintScissored(const Rect& scissor, std::size_t content)
{
    flush();
    const std::optional<Rect> outer = std::exchange(m_scissor, scissor);
    applyScissor();
    paintGroup(content);
    flush();
    m_scissor = outer;
    applyScissor();
}

void Painter::paintStencilled(const DrawList::Nested& nested)
{
    flush();
    const unsigned bit = 1u << m_stencilDepth;
    glEnable(GL_STENCIL_TEST);
    // Clearing every bit is much the cheaper, and the outermost level has none to keep.
    glStencilMask(m_stencilDepth == 0 ? ~0u : bit);
    glClear(GL_STENCIL_BUFFER_BIT);

    // Every fragment fails the test, and so leaves its bit but no colour.
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    m_stencilOptions = &nested.options;
    paintGroup(*nested.stencil);
    // The stencil's triangles have to be drawn while the options are set, since `useProgram` reads
    // the alpha threshold from them.
    flush();
    m_stencilOptions = nullptr;

    ++m_stencilDepth;
    // An inverted level expects its bit to be 0: a plain outermost level with an inverted one
    // inside compares two bits against binary 01.
    m_stencilReference |= nested.options.inverted ? 0 : bit;
    applyStencilTest();
    paintGroup(nested.content);
    flush();
    --m_stencilDepth;
    m_stencilReference &= ~bit;
    applyStencilTest();
}

void Painter::applyScissor() const
{
    if (!m_scissor)
        return glDisable(GL_SCISSOR_TEST);
    const Matrix toPixels =
        Matrix::between(kClipSpace, Rect(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height));
    const Rect pixels = (toPixels * projection()).apply(*m_scissor);
    // Edges are rounded, not sizes, so neighbours share a border: 10.4 to 20.6 gives x 10 and
    // width 11, and a rectangle starting at 20.6 begins at 21.
    const auto snap = [](float edge) { return static_cast<GLint>(std::lround(edge)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(snap(pixels.left()), snap(pixels.bottom()), snap(pixels.right()) - snap(pixels.left()),
              snap(pixels.top()) - snap(pixels.bottom()));
}

void Painter::applyStencilTest() const
{
    if (m_stencilDepth == 0)
        return glDisable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(m_stencilReference), (1u << m_stencilDepth) - 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

} // namespace engine
