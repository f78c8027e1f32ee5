#pragma once

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// A node that shows a picture, anchored in its middle. It takes the picture's size; given another, it stretches the
/// picture. Without a picture it has no size and only its children are drawn.
class Sprite : public Node
{
public:
    explicit Sprite(SpriteFrame* frame = nullptr);

    /// Null when the frame or the file is missing.
    static Sprite* fromFrame(std::string_view name);
    static Sprite* fromFile(const std::string& file);
    static Sprite* fromTexture(Texture* texture);

    SpriteFrame* frame() const;
    Texture* texture() const;
    /// Takes the frame's size and keeps everything else. Null takes the picture away.
    void setFrame(SpriteFrame* frame);
    /// These two leave the sprite as it is when the picture is missing.
    void showFrame(std::string_view name);
    void showFile(const std::string& file);

    /// Mirrors the picture, and not the children.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

protected:
    void draw(Renderer& renderer) override;

    /// Appends what shows the frame over the node's size. `color` is premultiplied.
    virtual void buildQuads(std::vector<Quad>& quads, Color color) const;

private:
    Ref<SpriteFrame> m_frame;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
