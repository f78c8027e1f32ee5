#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

/// A container, anchored at its lower left corner, that may have a colour and a picture behind its children and may
/// cut them off at its edges. Its size never follows the picture.
class Panel : public PictureWidget
{
public:
    Panel();

    void setFill(Color color) { m_fill = color; }
    void setClips(bool clips) { m_clips = clips; }

    void visit(Renderer& renderer) override;

protected:
    Widget* cloneContent() const override;
    void copyPanelTo(Panel& copy) const;
    bool clipsChildren() const override { return m_clips; }
    void draw(Renderer& renderer) override;

private:
    Color m_fill = kTransparent;
    bool m_clips = false;
};

} // namespace engine
