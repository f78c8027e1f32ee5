/*
 * Redirects GL drawing into a texture from construction to destruction, then rebinds the
 * framebuffer that was bound before; nested targets must therefore end in reverse order.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Painter.h"

#include <GLES2/gl2.h>

namespace engine {

RenderTarget::RenderTarget(Texture& texture) : m_width(texture.pixelWidth()), m_height(texture.pixelHeight())
{
    // Uploads the texture if that has not happened yet, so that it has storage to attach.
    const GLuint colors = texture.glName();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previousFramebuffer);
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    // The stencil has to match the texture's size, as ES 2 requires of attachments.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_width, m_height);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

RenderTarget::~RenderTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previousFramebuffer));
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
}

void RenderTarget::paint(DrawList& list, Color background, bool withCustomCommands)
{
    Painter::paint(list, {0, 0, m_width, m_height, true}, background, withCustomCommands);
}

Image RenderTarget::readPixels() const
{
    Image image{m_width, m_height, std::vector<Color>(static_cast<std::size_t>(m_width) * m_height)};
    // Rows arrive from y = 0 upwards, which is the texture's first row.
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

} // namespace engine
