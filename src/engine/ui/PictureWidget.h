#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

class NineSliceSprite;
class SpriteFrame;
struct Insets;

/// The base of the widgets that show a picture. Such a widget is as large as its picture until it is given a size;
/// from then on every picture is stretched to that.
class PictureWidget : public Widget
{
public:
    /// A sprite as large as the widget. It stays the same node whatever it shows, so it may be animated and given
    /// children.
    Node* renderer() override;

    /// A picture that is missing is reported and changes nothing.
    virtual void setPicture(const Picture& picture);
    /// The size of the picture on show before it is stretched.
    Size pictureSize() const;

    void setSize(Size size) override;
    /// The borders, in units, that keep their size when the picture is stretched.
    void setSlice(const Insets& borders);
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

protected:
    PictureWidget();

    static SpriteFrame* findFrame(const Picture& picture);
    NineSliceSprite* sprite() const { return m_sprite; }
    void stretchSprite(const Rect& box);
    void showFrame(SpriteFrame* frame);
    void copyPictureTo(PictureWidget& copy) const;
    /// Places the inner parts after the size has changed.
    virtual void arrangeParts();

private:
    class StretchedSprite;

    void resize(Size size);

    NineSliceSprite* m_sprite;
    bool m_hasFixedSize = false;
};

} // namespace engine
