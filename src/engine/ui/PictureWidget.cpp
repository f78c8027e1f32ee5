/*
 * Keeps one inner sprite stretched over the widget. The size follows the frame until setSize fixes
 * it, and each real change of size passes through resize, which moves pinned children and then
 * calls arrangeParts, the step that subclasses replace to place the sprite differently.
 */
#include "engine/ui/PictureWidget.h"

#include "engine/graphics/NineSliceSprite.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace engine {

/// Keeps the size that its widget gave it, also while an animation changes its frame.
class PictureWidget::StretchedSprite : public NineSliceSprite
{
public:
    void setSize(Size) override {}
};

PictureWidget::PictureWidget() : m_sprite(make<StretchedSprite>())
{
    m_sprite->setCascadesOpacity(true);
    addPart(m_sprite);
}

Node* PictureWidget::renderer()
{
    return m_sprite;
}

SpriteFrame* PictureWidget::findFrame(const Picture& picture)
{
    if (picture.name.empty())
        return nullptr;
    return picture.isFrame ? spriteFrames().frame(picture.name) : SpriteFrame::fromFile(picture.name);
}

void PictureWidget::setPicture(const Picture& picture)
{
    // A null frame has two meanings: with an empty name it clears the picture, with any other name
    // the picture was not found and the old one stays.
    if (SpriteFrame* frame = findFrame(picture); frame || picture.name.empty())
        showFrame(frame);
}

void PictureWidget::showFrame(SpriteFrame* frame)
{
    m_sprite->setFrame(frame);
    if (!m_hasFixedSize)
        resize(pictureSize());
}

Size PictureWidget::pictureSize() const
{
    return m_sprite->frame() ? m_sprite->frame()->size() : Size{};
}

void PictureWidget::setSize(Size size)
{
    m_hasFixedSize = true;
    resize(size);
}

void PictureWidget::resize(Size size)
{
    if (size == this->size())
        return;
    Widget::setSize(size);
    arrangeParts();
}

void PictureWidget::arrangeParts()
{
    stretchSprite({{}, size()});
}

void PictureWidget::stretchSprite(const Rect& box)
{
    // Names Node::setSize outright, because the sprite's own override ignores the size it is
    // given.
    m_sprite->Node::setSize(box.size);
    m_sprite->setPosition(box.center());
}

void PictureWidget::setSlice(const Insets& borders)
{
    m_sprite->setInsets(borders);
    arrangeParts();
}

void PictureWidget::setFlippedX(bool flipped)
{
    m_sprite->setFlippedX(flipped);
}

void PictureWidget::setFlippedY(bool flipped)
{
    m_sprite->setFlippedY(flipped);
}

void PictureWidget::copyPictureTo(PictureWidget& copy) const
{
    copy.m_sprite->setFrame(m_sprite->frame());
    copy.m_hasFixedSize = m_hasFixedSize;
    // Calls resize and not setSize, which would mark the copy as fixed even if the original still
    // follows its picture. The setSlice below arranges the parts even when the size was already
    // equal and resize returned early.
    copy.resize(size());
    copy.setSlice(m_sprite->insets());
    copy.setFlippedX(m_sprite->isFlippedX());
    copy.setFlippedY(m_sprite->isFlippedY());
}

} // namespace engine
