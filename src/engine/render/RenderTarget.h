#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;
struct DrawList;

/// A framebuffer with a stencil that draws into a texture, and is bound for as long as it lives.
class RenderTarget
{
public:
    explicit RenderTarget(Texture& texture);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    void paint(DrawList& list, Color background, bool withCustomCommands = true);
    Image readPixels() const;

private:
    int m_width;
    int m_height;
    unsigned m_framebuffer = 0;
    unsigned m_stencil = 0;
    int m_previousFramebuffer = 0;
};

} // namespace engine
