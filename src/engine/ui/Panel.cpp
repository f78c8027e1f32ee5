/*
 * Adds a fill colour and clipping to a picture widget; the clip encloses the whole base visit, so
 * it cuts the panel's own drawing as well as its children.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

Panel::Panel()
{
    setAnchor({});
    // Sets the fixed-size flag of PictureWidget, without which the panel would take the size of
    // its first picture.
    setSize({});
}

void Panel::visit(Renderer& renderer)
{
    if (m_clips && isVisible())
        renderer.clipToRect({{}, size()}, worldTransform(), globalZ(), [&] { PictureWidget::visit(renderer); });
    else
        PictureWidget::visit(renderer);
}

void Panel::draw(Renderer& renderer)
{
    if (m_fill.a == 0)
        return;
    const Quad quad = makeQuad({{}, size()}, {}, premultiplied(m_fill * displayedColor()));
    renderer.drawQuads({}, {&quad, 1}, worldTransform(), globalZ());
}

Widget* Panel::cloneContent() const
{
    auto* copy = make<Panel>();
    copyPanelTo(*copy);
    return copy;
}

void Panel::copyPanelTo(Panel& copy) const
{
    copyPictureTo(copy);
    copy.m_fill = m_fill;
    copy.m_clips = m_clips;
}

} // namespace engine
