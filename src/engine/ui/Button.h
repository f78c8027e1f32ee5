#pragma once

#include "engine/text/TextLabel.h"
#include "engine/ui/PictureWidget.h"

namespace engine {

/// A picture with a title that takes touches. Without a pressed or a disabled picture it shows the normal one.
class Button : public PictureWidget
{
public:
    explicit Button(const Picture& normal = {}, const Picture& pressed = {}, const Picture& disabled = {});
    ~Button() override;

    void setPicture(const Picture& normal) override;
    void setPressedPicture(const Picture& picture);
    void setDisabledPicture(const Picture& picture);

    /// Never null. It is placed in the button's own coordinates, at first in the middle, and keeps its distance from
    /// the middle when the button is resized. Unless it has a `maxWidth` of its own, it shrinks to fit the button.
    TextLabel* title() const { return m_title; }
    void setTitle(std::string_view text) { m_title->setText(text); }

    /// Whether the picture and the title, but not the children, swell while the button is held.
    void setZoomsOnPress(bool zooms) { m_zoomsOnPress = zooms; }

    void setGlobalZ(float z) override;

protected:
    Widget* cloneContent() const override;
    void stateChanged() override;
    void arrangeParts() override;

private:
    void loadPicture(Ref<SpriteFrame>& frame, const Picture& picture);
    void showState();
    void zoomTo(float scale);

    /// Holds the picture and the title, so that zooming leaves their own scales and actions alone.
    Node* m_face;
    TextLabel* m_title;
    Ref<SpriteFrame> m_normal;
    Ref<SpriteFrame> m_whenPressed;
    Ref<SpriteFrame> m_whenDisabled;
    /// The limit that the button last gave its title.
    float m_titleRoom = 0;
    bool m_zoomsOnPress = false;
};

} // namespace engine
